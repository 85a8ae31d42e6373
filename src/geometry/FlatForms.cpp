// The written forms of planes and lines: general, slope, canonical and parametric
// equations, the substitutions, and the reduction by a common factor.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

template <typename N> void FlatWorker<N>::Verdict(std::string text) {
    w_.Say(worked::LineKind::Verdict, std::move(text));
}

template <typename N> worked::TextStyle FlatWorker<N>::Style() {
    worked::TextStyle style = Worker<N>::Style();
    style.CloseSumFactors = true;
    // M0, P1 as typed; the typeset faces write M₀, P₁.
    style.AppendedNames = true;
    return style;
}

// A name as typed, its digits an index where they read back the same: M0, P12 (not A01).
template <typename N> worked::Expr FlatWorker<N>::NameOf(const std::string& name) {
    const std::size_t digits = name.find_first_of("0123456789");
    if (digits == 0 || digits == std::string::npos || name.size() - digits > 6 ||
        name.find_first_not_of("0123456789", digits) != std::string::npos ||
        (name[digits] == '0' && digits + 1 < name.size()))
        return worked::Named(name);
    int index = 0;
    for (std::size_t i = digits; i < name.size(); ++i)
        index = index * 10 + (name[i] - '0');
    return worked::Named(name.substr(0, digits), {index});
}

template <typename N> void FlatWorker<N>::Record(worked::Expr formula) {
    w_.Record(std::move(formula), Style());
}

template <typename N> void FlatWorker<N>::Answer(worked::Expr name, worked::Expr value) {
    worked::ChainBuilder chain = worked::Chain(std::move(name));
    // A value with its approximation continues the chain: √6 ≈ 2.4495.
    if (value.Kind == worked::Shape::Chain) {
        for (std::size_t i = 0; i < value.Parts.size(); ++i)
            chain = std::move(chain).Is(i == 0 ? worked::Relation::Equal : value.RelationAt(i - 1), value.Parts[i]);
    } else {
        chain = std::move(chain).Equals(std::move(value));
    }
    worked::Formula formula(std::move(chain), Style());
    formula.Result = true;
    w_.Items.emplace_back(std::move(formula));
}

template <typename N> void FlatWorker<N>::EquationAnswer(worked::Expr name, worked::Expr equation) {
    worked::Formula formula(worked::Series({std::move(name), worked::Text(": "), std::move(equation)}), Style());
    formula.Result = true;
    w_.Items.emplace_back(std::move(formula));
}

// плоскость(ABC), расстояние(M0,P): the task's name with its arguments; one
// with a task among its arguments (пересечение(высота(C,AB),…)) as typed.
template <typename N> worked::Expr FlatWorker<N>::TaskName(const std::string& key) {
    const std::size_t open = key.find('(');
    if (open == std::string::npos || key.back() != ')' || key.find('(', open + 1) != std::string::npos)
        return worked::Text(key);
    std::vector<worked::Expr> arguments;
    std::size_t at = open + 1;
    while (at < key.size()) {
        const std::size_t end = std::min(key.find(',', at), key.size() - 1);
        arguments.push_back(NameOf(key.substr(at, end - at)));
        at = end + 1;
    }
    return worked::Tuple(std::move(arguments), worked::ListKind::Arguments, key.substr(0, open));
}

// n(P), s(L): a plane's normal, a line's direction.
template <typename N> worked::Expr FlatWorker<N>::VectorOfName(bool plane, const std::string& name) {
    return worked::Tuple({NameOf(name)}, worked::ListKind::Arguments, plane ? "n" : "s");
}

template <typename N> bool FlatWorker<N>::ZeroVector(const Vec& v) const {
    const Value scale = Worker<N>::Scale(v);
    for (const Value& x : v)
        if (!N::IsZero(x) && !Zero(x, scale)) return false;
    return true;
}

// c·variable with its sign among the terms: a zero term left out, a coefficient 1 not written.
template <typename N>
void FlatWorker<N>::AddTerm(std::vector<std::pair<char, worked::Expr>>& terms, const Value& c, worked::Expr variable) {
    if (N::IsZero(c)) return;
    const bool negative = N::Sign(c) < 0;
    const Value magnitude = negative ? -c : c;
    if (variable.Kind == worked::Shape::Empty)
        terms.emplace_back(negative ? '-' : '+', Leaf(magnitude));
    else if (magnitude == Value(1))
        terms.emplace_back(negative ? '-' : '+', std::move(variable));
    else
        terms.emplace_back(negative ? '-' : '+', worked::Product({Leaf(magnitude), std::move(variable)}));
}

template <typename N> worked::Expr FlatWorker<N>::SumOf(std::vector<std::pair<char, worked::Expr>> terms) {
    if (terms.empty()) return worked::Int(0);
    if (terms.size() == 1 && terms[0].first == '+') return std::move(terms[0].second);
    return worked::Sum(std::move(terms));
}

// 2x - y + 3z - 5 = 0 (in t, 5t - 2 = 0, when `parameter`).
template <typename N>
worked::Expr FlatWorker<N>::Equation(const Vec& coefficients, const Value& constant, bool parameter) {
    std::vector<std::pair<char, worked::Expr>> terms;
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        AddTerm(terms, coefficients[i], worked::Named(parameter ? "t" : Axes[i]));
    AddTerm(terms, constant, {});
    return worked::Chain(SumOf(std::move(terms))).Equals(worked::Int(0));
}

// A line of the plane not parallel to the y axis as y = kx + b.
template <typename N> worked::Expr FlatWorker<N>::Slope(const Plane& line) {
    const Value k = -line.Normal[0] / line.Normal[1];
    const Value b = -line.D / line.Normal[1];
    std::vector<std::pair<char, worked::Expr>> terms;
    if (!N::IsZero(k)) {
        AddTerm(terms, k, worked::Named("x"));
        AddTerm(terms, b, {});
    }
    return worked::Chain(worked::Named("y")).Equals(terms.empty() ? Leaf(b) : SumOf(std::move(terms)));
}

// x - 1, y + 3, z: a coordinate less the point's.
template <typename N> worked::Expr FlatWorker<N>::ShiftedAxis(std::size_t axis, const Value& m) {
    std::vector<std::pair<char, worked::Expr>> terms{{'+', worked::Named(Axes[axis])}};
    AddTerm(terms, -m, {});
    return SumOf(std::move(terms));
}

// (x - 1)/2 = (y + 1)/3 = z/4, a denominator other than a number of digits in brackets.
template <typename N> worked::Expr FlatWorker<N>::Canonical(const Line& line) {
    std::vector<worked::Expr> parts;
    for (std::size_t i = 0; i < line.Point.size(); ++i) {
        const Value& d = line.Direction[i];
        const std::string text = Text(d);
        const bool plain = text.find_first_not_of("0123456789.,") == std::string::npos;
        parts.push_back(worked::Quotient(ShiftedAxis(i, line.Point[i]), plain ? Leaf(d) : worked::Fence(Leaf(d))));
    }
    worked::ChainBuilder chain = worked::Chain(std::move(parts[0]));
    for (std::size_t i = 1; i < parts.size(); ++i)
        chain = std::move(chain).Equals(std::move(parts[i]));
    return std::move(chain).Done();
}

// 1 + 2t, -t, 0: a coordinate of the parametric form.
template <typename N>
worked::Expr FlatWorker<N>::ParametricValue(const Value& m, const Value& s, const char* parameter) {
    std::vector<std::pair<char, worked::Expr>> terms;
    AddTerm(terms, m, {});
    if (!terms.empty() && terms[0].first == '-') terms[0] = {'+', Leaf(m)};
    AddTerm(terms, s, worked::Named(parameter));
    return SumOf(std::move(terms));
}

// x = 1 + 2t, y = -1 + 3t, z = 4t.
template <typename N> worked::Expr FlatWorker<N>::Parametric(const Line& line, const char* parameter) {
    std::vector<worked::Expr> parts;
    for (std::size_t i = 0; i < line.Point.size(); ++i)
        parts.push_back(
            worked::Chain(worked::Named(Axes[i])).Equals(ParametricValue(line.Point[i], line.Direction[i], parameter)));
    return worked::Series(std::move(parts), ", ");
}

// The line's parametric form put into the plane's equation: 2(1 + 2t) - (-1 + 3t) + 4t - 5 = 0.
template <typename N> worked::Expr FlatWorker<N>::Substituted(const Plane& plane, const Line& line) {
    std::vector<std::pair<char, worked::Expr>> terms;
    for (std::size_t i = 0; i < plane.Normal.size(); ++i) {
        const Value& c = plane.Normal[i];
        if (N::IsZero(c)) continue;
        worked::Expr value = ParametricValue(line.Point[i], line.Direction[i], "t");
        // A single term but a negative one stands bare: t, 2t, 3; a sum and a negative are bracketed.
        const bool sum = value.Kind == worked::Shape::Sum;
        const bool negative = value.Kind == worked::Shape::Number && value.Value.Negative();
        const bool sign = N::Sign(c) < 0;
        const Value magnitude = sign ? -c : c;
        if (magnitude == Value(1)) {
            terms.emplace_back(sign ? '-' : '+', sum || negative ? worked::Fence(std::move(value)) : std::move(value));
        } else {
            // A negative number after a coefficient as a sum of one term: 2(-3), as 2(1 + 2t).
            if (negative) value = worked::Sum({{'-', Leaf(-line.Point[i])}});
            terms.emplace_back(sign ? '-' : '+', worked::Product({Leaf(magnitude), std::move(value)}));
        }
    }
    AddTerm(terms, plane.D, {});
    return worked::Chain(SumOf(std::move(terms))).Equals(worked::Int(0));
}

// 2(x - 1) + (y - 3) - z: the coefficients times the coordinates less the point's.
template <typename N> worked::Expr FlatWorker<N>::Shifted(const Vec& coefficients, const Vec& point) {
    std::vector<std::pair<char, worked::Expr>> terms;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const Value& k = coefficients[i];
        if (N::IsZero(k)) continue;
        worked::Expr shifted = ShiftedAxis(i, point[i]);
        const bool sum = shifted.Kind == worked::Shape::Sum;
        const bool negative = N::Sign(k) < 0;
        const Value magnitude = negative ? -k : k;
        if (magnitude == Value(1)) {
            terms.emplace_back(negative ? '-' : '+', sum ? worked::Fence(std::move(shifted)) : std::move(shifted));
            continue;
        }
        // A fraction in brackets before its factor: (1/2)(x - 1), (1/2)x.
        const bool fraction = Text(magnitude).find('/') != std::string::npos;
        terms.emplace_back(
            negative ? '-' : '+',
            worked::Product({fraction ? worked::Fence(Leaf(magnitude)) : Leaf(magnitude), std::move(shifted)}));
    }
    return SumOf(std::move(terms));
}

// The collected equation, then its common factor divided out: «Сократим на 2:».
template <typename N> void FlatWorker<N>::SayReduced(const Plane& raw) {
    Record(Equation(raw.Normal, raw.D));
    Vec all = raw.Normal;
    all.push_back(raw.D);
    const Value f = CommonFactor(all);
    if (f == Value(1)) return;
    const Plane plane = Normalized(raw);
    const Value inverse = Snapped(Value(1) / f);
    const bool divide = !(f == Value(-1)) && Text(f).find_first_of("/.,") == std::string::npos;
    Record(worked::Series({worked::Text(divide ? "Сократим на " : "Умножим на "),
                           Leaf(divide || f == Value(-1) ? f : inverse), worked::Text(":")}));
    Record(Equation(plane.Normal, plane.D));
}

// A factor of a product: a negative or a fraction in brackets.
template <typename N> worked::Expr FlatWorker<N>::FactorOf(const Value& v) {
    const std::string text = Text(v);
    return N::Sign(v) < 0 || text.find('/') != std::string::npos ? worked::Fence(Leaf(v)) : Leaf(v);
}

// √6, √(13/2): a radicand other than a number of digits in brackets.
template <typename N> worked::Expr FlatWorker<N>::RootOf(const Value& square) {
    const std::string text = Text(square);
    return worked::Root(text.find_first_not_of("0123456789") == std::string::npos ? Leaf(square)
                                                                                  : worked::Fence(Leaf(square)));
}

// A square of a length that went to zero below the smallest Double: nothing is divided by it.
template <typename N> void FlatWorker<N>::NeedLength(const Value& square, const std::string& of, const char* what) {
    if (N::IsZero(square)) throw Exception("Длина вектора " + of + " меньше наименьшего числа: " + what);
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
    template void FlatWorker<N>::Verdict(std::string);                                                                 \
    template worked::TextStyle FlatWorker<N>::Style();                                                                 \
    template void FlatWorker<N>::Record(worked::Expr);                                                                 \
    template void FlatWorker<N>::Answer(worked::Expr, worked::Expr);                                                   \
    template void FlatWorker<N>::EquationAnswer(worked::Expr, worked::Expr);                                           \
    template worked::Expr FlatWorker<N>::TaskName(const std::string&);                                                 \
    template worked::Expr FlatWorker<N>::NameOf(const std::string&);                                                   \
    template worked::Expr FlatWorker<N>::VectorOfName(bool, const std::string&);                                       \
    template bool FlatWorker<N>::ZeroVector(const Vec&) const;                                                         \
    template void FlatWorker<N>::AddTerm(std::vector<std::pair<char, worked::Expr>>&, const Value&, worked::Expr);     \
    template worked::Expr FlatWorker<N>::SumOf(std::vector<std::pair<char, worked::Expr>>);                            \
    template worked::Expr FlatWorker<N>::Equation(const Vec&, const Value&, bool);                                     \
    template worked::Expr FlatWorker<N>::Slope(const Plane&);                                                          \
    template worked::Expr FlatWorker<N>::ShiftedAxis(std::size_t, const Value&);                                       \
    template worked::Expr FlatWorker<N>::Canonical(const Line&);                                                       \
    template worked::Expr FlatWorker<N>::ParametricValue(const Value&, const Value&, const char*);                     \
    template worked::Expr FlatWorker<N>::Parametric(const Line&, const char*);                                         \
    template worked::Expr FlatWorker<N>::Substituted(const Plane&, const Line&);                                       \
    template worked::Expr FlatWorker<N>::Shifted(const Vec&, const Vec&);                                              \
    template void FlatWorker<N>::SayReduced(const Plane&);                                                             \
    template worked::Expr FlatWorker<N>::FactorOf(const Value&);                                                       \
    template worked::Expr FlatWorker<N>::RootOf(const Value&);                                                         \
    template void FlatWorker<N>::NeedLength(const Value&, const std::string&, const char*);                            \
    template FlatWorker<N>::Plane FlatWorker<N>::Normalized(Plane) const;                                              \
    template FlatWorker<N>::Vec FlatWorker<N>::Reduced(const Vec&) const;                                              \
    template FlatWorker<N>::Plane FlatWorker<N>::GeneralOf(const Line&) const;

TAVRIX_FLAT_FORM_MEMBERS(ExactNumbers)
TAVRIX_FLAT_FORM_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_FORM_MEMBERS

} // namespace tavrix::geometry
