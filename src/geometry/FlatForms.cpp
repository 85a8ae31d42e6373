// The written forms of planes and lines: general, slope, canonical and parametric
// equations, the substitutions, and the reduction by a common factor.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

template <typename N> void FlatWorker<N>::Say(std::string text) {
    w_.Say(worked::LineKind::Text, std::move(text));
}
template <typename N> void FlatWorker<N>::Verdict(std::string text) {
    w_.Say(worked::LineKind::Verdict, std::move(text));
}
template <typename N>
void FlatWorker<N>::AnswerLine(const std::string& lead, std::string value, const std::string& name) {
    worked::Answer answer;
    answer.Name = name.empty() ? lead.substr(0, lead.find_last_not_of(" =:") + 1) : name;
    answer.Lead = lead;
    answer.Value = std::move(value);
    w_.Items.emplace_back(std::move(answer));
}

template <typename N> bool FlatWorker<N>::ZeroVector(const Vec& v) const {
    const Value scale = Worker<N>::Scale(v);
    for (const Value& x : v)
        if (!N::IsZero(x) && !Zero(x, scale)) return false;
    return true;
}

// "2x - y + 3z - 5 = 0": a zero term left out, a coefficient 1 not written.
template <typename N> std::string FlatWorker<N>::EquationText(const Vec& coefficients, const Value& constant) const {
    std::string out;
    const auto term = [&out](const Value& c, const char* variable) {
        if (N::IsZero(c)) return;
        const bool negative = N::Sign(c) < 0;
        if (!out.empty())
            out += negative ? " - " : " + ";
        else if (negative)
            out += '-';
        const Value magnitude = negative ? -c : c;
        if (!(magnitude == Value(1)) || variable == nullptr) out += Text(magnitude);
        if (variable != nullptr) out += variable;
    };
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        term(coefficients[i], Axes[i]);
    term(constant, nullptr);
    return (out.empty() ? "0" : out) + " = 0";
}

// A line of the plane not parallel to the y axis as y = kx + b.
template <typename N> std::string FlatWorker<N>::SlopeText(const Plane& line) const {
    const Value k = -line.Normal[0] / line.Normal[1];
    const Value b = -line.D / line.Normal[1];
    std::string out = "y = ";
    if (!N::IsZero(k)) {
        if (k == Value(-1))
            out += "-";
        else if (!(k == Value(1)))
            out += Text(k);
        out += "x";
        if (!N::IsZero(b)) out += (N::Sign(b) < 0 ? " - " : " + ") + Text(N::Sign(b) < 0 ? Value(-b) : b);
    } else {
        out += Text(b);
    }
    return out;
}

template <typename N> std::string FlatWorker<N>::CanonicalText(const Line& line) const {
    std::string out;
    for (std::size_t i = 0; i < line.Point.size(); ++i) {
        if (i != 0) out += " = ";
        const Value& m = line.Point[i];
        std::string numerator = Axes[i];
        if (!N::IsZero(m)) {
            numerator.insert(0, 1, '(');
            numerator += N::Sign(m) < 0 ? " + " : " - ";
            numerator += Text(N::Sign(m) < 0 ? Value(-m) : m);
            numerator += ')';
        }
        const std::string d = Text(line.Direction[i]);
        const bool plain = d.find_first_not_of("0123456789.,") == std::string::npos;
        out += numerator + "/" + (plain ? d : "(" + d + ")");
    }
    return out;
}

template <typename N> std::string FlatWorker<N>::ParametricText(const Line& line, const char* parameter) const {
    std::string out;
    for (std::size_t i = 0; i < line.Point.size(); ++i) {
        if (i != 0) out += ", ";
        out += std::string(Axes[i]) + " = ";
        const Value& m = line.Point[i];
        const Value& s = line.Direction[i];
        std::string value;
        if (!N::IsZero(m)) value = Text(m);
        if (!N::IsZero(s)) {
            const bool negative = N::Sign(s) < 0;
            if (!value.empty())
                value += negative ? " - " : " + ";
            else if (negative)
                value += "-";
            const Value magnitude = negative ? -s : s;
            if (!(magnitude == Value(1))) value += Text(magnitude);
            value += parameter;
        }
        out += value.empty() ? "0" : value;
    }
    return out;
}

// The line's parametric form put into the plane's equation: "2(1 + 2t) - (-1 + 3t) + 4t - 5 = 0".
template <typename N> std::string FlatWorker<N>::Substituted(const Plane& plane, const Line& line) const {
    std::string out;
    for (std::size_t i = 0; i < plane.Normal.size(); ++i) {
        const Value& c = plane.Normal[i];
        if (N::IsZero(c)) continue;
        Line one{{line.Point[i]}, {line.Direction[i]}, {}};
        std::string value = ParametricText(one).substr(4);
        const bool negative = N::Sign(c) < 0;
        if (!out.empty())
            out += negative ? " - " : " + ";
        else if (negative)
            out += "-";
        const Value magnitude = negative ? -c : c;
        const bool single = value.find(' ') == std::string::npos && value.front() != '-';
        if (magnitude == Value(1))
            out += single ? value : "(" + value + ")";
        else
            out += Text(magnitude) + (value == "t" ? value : single ? "*" + value : "(" + value + ")");
    }
    if (!N::IsZero(plane.D))
        out += (N::Sign(plane.D) < 0 ? " - " : " + ") + Text(N::Sign(plane.D) < 0 ? Value(-plane.D) : plane.D);
    return (out.empty() ? "0" : out) + " = 0";
}

// "2(x - 1) + (y - 3) - z": the coefficients times the coordinates less the point's.
template <typename N> std::string FlatWorker<N>::Shifted(const Vec& coefficients, const Vec& point) const {
    std::string put;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const Value& k = coefficients[i];
        if (N::IsZero(k)) continue;
        const Value& m = point[i];
        std::string shifted = Axes[i];
        if (!N::IsZero(m)) {
            shifted.insert(0, 1, '(');
            shifted += N::Sign(m) < 0 ? " + " : " - ";
            shifted += Text(N::Sign(m) < 0 ? Value(-m) : m);
            shifted += ')';
        }
        const bool negative = N::Sign(k) < 0;
        if (!put.empty())
            put += negative ? " - " : " + ";
        else if (negative)
            put += '-';
        const Value magnitude = negative ? -k : k;
        std::string coefficient = Text(magnitude);
        if (coefficient.find('/') != std::string::npos) {
            coefficient.insert(0, 1, '(');
            coefficient += ')';
        }
        if (magnitude != Value(1)) put += coefficient;
        put += shifted;
    }
    return put.empty() ? "0" : put;
}

// The collected equation, then its common factor divided out: «Сократим на 2:».
template <typename N> void FlatWorker<N>::SayReduced(const Plane& raw) {
    Say(EquationText(raw.Normal, raw.D));
    Vec all = raw.Normal;
    all.push_back(raw.D);
    const Value f = CommonFactor(all);
    if (f == Value(1)) return;
    const Plane plane = Normalized(raw);
    const Value inverse = Snapped(Value(1) / f);
    if (f == Value(-1))
        Say("Умножим на -1:");
    else if (Text(f).find_first_of("/.,") == std::string::npos)
        Say("Сократим на " + Text(f) + ":");
    else
        Say("Умножим на " + Text(inverse) + ":");
    Say(EquationText(plane.Normal, plane.D));
}

// "5t - 2 = 0".
template <typename N> std::string FlatWorker<N>::InT(const Value& a, const Value& b) const {
    std::string out = EquationText({a}, b);
    const std::size_t x = out.find('x');
    if (x != std::string::npos) out[x] = 't';
    return out;
}

// A factor of a product: a negative or a fraction in brackets.
template <typename N> std::string FlatWorker<N>::Factor(const Value& v) {
    const std::string text = Text(v);
    return N::Sign(v) < 0 || text.find('/') != std::string::npos ? "(" + text + ")" : text;
}

// A square of a length that went to zero below the smallest Double: nothing is divided by it.
template <typename N> void FlatWorker<N>::NeedLength(const Value& square, const std::string& of, const char* what) {
    if (N::IsZero(square)) throw Exception("Длина вектора " + of + " меньше наименьшего числа: " + what);
}

template <typename N> std::string FlatWorker<N>::RootOf(const Value& square) const {
    const std::string text = Text(square);
    return text.find_first_not_of("0123456789") == std::string::npos ? "√" + text : "√(" + text + ")";
}

template <typename N> typename FlatWorker<N>::Plane FlatWorker<N>::Normalized(Plane plane) const {
    Vec all = plane.Normal;
    all.push_back(plane.D);
    const Value f = CommonFactor(all);
    for (Value& c : plane.Normal)
        c = Snapped(c / f);
    plane.D = Snapped(plane.D / f);
    return plane;
}

template <typename N> typename FlatWorker<N>::Vec FlatWorker<N>::Reduced(const Vec& direction) const {
    Value f = CommonFactor(direction);
    if (N::Sign(f) < 0) f = -f;
    Vec out;
    for (const Value& c : direction)
        out.push_back(Snapped(c / f));
    return out;
}

// The general equation of a line of the plane through its point with its direction.
template <typename N> typename FlatWorker<N>::Plane FlatWorker<N>::GeneralOf(const Line& line) const {
    Plane plane;
    plane.Normal = {line.Direction[1], -line.Direction[0]};
    plane.D = -(plane.Normal[0] * line.Point[0] + plane.Normal[1] * line.Point[1]);
    plane.Name = line.Name;
    return Normalized(plane);
}

// The class is instantiated with the tasks (FlatTasks.cpp); here only the members
// this file defines, once for each arithmetic.
#define TAVRIX_FLAT_FORM_MEMBERS(N)                                                                                    \
    template void FlatWorker<N>::Say(std::string);                                                                     \
    template void FlatWorker<N>::Verdict(std::string);                                                                 \
    template void FlatWorker<N>::AnswerLine(const std::string&, std::string, const std::string&);                      \
    template bool FlatWorker<N>::ZeroVector(const Vec&) const;                                                         \
    template std::string FlatWorker<N>::EquationText(const Vec&, const Value&) const;                                  \
    template std::string FlatWorker<N>::SlopeText(const Plane&) const;                                                 \
    template std::string FlatWorker<N>::CanonicalText(const Line&) const;                                              \
    template std::string FlatWorker<N>::ParametricText(const Line&, const char*) const;                                \
    template std::string FlatWorker<N>::Substituted(const Plane&, const Line&) const;                                  \
    template std::string FlatWorker<N>::Shifted(const Vec&, const Vec&) const;                                         \
    template void FlatWorker<N>::SayReduced(const Plane&);                                                             \
    template std::string FlatWorker<N>::InT(const Value&, const Value&) const;                                         \
    template std::string FlatWorker<N>::Factor(const Value&);                                                          \
    template void FlatWorker<N>::NeedLength(const Value&, const std::string&, const char*);                            \
    template std::string FlatWorker<N>::RootOf(const Value&) const;                                                    \
    template FlatWorker<N>::Plane FlatWorker<N>::Normalized(Plane) const;                                              \
    template FlatWorker<N>::Vec FlatWorker<N>::Reduced(const Vec&) const;                                              \
    template FlatWorker<N>::Plane FlatWorker<N>::GeneralOf(const Line&) const;

TAVRIX_FLAT_FORM_MEMBERS(ExactNumbers)
TAVRIX_FLAT_FORM_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_FORM_MEMBERS

} // namespace tavrix::geometry
