// Lines and planes: the general equation of a plane (in the plane, of a line),
// a line by a point and a direction, and the tasks on them.
#include "geometry/Flats.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "geometry/Drawing.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

namespace {

// Coordinate names by index. FromDefinition reads variable index 3 as the parameter of a line,
// which matches the last entry here.
const char* const Axes[4] = {"x", "y", "z", "t"};

using boost::multiprecision::cpp_int;

// The factor f for which c/f has integer entries without a common factor, the
// first non-zero one positive (1 when all are zero).
ExactRational CommonFactor(const std::vector<ExactRational>& c) {
    // First the least common multiple l of the denominators, then the gcd g of the numerators
    // brought to l; the factor is g/l with the sign of the first non-zero entry. For (-1/2, 3/4):
    // l = 4, the numerators become -2 and 3, g = 1, the factor is -1/4 and the quotients are (2,
    // -3).
    cpp_int l = 1;
    for (const ExactRational& q : c)
        l = boost::multiprecision::lcm(l, cpp_int(denominator(q)));
    // Starting from 0 works because gcd(0, n) is |n|. So g is still 0 after the loop exactly when
    // every entry is zero, and the test below then returns 1 to keep callers from dividing by
    // zero.
    cpp_int g = 0;
    int sign = 0;
    for (const ExactRational& q : c) {
        g = boost::multiprecision::gcd(g, cpp_int(numerator(q) * (l / denominator(q))));
        if (sign == 0) sign = q.sign();
    }
    if (g == 0) return ExactRational(1);
    ExactRational f = ExactRational(g) / ExactRational(l);
    return sign < 0 ? ExactRational(-f) : f;
}

// Euclid's algorithm on non-negative numbers. With one argument 0 it returns the other, so zero
// coefficients leave the running gcd alone and an initial 0 takes the first value. Gcd(4, 6) goes
// through (6, 4) and (4, 2) to 2.
std::int64_t Gcd(std::int64_t a, std::int64_t b) {
    while (b != 0) {
        const std::int64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The integer nearest to x, |x| < 2^62.
std::int64_t Nearest(double x) {
    // The cast cuts toward zero, so half is added away from zero first: -2.5 becomes -3. A double
    // outside the range of the integer would make the cast undefined, which is why both callers
    // bound the magnitude before calling.
    return static_cast<std::int64_t>(x < 0 ? x - 0.5 : x + 0.5);
}

// Number mode: the coefficients as integers without a common factor where
// they are decimals of at most six places. Method: for k = 0..6 each
// coefficient times 10^k (one rounded product) is taken for an integer when it
// is below 10^9 in magnitude and within 10^-6 of one; a typed decimal of k
// places, and the sums and products of a few of them, are within a few units
// of 10^-16 relative of their decimal values, far inside that bound, while a
// coefficient of more places misses it by at least 10^-1. The factor is then
// the integers' gcd over 10^k; otherwise 1. Either way its sign makes the
// first non-zero coefficient positive.
Real CommonFactor(const std::vector<Real>& c) {
    int sign = 0;
    for (const Real& r : c)
        if (sign == 0) sign = r.V > 0 ? 1 : r.V < 0 ? -1 : 0;
    if (sign == 0) return Real(1);
    double f = 1;
    double scale = 1;
    // Trace for (0.5, -1.25): at scale 1 and 10 some product is half way between integers, at
    // scale 100 the magnitudes are 50 and 125 with gcd 25. The factor is 25/100 = 0.25, and the
    // quotients are 2 and -5.
    for (int k = 0; k <= 6; ++k, scale *= 10) {
        std::int64_t g = 0;
        bool integral = true;
        for (const Real& r : c) {
            const double x = (r * Real(scale)).V;
            const double magnitude = x < 0 ? -x : x;
            // The value -1 marks a product too large to test. Since the comparison with 1e9 is
            // false for a NaN as well, that also ends up as -1 and fails the integer test.
            const std::int64_t n = magnitude < 1e9 ? Nearest(magnitude) : -1;
            if (n < 0 || (magnitude - static_cast<double>(n) > 1e-6 || static_cast<double>(n) - magnitude > 1e-6)) {
                integral = false;
                break;
            }
            g = Gcd(n, g);
        }
        // Tiny coefficients can all round to 0 and still pass as integers. Then g is 0, which
        // would give a zero factor, so the loop goes on to the next scale instead.
        if (integral && g > 0) {
            f = (Real(static_cast<double>(g)) / Real(scale)).V;
            break;
        }
    }
    return Real(sign < 0 ? -f : f);
}

// A quotient by the common factor that is an integer but for the last bits of
// its rounding is that integer: within 10^-12 of it relative. Exact values stand.
ExactRational Snapped(const ExactRational& value) {
    return value;
}
// The tolerance is relative above 1 and absolute below it, so values near 0 are not held to an
// ever smaller bound. The first test is written with a negation so that a NaN, as well as a value
// too large for Nearest, is returned unchanged.
Real Snapped(Real value) {
    const double magnitude = value.V < 0 ? -value.V : value.V;
    if (!(magnitude < 1e15)) return value;
    const double n = static_cast<double>(Nearest(value.V));
    const double off = value.V > n ? value.V - n : n - value.V;
    return off <= 1e-12 * (magnitude > 1 ? magnitude : 1) ? Real(n) : value;
}

// The angle of sine `s` (0 ≤ s ≤ 1), "π/6" or "arcsin(√6/3) ≈ 54.74°", through
// the arccos of the same number: arcsin s = 90° - arccos s, and 90° is exact in
// hundredths, so the rounding of the one gives the rounding of the other.
void AppendArcsine(std::string& out, const Surd& s) {
    // The text of the arccosine is produced first and then turned into the arcsine. For s = 1/2 it
    // reads "π/3" and the table gives "π/6". For s = √6/3 it ends in 35.26°, which becomes 3526
    // hundredths, and 9000 - 3526 = 5474 is written as 54.74°.
    std::string cosine;
    ExactNumbers::AppendAngle(cosine, s);
    const std::pair<const char*, const char*> exact[] = {
        {"0", "π/2"}, {"π/3", "π/6"}, {"π/4", "π/4"}, {"π/6", "π/3"}, {"π/2", "0"}};
    for (const auto& [from, to] : exact)
        if (cosine == from) {
            out += to;
            return;
        }
    const std::size_t approx = cosine.find(" ≈ ");
    const std::string number = cosine.substr(approx + std::string(" ≈ ").size());
    // Digits are gathered across the decimal mark, which is remembered so that the result uses the
    // same one, point or comma. The loop ends at the first other character. The subtraction below
    // counts on exactly two digits after the mark.
    std::int64_t hundredths = 0;
    char separator = '.';
    for (const char c : number) {
        if (c >= '0' && c <= '9')
            hundredths = hundredths * 10 + (c - '0');
        else if (c == '.' || c == ',')
            separator = c;
        else
            break;
    }
    const std::int64_t rest = 9000 - hundredths;
    out += "arcsin(";
    AppendSurd(out, s);
    out += ") ≈ " + IntToStr(rest / 100) + separator + static_cast<char>('0' + rest % 100 / 10) +
           static_cast<char>('0' + rest % 10) + "°";
}
// In number mode the same complement is taken through the identity arcsin s = arccos √(1 - s²),
// which holds for s from 0 to 1. For s = 0.6 the root is 0.8 and both angles are about 36.87°.
// Callers pass a quotient of magnitudes, so s is not negative.
void AppendArcsine(std::string& out, Real s) {
    FloatNumbers::AppendAngle(out, FloatNumbers::Sqrt(Real(1) - s * s));
}

// True when the whole text is exactly count point names with nothing left over. Names are appended
// as they are read and stay in the vector even when the result is false, so callers start with an
// empty vector and use it after a true result.
bool IsPointName(const std::string& text, std::size_t count, std::vector<std::string>* names = nullptr) {
    std::size_t at = 0;
    std::size_t read = 0;
    std::string name;
    while (at < text.size() && ReadPointName(text, at, name)) {
        ++read;
        if (names != nullptr) names->push_back(name);
    }
    return at == text.size() && read == count;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

template <typename N> void FlatWorker<N>::Say(std::string text) {
    w_.Say(worked::LineKind::Text, std::move(text));
}
template <typename N> void FlatWorker<N>::Verdict(std::string text) {
    w_.Say(worked::LineKind::Verdict, std::move(text));
}
// Stores an answer with its lead and value. Without a name, the lead loses its trailing spaces,
// "=" and ":" and becomes the name: "h(D,ABC) = " gives "h(D,ABC)". Callers whose lead should not
// serve as the name pass one.
template <typename N>
void FlatWorker<N>::AnswerLine(const std::string& lead, std::string value, const std::string& name) {
    worked::Answer answer;
    answer.Name = name.empty() ? lead.substr(0, lead.find_last_not_of(" =:") + 1) : name;
    answer.Lead = lead;
    answer.Value = std::move(value);
    w_.Items.emplace_back(std::move(answer));
}

// A component counts as zero by IsZero or by Zero, which is given the scale of the whole vector,
// so rounding left over in a cross product is judged against the other components. An empty vector
// is zero. The checks for collinear and coinciding input rest on this.
template <typename N> bool FlatWorker<N>::ZeroVector(const Vec& v) const {
    const Value scale = Worker<N>::Scale(v);
    for (const Value& x : v)
        if (!N::IsZero(x) && !Zero(x, scale)) return false;
    return true;
}

// "2x - y + 3z - 5 = 0": a zero term left out, a coefficient 1 not written.
template <typename N> std::string FlatWorker<N>::EquationText(const Vec& coefficients, const Value& constant) const {
    // Signs are written apart from magnitudes, so no term comes out as "+ -3"; the first term
    // takes a bare minus. The null variable marks the constant, whose 1 must still be written:
    // coefficients (0, -1) with constant 1 give "-y + 1 = 0". With nothing written the left side
    // is "0".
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
    // Solves Ax + By + D = 0 for y, so the y coefficient must not be zero; LineAnswer tests that
    // before calling. For 2x - y + 3 = 0, k = -2/-1 = 2 and b = -3/-1 = 3, giving "y = 2x + 3".
    // When k is 0, b is written even if it is 0 too.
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

// Writes each coordinate less the point's over the direction's component, as in "(x - 1)/2 =
// y/(-1) = (z + 2)/0" for the point (1, 0, -2) and direction (2, -1, 0). A zero denominator is the
// usual notation of this form; nothing is divided here.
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
        // A denominator of digits and a decimal mark stands bare. A sign, a fraction bar or any
        // other character puts it in brackets, since "/1/2" or "/-1" would read wrongly.
        const bool plain = d.find_first_not_of("0123456789.,") == std::string::npos;
        out += numerator + "/" + (plain ? d : "(" + d + ")");
    }
    return out;
}

// For the point (1, 0, 0) and direction (2, -1, 0) the text is "x = 1 + 2t, y = -t, z = 0". The
// parameter is an argument because Intersection shows two lines side by side and needs "u" for the
// second one.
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
        // A line with a single coordinate makes ParametricText write "x = ..." whatever the real
        // axis is, since it starts from index 0. The first four characters, "x = ", are then
        // dropped, leaving the bare expression.
        Line one{{line.Point[i]}, {line.Direction[i]}, {}};
        std::string value = ParametricText(one).substr(4);
        const bool negative = N::Sign(c) < 0;
        if (!out.empty())
            out += negative ? " - " : " + ";
        else if (negative)
            out += "-";
        const Value magnitude = negative ? -c : c;
        // A value with no spaces and no leading minus can stand without brackets. With the
        // coefficient 2 the four cases are "2t" for t, "2*3" for 3, "2(-t)" for -t and "2(1 + 2t)"
        // for a sum.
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
    // Callers use this for a plane written by its point and normal before the brackets are opened.
    // Terms with a zero coefficient are skipped, and a coefficient written with a fraction bar is
    // bracketed so that it does not run into the next factor: "(1/2)(x - 1)".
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
    // The collected equation is shown first and the step that simplifies it second. For 4x - 6y +
    // 2 = 0 the factor is 2, the text says to divide by 2, and 2x - 3y + 1 = 0 follows. With a
    // factor of 1 there is no second step.
    Say(EquationText(raw.Normal, raw.D));
    Vec all = raw.Normal;
    all.push_back(raw.D);
    const Value f = CommonFactor(all);
    if (f == Value(1)) return;
    const Plane plane = Normalized(raw);
    // A factor that is itself a fraction or a decimal is easier to read as a multiplication, so
    // its inverse is shown: a factor of 1/2 becomes "multiply by 2". Snapped removes the last
    // rounding bits of the division before the number is printed.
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
    // EquationText names its first coefficient "x", so that letter is replaced. When a is zero the
    // term is left out, there is no "x" to find, and the text stays as it is.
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

// Writes the root sign over the unsimplified square, for the step before the result. Text made of
// digits alone stands bare, as in "√5"; a fraction or decimal gets brackets, as in "√(1/2)".
template <typename N> std::string FlatWorker<N>::RootOf(const Value& square) const {
    const std::string text = Text(square);
    return text.find_first_not_of("0123456789") == std::string::npos ? "√" + text : "√(" + text + ")";
}

// The factor is taken over the normal and D together, since dividing them by different numbers
// would move the plane. It also fixes the sign: (-2, 4, 0) with D = 6 has the factor -2 and
// becomes (1, -2, 0) with D = -3. The plane is a copy, so the caller's equation and the plane's
// name are kept.
template <typename N> typename FlatWorker<N>::Plane FlatWorker<N>::Normalized(Plane plane) const {
    Vec all = plane.Normal;
    all.push_back(plane.D);
    const Value f = CommonFactor(all);
    for (Value& c : plane.Normal)
        c = Snapped(c / f);
    plane.D = Snapped(plane.D / f);
    return plane;
}

// Unlike Normalized, this drops the sign of the factor, so the shortened vector points the same
// way as the given one: (-2, 4) becomes (-1, 2), not (1, -2).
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
    // Turning the direction (p, q) into (q, -p) gives a vector at right angles to it, and D
    // follows from the line's point. For the point (0, 3) and direction (1, 2) the equation is 2x
    // - y + 3 = 0. This needs two coordinates, so callers use it when dimension_ is 2.
    Plane plane;
    plane.Normal = {line.Direction[1], -line.Direction[0]};
    plane.D = -(plane.Normal[0] * line.Point[0] + plane.Normal[1] * line.Point[1]);
    plane.Name = line.Name;
    return Normalized(plane);
}

// Returns the first definition of that name as a pointer into the entry's own list, or null. The
// null result is how the resolving methods know to read the argument as point names instead.
template <typename N> const FlatDefinition* FlatWorker<N>::Definition(const std::string& argument) const {
    for (const FlatDefinition& flat : w_.entry_.Flats)
        if (flat.Name == argument) return &flat;
    return nullptr;
}

// A defined name decides by its own kind before point names are considered. Three point names make
// a plane in space alone; in the plane of the drawing they do not. Callers use the answer to
// choose between PlaneOf and LineOf.
template <typename N> bool FlatWorker<N>::IsPlaneArgument(const std::string& argument) const {
    if (const FlatDefinition* flat = Definition(argument)) return flat->IsPlane();
    return dimension_ == 3 && IsPointName(argument, 3);
}

template <typename N> typename FlatWorker<N>::Vec FlatWorker<N>::PointOf(const std::string& argument) {
    if (!IsPointName(argument, 1)) throw Exception("Здесь нужна точка, а не «" + argument + "»");
    return w_.Point(argument);
}

// Terms are added up, so a variable that occurs twice is collected: x + x gives the coefficient 2.
// A term without a written coefficient counts as 1. The result keeps the typed scale; Normalized
// is left to the callers that want it.
template <typename N>
typename FlatWorker<N>::Plane FlatWorker<N>::FromEquation(const FlatDefinition& flat, const LinearText& equation) {
    Plane plane;
    plane.Normal.assign(static_cast<std::size_t>(dimension_), Value(0));
    plane.D = Value(0);
    plane.Name = flat.Name;
    for (const LinearTerm& term : equation.Terms) {
        Value c = term.Coefficient.empty() ? Value(1) : w_.Number(term.Coefficient, "уравнения " + flat.Name);
        if (term.Negative) c = -c;
        // The constant is picked out before the range test, so that test and the index below it
        // deal with variables alone.
        if (term.Variable == ConstantTerm) {
            plane.D += c;
        } else if (term.Variable < 0 || term.Variable >= dimension_) {
            // t in one of two planes' equations, z in an equation of the plane's line.
            throw Exception(flat.Form == FlatForm::TwoPlanes
                                ? "Уравнения прямой " + flat.Name +
                                      " должны быть вида A1x + B1y + C1z + D1 = 0, A2x + B2y + C2z + D2 = 0"
                            : dimension_ == 3
                                ? "Уравнение плоскости " + flat.Name + " должно быть вида Ax + By + Cz + D = 0"
                                : "Уравнение прямой " + flat.Name + " должно быть вида Ax + By + C = 0");
        } else {
            plane.Normal[static_cast<std::size_t>(term.Variable)] += c;
        }
    }
    // Checked after collecting, because variables may cancel: x - x + 3 = 0 names one but leaves a
    // zero normal. FromDefinition relies on this when it divides by one of the coefficients.
    if (ZeroVector(plane.Normal))
        throw Exception("В уравнении " + std::string(flat.IsPlane() ? "плоскости " : "прямой ") + flat.Name +
                        " нет переменных");
    return plane;
}

// Brings every form of definition to a point and a direction. Canonical and parametric lines carry
// one expression per coordinate, an equation of the plane is solved for a point, and a line given
// by two planes needs a cross product and a 2 by 2 system.
template <typename N> typename FlatWorker<N>::Line FlatWorker<N>::FromDefinition(const FlatDefinition& flat) {
    Line line;
    line.Name = flat.Name;
    if (flat.Form == FlatForm::Canonical || flat.Form == FlatForm::Parametric) {
        for (const LinearText& coordinate : flat.Equations) {
            // Each coordinate is split into a part free of the parameter and the factor at the
            // parameter, which has variable index 3. The expression 1 + 2t gives m = 1 and s = 2.
            Value m(0);
            Value s(0);
            for (const LinearTerm& term : coordinate.Terms) {
                Value c = term.Coefficient.empty() ? Value(1) : w_.Number(term.Coefficient, "прямой " + flat.Name);
                if (term.Negative) c = -c;
                (term.Variable == 3 ? s : m) += c;
            }
            line.Point.push_back(m);
            line.Direction.push_back(s);
        }
        if (ZeroVector(line.Direction)) throw Exception("Направляющий вектор прямой " + flat.Name + " нулевой");
        return line;
    }
    if (flat.Form == FlatForm::Equation) {
        const Plane general = FromEquation(flat, flat.Equations[0]);
        // The direction is the normal turned by a right angle, and the point is where the line
        // meets an axis: x = 0 if y has a coefficient, otherwise y = 0. For 2x - y + 3 = 0 that is
        // the direction (1, 2) and the point (0, 3).
        line.Direction = {-general.Normal[1], general.Normal[0]};
        if (!N::IsZero(general.Normal[1]))
            line.Point = {Value(0), -general.D / general.Normal[1]};
        else
            line.Point = {-general.D / general.Normal[0], Value(0)};
        return line;
    }
    // Two planes: the direction is the cross product of their normals, the point
    // the one where the coordinate along which the line runs is 0.
    const Plane p = FromEquation(flat, flat.Equations[0]);
    const Plane q = FromEquation(flat, flat.Equations[1]);
    const Vec& a = p.Normal;
    const Vec& b = q.Normal;
    line.Direction = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    if (ZeroVector(line.Direction))
        throw Exception("Плоскости прямой " + flat.Name + " параллельны: прямую они не задают");
    // The two normals restricted to the coordinates u and v have a determinant equal, up to sign,
    // to the direction's component along axis. Choosing an axis with a non-zero component is
    // therefore what makes the division by det possible.
    std::size_t axis = 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (!N::IsZero(line.Direction[i])) {
            axis = i;
            break;
        }
    const std::size_t u = axis == 0 ? 1 : 0;
    const std::size_t v = axis == 2 ? 1 : 2;
    const Value det = a[u] * b[v] - a[v] * b[u];
    line.Point.assign(3, Value(0));
    // Cramer's rule for the two equations with the axis coordinate set to 0. For z = 0 and x + y -
    // 3 = 0 the direction is (-1, 1, 0), axis is 0, det is -1, and the point comes out as (0, 3,
    // 0).
    line.Point[u] = ((-p.D) * b[v] - (-q.D) * a[v]) / det;
    line.Point[v] = (a[u] * (-q.D) - b[u] * (-p.D)) / det;
    const std::string key = "s(" + flat.Name + ")";
    if (FirstTime(key)) {
        Say(key + " = [n1,n2] = " + Tuple(line.Direction) + ", точка прямой при " + Axes[axis] +
            " = 0: " + Tuple(line.Point));
    }
    // Shortened after the working is recorded, because the line above shows the direction as the
    // cross product [n1,n2] itself, which the reduced vector need not equal.
    line.Direction = Reduced(line.Direction);
    return line;
}

// A definition is tried before point names. Its plane comes back with the coefficients as typed,
// while PlaneThrough returns a normalised one, so a caller that prints or compares coefficients
// normalises the result itself.
template <typename N> typename FlatWorker<N>::Plane FlatWorker<N>::PlaneOf(const std::string& argument) {
    if (const FlatDefinition* flat = Definition(argument)) {
        if (!flat->IsPlane()) throw Exception(argument + " — прямая, а здесь нужна плоскость");
        return FromEquation(*flat, flat->Equations[0]);
    }
    std::vector<std::string> names;
    if (IsPointName(argument, 3, &names)) {
        if (dimension_ != 3) throw Exception("Плоскость — только в пространстве, а у точек задания 2 координаты");
        return PlaneThrough(names[0], names[1], names[2]);
    }
    throw Exception("Плоскость " + argument + " не задана: плоскость — это её имя или три точки, например ABC");
}

// Tries a defined name, then two point names, then a nested task such as "медиана(A,BC)" whose
// result is a line. Each step is reached when the earlier ones do not match. The argument must not
// be empty, since its last character is read.
template <typename N> typename FlatWorker<N>::Line FlatWorker<N>::LineOf(const std::string& argument) {
    if (const FlatDefinition* flat = Definition(argument)) {
        if (flat->IsPlane()) throw Exception(argument + " — плоскость, а здесь нужна прямая");
        return FromDefinition(*flat);
    }
    std::vector<std::string> names;
    if (IsPointName(argument, 2, &names))
        return LineThrough("прямая(" + argument + ")", names[0], w_.Point(names[0]), names[1], w_.Point(names[1]));
    FlatTask task;
    if (argument.back() == ')' && ReadFlatTask(argument, argument, w_.entry_, task)) {
        const auto& a = task.Arguments;
        // A height is a line argument here with two coordinates alone; in space the text falls
        // through to the exceptions at the end. The line is renamed to the argument as written, so
        // that later messages quote the user's own text.
        if (task.Kind == FlatTaskKind::Height && a.size() == 2 && dimension_ == 2) {
            Line line = HeightLine(a[0], a[1]);
            line.Name = argument;
            return line;
        }
        if (task.Kind == FlatTaskKind::Median) {
            Line line = Median(a[0], a[1]);
            line.Name = argument;
            return line;
        }
        if (task.Kind == FlatTaskKind::Parallel) {
            Line line = ParallelLine(a[0], a[1]);
            line.Name = argument;
            return line;
        }
    }
    if (IsPointName(argument, 1) && dimension_ == 3) throw Exception("Плоскость или прямая " + argument + " не задана");
    throw Exception("Прямая " + argument + " не задана: прямая — это её имя или две точки, например AB");
}

// Besides ordinary vector expressions, accepts n(...) for a normal and s(...) for a direction. The
// substring drops the two leading characters and the closing bracket: "n(ABC)" leaves "ABC". The
// length test ensures something is left inside.
template <typename N> typename FlatWorker<N>::Vec FlatWorker<N>::VectorOf(const std::string& argument) {
    if (argument.size() > 3 && argument.back() == ')' && (StartsWith(argument, "n(") || StartsWith(argument, "s("))) {
        const std::string inside = argument.substr(2, argument.size() - 3);
        if (argument[0] == 'n') {
            // In the plane a line has a normal too, so n(...) there goes through the line's
            // general equation instead of looking for a plane.
            if (dimension_ == 2) return GeneralOf(LineOf(inside)).Normal;
            return PlaneOf(inside).Normal;
        }
        return LineOf(inside).Direction;
    }
    // Just a SyntaxError is replaced by this message. Other exceptions raised while the vector is
    // worked out pass through with their own text.
    try {
        return w_.Vector(WholeExpression(argument));
    } catch (const SyntaxError&) {
        throw Exception("Здесь нужен вектор, а не «" + argument + "»");
    }
}

// The determinant of coplanarity with the rows x - x1, y - y1, z - z1 and the
// two edges from the first point, expanded along its first row.
template <typename N>
typename FlatWorker<N>::Plane FlatWorker<N>::PlaneThrough(const std::string& a, const std::string& b,
                                                          const std::string& c) {
    // Both edges start at the first point. For (1, 0, 0), (0, 1, 0), (0, 0, 1) they are (-1, 1, 0)
    // and (-1, 0, 1), the minors are 1, -1, 1, and the plane is x + y + z - 1 = 0.
    const Vec p = w_.Point(a);
    const Vec q = w_.Point(b);
    const Vec r = w_.Point(c);
    Vec u;
    Vec v;
    for (std::size_t i = 0; i < 3; ++i) {
        u.push_back(q[i] - p[i]);
        v.push_back(r[i] - p[i]);
    }
    // The middle minor is kept without the sign of the expansion, because the shown expansion
    // writes that minus in front of the term. The normal takes it into account by negating
    // minors[1].
    const Vec minors{u[1] * v[2] - u[2] * v[1], u[0] * v[2] - u[2] * v[0], u[0] * v[1] - u[1] * v[0]};
    Plane raw;
    raw.Normal = {minors[0], -minors[1], minors[2]};
    raw.D = -(raw.Normal[0] * p[0] + raw.Normal[1] * p[1] + raw.Normal[2] * p[2]);
    raw.Name = a + b + c;
    if (ZeroVector(raw.Normal))
        throw Exception("Точки " + a + ", " + b + ", " + c +
                        " лежат на одной прямой: плоскость через них не единственна");
    Plane plane = Normalized(raw);
    const std::string key = "плоскость(" + a + b + c + ")";
    // The plane is complete by now, so a repeated use skips the working alone and gets the same
    // result as the first.
    if (!FirstTime(key)) return plane;
    std::vector<std::string> shifted;
    for (std::size_t i = 0; i < 3; ++i) {
        const Value& m = p[i];
        shifted.push_back(N::IsZero(m) ? std::string(Axes[i])
                                       : std::string(Axes[i]) + (N::Sign(m) < 0 ? " + " : " - ") +
                                             Text(N::Sign(m) < 0 ? Value(-m) : m));
    }
    // Cells go in row by row: the shifted coordinates, then the two edges. That order has to match
    // the pairs of columns used for the minors below.
    worked::Block block = NewBlock(3, 3, 0, N::Kind);
    block.Determinant = true;
    for (const std::string& cell : shifted)
        block.AddCell(cell);
    for (const Vec* row : {&u, &v})
        for (const Value& x : *row)
            block.AddCell(Text(x));
    w_.Items.emplace_back(std::move(block));
    worked::Expansion expansion;
    expansion.Lead = " = ";
    expansion.Spaced = true;
    // Row i lists the two columns left when column i is struck out. With them the text of each
    // minor is built from the same components as minors[i], so the shown products and the
    // calculated normal agree.
    const int others[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<std::size_t>(others[i][0]);
        const auto t = static_cast<std::size_t>(others[i][1]);
        const std::string minor =
            Bracketed(u[s]) + "*" + Bracketed(v[t]) + " - " + Bracketed(u[t]) + "*" + Bracketed(v[s]);
        // A shifted coordinate such as "x - 1" contains a space and needs brackets as a factor; a
        // bare "x", from a zero coordinate, does not.
        const std::string factor = shifted[static_cast<std::size_t>(i)].find(' ') == std::string::npos
                                       ? shifted[static_cast<std::size_t>(i)]
                                       : "(" + shifted[static_cast<std::size_t>(i)] + ")";
        expansion.Terms.push_back({i == 0 ? '\0' : i == 1 ? '-' : '+', {{factor, false}, {minor, true}}});
    }
    // The minors put in: "2(x - 1) + (y - 3) - z".
    const std::string put = Shifted(raw.Normal, p);
    expansion.Value = put + " = 0";
    w_.Items.emplace_back(std::move(expansion));
    SayReduced(raw);
    return plane;
}

template <typename N>
typename FlatWorker<N>::Plane FlatWorker<N>::PlaneByNormal(const std::string& key, const Vec& point, const Vec& normal,
                                                           const std::string& normalName) {
    // Works for a line of the plane as well as for a plane, since the loop runs over as many
    // coordinates as the normal has; HeightLine uses it that way. For the point (1, 2) and normal
    // (3, 4), D = -(3 + 8) = -11, giving 3x + 4y - 11 = 0. The name of the normal serves the error
    // message.
    if (ZeroVector(normal)) throw Exception("Вектор " + normalName + " нулевой: плоскость не определена");
    Plane raw;
    raw.Normal = normal;
    raw.D = Value(0);
    for (std::size_t i = 0; i < normal.size(); ++i)
        raw.D -= normal[i] * point[i];
    Plane plane = Normalized(raw);
    if (FirstTime(key)) {
        const std::string put = Shifted(normal, point);
        Say(put + " = 0");
        SayReduced(raw);
    }
    return plane;
}

// The two-point form (x - x1)/(x2 - x1) = ..., then the line's forms.
template <typename N>
typename FlatWorker<N>::Line FlatWorker<N>::LineThrough(const std::string& key, const std::string& a, const Vec& p,
                                                        const std::string& b, const Vec& q) {
    // The direction is q - p, and coinciding points are refused because it would be zero. From (1,
    // 1) to (5, 3) it is (4, 2), shortened to (2, 1). The unshortened vector is kept in raw since
    // the working shows it first.
    Line line;
    line.Point = p;
    for (std::size_t i = 0; i < p.size(); ++i)
        line.Direction.push_back(q[i] - p[i]);
    if (ZeroVector(line.Direction))
        throw Exception("Точки " + a + " и " + b + " совпадают: прямая через них не единственна");
    const Vec raw = line.Direction;
    line.Direction = Reduced(raw);
    const std::string_view prefix = "прямая(";
    // A key of the form "прямая(AB)" is cut to "AB", dropping the prefix and the closing bracket.
    // Other keys, such as that of a median, stay whole. Lengths are in bytes on both sides, so the
    // Cyrillic prefix is measured consistently.
    line.Name = key.rfind(prefix, 0) == 0 ? key.substr(prefix.size(), key.size() - prefix.size() - 1) : key;
    if (FirstTime(key)) {
        std::string form;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (i != 0) form += " = ";
            // CanonicalText of a one-coordinate line with direction 1 supplies the numerator,
            // which is cut at the last "/" because the coordinate itself may be a fraction, as in
            // "(x - 1/2)/1". The letter is always "x" there and is replaced by the real axis.
            Line one{{p[i]}, {Value(1)}, {}};
            std::string numerator = CanonicalText(one);
            numerator = numerator.substr(0, numerator.rfind('/'));
            numerator.replace(numerator.find('x'), 1, Axes[i]);
            form += numerator + "/(" + Text(q[i]) + " - " + Bracketed(p[i]) + ")";
        }
        Say(form);
        Line unreduced{p, raw, {}};
        Say(CanonicalText(unreduced));
        // The shortened form is shown when it differs from the one just written, to avoid the same
        // line twice.
        if (!(raw == line.Direction)) Say(CanonicalText(line));
        if (dimension_ == 2) {
            const Plane general = GeneralOf(line);
            Say(EquationText(general.Normal, general.D));
        }
    }
    return line;
}

// A line's answer lines: in space canonical, then parametric; in the plane its
// general equation, then y = kx + b.
template <typename N> void FlatWorker<N>::LineAnswer(const std::string& name, const Line& line) {
    if (dimension_ == 3) {
        AnswerLine(name + ": ", CanonicalText(line), name);
        Say(ParametricText(line));
        return;
    }
    // The general equation is both the answer and the source of the figure: its coefficients go
    // into w_.Figure.Lines, from which RecordFigure draws. Lines in space take the return above
    // and leave no note there.
    const Plane general = GeneralOf(line);
    AnswerLine(name + ": ", EquationText(general.Normal, general.D), name);
    // On the figure a height is h, a median m, a parallel l, a line by its name or points.
    const bool height = name.rfind("высота(", 0) == 0;
    const bool median = name.rfind("медиана(", 0) == 0;
    std::string label = height ? "h" : median ? "m" : name.rfind("параллельная(", 0) == 0 ? "l" : name;
    const std::string_view prefix = "прямая(";
    if (label.rfind(prefix, 0) == 0) label = label.substr(prefix.size(), label.size() - prefix.size() - 1);
    w_.Figure.Lines.push_back({general.Normal[0], general.Normal[1], general.D, label, height || median});
    // A line parallel to the y axis has no form y = kx + b, and SlopeText would divide by this
    // zero coefficient.
    if (!N::IsZero(general.Normal[1])) Say(SlopeText(general));
}

// |Ax0 + By0 + Cz0 + D|/√(A² + B² + C²) with the values put in.
template <typename N>
typename FlatWorker<N>::Root FlatWorker<N>::Distance(const Vec& m, const Plane& given, const std::string& key) {
    // Normalising does not change the distance, as numerator and root scale alike, but makes the
    // shown numbers small. For (1, 2, 3) and 2x - y + 2z - 1 = 0 the sum is 2 - 2 + 6 - 1 = 5, the
    // square is 9, and the distance is 5/3.
    const Plane plane = Normalized(given);
    std::string put;
    Value sum = plane.D;
    Value square(0);
    std::string squares;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const Value& c = plane.Normal[i];
        sum += c * m[i];
        square += c * c;
        // Squares are written for zero coefficients too, while the substitution above the fraction
        // leaves those terms out, so this has to come before the continue.
        if (i != 0) squares += " + ";
        squares += Worker<N>::Squared(c);
        if (N::IsZero(c)) continue;
        const bool negative = N::Sign(c) < 0;
        const Value magnitude = negative ? -c : c;
        // The first term carries its own sign, and with the coefficient 1 the coordinate can stand
        // without brackets because nothing precedes it. Later terms follow an operator and use
        // Factor for a negative coordinate.
        if (put.empty()) {
            if (magnitude == Value(1))
                put += negative ? "-" + Factor(m[i]) : Text(m[i]);
            else
                put += Text(c) + "*" + Factor(m[i]);
        } else {
            put += negative ? " - " : " + ";
            put += magnitude == Value(1) ? Factor(m[i]) : Text(magnitude) + "*" + Factor(m[i]);
        }
    }
    if (!N::IsZero(plane.D))
        put += (N::Sign(plane.D) < 0 ? " - " : " + ") + Text(N::Sign(plane.D) < 0 ? Value(-plane.D) : plane.D);
    const Value magnitude = N::Sign(sum) < 0 ? -sum : sum;
    // Very small coefficients can square to zero in number mode, so the length is tested before it
    // becomes a divisor.
    NeedLength(square, "n(" + given.Name + ")", "расстояние не определено");
    const Root length = N::Sqrt(square);
    Root distance = N::Quotient(N::ToRoot(magnitude), length);
    if (FirstTime(key))
        Say(key + " = |" + put + "|/√(" + squares + ") = " + Text(magnitude) + "/" + RootOf(square) + " = " +
            Worker<N>::RootText(distance));
    return distance;
}

// In space: |[M1M, s]|/|s|, M1 the line's point.
template <typename N>
typename FlatWorker<N>::Root FlatWorker<N>::DistanceToLine(const Vec& m, const Line& line, const std::string& key) {
    // In the plane the line's general equation lets Distance do the work and the showing. In space
    // the area of the parallelogram on M1M and s is divided by its base. For M = (0, 3, 4) and the
    // x axis the product is (0, 4, -3), of length 5, over 1.
    if (dimension_ == 2) return Distance(m, GeneralOf(line), key);
    Vec d;
    for (std::size_t i = 0; i < 3; ++i)
        d.push_back(m[i] - line.Point[i]);
    const Vec& s = line.Direction;
    const Vec c{d[1] * s[2] - d[2] * s[1], d[2] * s[0] - d[0] * s[2], d[0] * s[1] - d[1] * s[0]};
    Value cc(0);
    Value ss(0);
    for (std::size_t i = 0; i < 3; ++i) {
        cc += c[i] * c[i];
        ss += s[i] * s[i];
    }
    NeedLength(ss, "s(" + line.Name + ")", "расстояние не определено");
    // The value is one root of the ratio of the squares. The shown text writes it as a ratio of
    // two roots, to follow the formula.
    Root distance = N::Sqrt(cc / ss);
    if (FirstTime(key)) {
        Say("M1 = " + Tuple(line.Point) + " — точка прямой, s = " + Tuple(s) + ", M1M = " + Tuple(d));
        Say("[M1M,s] = " + Tuple(c));
        Say(key + " = |[M1M,s]|/|s| = " + RootOf(cc) + "/" + RootOf(ss) + " = " + Worker<N>::RootText(distance));
    }
    return distance;
}

// The foot of the perpendicular from M to a plane (in the plane, to a line) or to a line in space.
template <typename N>
typename FlatWorker<N>::Vec FlatWorker<N>::Projection(const Vec& m, const std::string& mName, const std::string& target,
                                                      const std::string& key) {
    const bool show = FirstTime(key);
    // A plane in space and a line in the plane share one branch, since both are a normal and D.
    // Moving from M along the normal by t gives a*t + b = 0, where a is the normal squared and b
    // the equation's value at M. For M = (1, 2, 3) and z = 0, t = -3 and the foot is (1, 2, 0).
    if (IsPlaneArgument(target) || (dimension_ == 2)) {
        const Plane plane = dimension_ == 3 ? Normalized(PlaneOf(target)) : GeneralOf(LineOf(target));
        const Line normal{m, plane.Normal, {}};
        Value a(0);
        Value b = plane.D;
        for (std::size_t i = 0; i < m.size(); ++i) {
            a += plane.Normal[i] * plane.Normal[i];
            b += plane.Normal[i] * m[i];
        }
        NeedLength(a, "n(" + target + ")", "основание перпендикуляра не определено");
        const Value t = -b / a;
        Vec foot;
        for (std::size_t i = 0; i < m.size(); ++i)
            foot.push_back(m[i] + plane.Normal[i] * t);
        if (show) {
            Say("Перпендикуляр из " + mName + ": " + ParametricText(normal));
            Say(std::string(dimension_ == 3 ? "Подставим в уравнение плоскости " : "Подставим в уравнение прямой ") +
                target + ": " + Substituted(plane, normal));
            Say(InT(a, b));
            Say("t = " + Text(t));
        }
        return foot;
    }
    const Line line = LineOf(target);
    const Vec& s = line.Direction;
    Value ss(0);
    Value sd(0);
    for (std::size_t i = 0; i < 3; ++i) {
        ss += s[i] * s[i];
        sd += s[i] * (m[i] - line.Point[i]);
    }
    NeedLength(ss, "s(" + target + ")", "основание перпендикуляра не определено");
    // The foot on a line in space is the point where s is at right angles to the rest of M1M,
    // hence t = s·(M - M1)/(s·s). For the x axis and M = (3, 4, 5), t = 3 and the foot is (3, 0,
    // 0).
    const Value t = sd / ss;
    Vec foot;
    for (std::size_t i = 0; i < 3; ++i)
        foot.push_back(line.Point[i] + s[i] * t);
    if (show) {
        // This plane serves the shown solution, which cuts the line with a plane through M at
        // right angles to it. The foot has already been found from t, so nothing returned depends
        // on it.
        const Plane across = Normalized(Plane{s, -(s[0] * m[0] + s[1] * m[1] + s[2] * m[2]), {}});
        Say("Плоскость через " + mName + " перпендикулярно " + target + ": " + EquationText(across.Normal, across.D));
        Say("Подставим " + ParametricText(line) + ": " + Substituted(across, line));
        Say(InT(ss, -sd));
        Say("t = " + Text(t));
    }
    return foot;
}

template <typename N> typename FlatWorker<N>::Vec FlatWorker<N>::Midpoint(const std::string& a, const std::string& b) {
    const Vec p = w_.Point(a);
    const Vec q = w_.Point(b);
    Vec m;
    std::string put;
    for (std::size_t i = 0; i < p.size(); ++i) {
        m.push_back((p[i] + q[i]) / Value(2));
        // The first coordinate opens the outer bracket, and the message below closes it: "((1 +
        // 3)/2; (2 + 6)/2)".
        put += (i == 0 ? "(" : "; ") + std::string("(") + Text(p[i]) + " + " + Bracketed(q[i]) + ")/2";
    }
    const std::string key = "середина(" + a + b + ")";
    if (FirstTime(key)) Say(key + " = " + put + ") = " + Tuple(m));
    return m;
}

// The height from C in the triangle of the plane: through C with AB as its normal.
template <typename N>
typename FlatWorker<N>::Line FlatWorker<N>::HeightLine(const std::string& c, const std::string& ab) {
    // The side's direction is the normal of the height, so PlaneByNormal gives the height's
    // equation, its working and the check for a zero vector. Turning that normal back gives the
    // direction. For C = (2, 3) and a side along the x axis, the height is x - 2 = 0 with
    // direction (0, 1).
    if (dimension_ != 2) throw Exception("высота(C,AB) — на плоскости; в пространстве — высота(D,ABC)");
    const Vec m = PointOf(c);
    const Line side = LineOf(ab);
    const Plane height = PlaneByNormal("высота(" + c + "," + ab + ")", m, side.Direction, "s(" + ab + ")");
    return Line{m, {-height.Normal[1], height.Normal[0]}, "высота(" + c + "," + ab + ")"};
}

template <typename N> typename FlatWorker<N>::Line FlatWorker<N>::Median(const std::string& a, const std::string& bc) {
    std::vector<std::string> names;
    if (!IsPointName(bc, 2, &names)) throw Exception("медиана(A,BC): сторона — две точки, а не «" + bc + "»");
    // The midpoint is worked out first so that its line stands before the equation that uses it.
    // If the vertex coincides with the midpoint, LineThrough refuses the pair.
    const Vec m = Midpoint(names[0], names[1]);
    const Vec p = PointOf(a);
    return LineThrough("медиана(" + a + "," + bc + ")", a, p, "середина(" + bc + ")", m);
}

template <typename N>
typename FlatWorker<N>::Line FlatWorker<N>::ParallelLine(const std::string& c, const std::string& given) {
    const Vec m = PointOf(c);
    const Line line = LineOf(given);
    // The new line takes over the direction unchanged and needs a different point alone. Its name
    // is also the key for the working, so a task and a nested use of the same parallel share one
    // key.
    Line parallel{m, line.Direction, "параллельная(" + c + "," + given + ")"};
    if (FirstTime(parallel.Name))
        Say("s = s(" + given + ") = " + Tuple(line.Direction) + ", через " + c + Tuple(m) + ": " +
            CanonicalText(parallel));
    return parallel;
}

// Each argument is represented by one vector, the normal for a plane and the direction for a line.
// Taking the magnitude of the scalar product keeps the angle between 0° and 90°, whichever way the
// vectors point. Returns text; the caller writes the answer.
template <typename N> std::string FlatWorker<N>::Angle(const std::string& x, const std::string& y) {
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    const Vec a = xPlane ? Normalized(PlaneOf(x)).Normal : LineOf(x).Direction;
    const Vec b = yPlane ? Normalized(PlaneOf(y)).Normal : LineOf(y).Direction;
    const std::string an = (xPlane ? "n(" : "s(") + x + ")";
    const std::string bn = (yPlane ? "n(" : "s(") + y + ")";
    Value dot(0);
    Value aa(0);
    Value bb(0);
    std::string terms;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
        terms += (i == 0 ? "" : " + ") + Bracketed(a[i]) + "*" + Bracketed(b[i]);
    }
    const Value magnitude = N::Sign(dot) < 0 ? -dot : dot;
    NeedLength(aa, an, "угол не определён");
    NeedLength(bb, bn, "угол не определён");
    // The product is tested as well as its factors, because two non-zero squares can multiply to
    // zero in number mode: 1e-200 times 1e-200 is below the smallest double.
    NeedLength(aa * bb, an + "*" + bn, "угол не определён");
    const Root value = N::Quotient(N::ToRoot(magnitude), N::Sqrt(aa * bb));
    // With exactly one plane, the vectors measure the angle to the normal, which completes the
    // wanted angle to 90°, so their cosine is its sine. For the normal (0, 0, 1) and direction (0,
    // 4, 3) the value is 3/5, and the angle is arcsin 0.6.
    const bool sine = xPlane != yPlane;
    Say(an + " = " + Tuple(a) + ", " + bn + " = " + Tuple(b));
    Say(std::string(sine ? "sin φ" : "cos φ") + " = |(" + an + "," + bn + ")|/(|" + an + "|*|" + bn + "|) = |" + terms +
        "|/(" + RootOf(aa) + "*" + RootOf(bb) + ") = " + Worker<N>::RootText(value));
    std::string angle;
    if (sine)
        AppendArcsine(angle, value);
    else
        N::AppendAngle(angle, value);
    return angle;
}

template <typename N>
void FlatWorker<N>::Intersection(const std::string& x, const std::string& y, const std::string& key) {
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    if (xPlane && yPlane)
        throw Exception("Две плоскости пересекаются по прямой: задайте её как прямую из двух плоскостей");
    if (xPlane || yPlane) {
        const Plane plane = Normalized(PlaneOf(xPlane ? x : y));
        const Line line = LineOf(xPlane ? y : x);
        // Putting the line into the plane's equation gives a*t + b = 0, with a the normal times
        // the direction and b the equation's value at the line's point. For z - 2 = 0 and the line
        // (t, 0, t), a = 1, b = -2, t = 2 and the point is (2, 0, 2).
        Value a(0);
        Value b = plane.D;
        for (std::size_t i = 0; i < 3; ++i) {
            a += plane.Normal[i] * line.Direction[i];
            b += plane.Normal[i] * line.Point[i];
        }
        Say(ParametricText(line));
        Say(Substituted(plane, line));
        Say(InT(a, b));
        const Value scale = Worker<N>::Scale(plane.Normal) * Worker<N>::Scale(line.Direction);
        // With a equal to zero there is no t to divide for: the line lies in the plane if its
        // point does, and is parallel otherwise. The tolerance follows the sizes of the vectors
        // multiplied, and for b also the size of the point.
        if (N::IsZero(a) || Zero(a, scale)) {
            const bool inside = N::IsZero(b) || Zero(b, scale * Worker<N>::Scale(line.Point));
            Verdict(inside ? "Прямая лежит в плоскости" : "Прямая параллельна плоскости");
            AnswerLine(key + " = ", inside ? (xPlane ? y : x) : "нет", key);
            return;
        }
        const Value t = -b / a;
        Say("t = " + Text(t));
        Vec point;
        for (std::size_t i = 0; i < 3; ++i)
            point.push_back(line.Point[i] + line.Direction[i] * t);
        AnswerLine(key + " = ", Tuple(point), key);
        return;
    }
    const Line l1 = LineOf(x);
    const Line l2 = LineOf(y);
    if (dimension_ == 2) {
        const Plane p = GeneralOf(l1);
        const Plane q = GeneralOf(l2);
        Say(EquationText(p.Normal, p.D) + ", " + EquationText(q.Normal, q.D));
        const Value det = p.Normal[0] * q.Normal[1] - q.Normal[0] * p.Normal[1];
        Say("Δ = " + Bracketed(p.Normal[0]) + "*" + Bracketed(q.Normal[1]) + " - " + Bracketed(q.Normal[0]) + "*" +
            Bracketed(p.Normal[1]) + " = " + Text(det));
        if (N::IsZero(det) || Zero(det, Worker<N>::Scale(p.Normal) * Worker<N>::Scale(q.Normal))) {
            const Value cross = p.Normal[0] * q.D - q.Normal[0] * p.D;
            const bool same =
                N::IsZero(cross) || Zero(cross, Worker<N>::Scale(p.Normal) * (N::Sign(p.D) < 0 ? -p.D : p.D));
            Verdict(same ? "Прямые совпадают" : "Прямые параллельны: общей точки нет");
            AnswerLine(key + " = ", same ? x : "нет", key);
            return;
        }
        // Cramer's rule with the constants moved to the right side, hence -D. For x - y = 0 and x
        // + y - 2 = 0: Δ = 2, Δx = 2, Δy = 2, and the point is (1, 1). The parallel case has
        // returned above, so det can divide.
        const Value dx = (-p.D) * q.Normal[1] - (-q.D) * p.Normal[1];
        const Value dy = p.Normal[0] * (-q.D) - q.Normal[0] * (-p.D);
        Say("Δx = " + Bracketed(-p.D) + "*" + Bracketed(q.Normal[1]) + " - " + Bracketed(-q.D) + "*" +
            Bracketed(p.Normal[1]) + " = " + Text(dx) + ", Δy = " + Bracketed(p.Normal[0]) + "*" + Bracketed(-q.D) +
            " - " + Bracketed(q.Normal[0]) + "*" + Bracketed(-p.D) + " = " + Text(dy));
        const Vec point{dx / det, dy / det};
        Say("x = Δx/Δ = " + Text(point[0]) + ", y = Δy/Δ = " + Text(point[1]));
        AnswerLine(key + " = ", Tuple(point), key);
        return;
    }
    // In space: M1 + s1·t = M2 + s2·u by two of the three equations, checked on the third.
    const Vec& s1 = l1.Direction;
    const Vec& s2 = l2.Direction;
    Vec d;
    for (std::size_t i = 0; i < 3; ++i)
        d.push_back(l2.Point[i] - l1.Point[i]);
    // The cross product of the directions tells parallel lines from the rest, and its scalar
    // product with M1M2 tells whether the lines share a plane. The parallel case must be settled
    // first, because the mixed product is zero for it too.
    const Vec c{s1[1] * s2[2] - s1[2] * s2[1], s1[2] * s2[0] - s1[0] * s2[2], s1[0] * s2[1] - s1[1] * s2[0]};
    const Value mixed = d[0] * c[0] + d[1] * c[1] + d[2] * c[2];
    Say(x + ": " + ParametricText(l1));
    Say(y + ": " + ParametricText(l2, "u"));
    const Value scale = Worker<N>::Scale(s1) * Worker<N>::Scale(s2);
    if (ZeroVector(c)) {
        // For parallel lines, the vector between their points is compared with the common
        // direction: if those are collinear, the second point lies on the first line and the lines
        // coincide.
        const Vec dc{d[1] * s1[2] - d[2] * s1[1], d[2] * s1[0] - d[0] * s1[2], d[0] * s1[1] - d[1] * s1[0]};
        const bool same = ZeroVector(dc);
        Verdict(same ? "Прямые совпадают" : "Прямые параллельны: общей точки нет");
        AnswerLine(key + " = ", same ? x : "нет", key);
        return;
    }
    Say("(M1M2,s1,s2) = " + Text(mixed));
    // A non-zero mixed product means the lines are in no common plane. Zero gets a scale built
    // from all three vectors, since each of them enters the product once.
    if (!(N::IsZero(mixed) || Zero(mixed, scale * Worker<N>::Scale(d)))) {
        Verdict("Прямые скрещиваются: общей точки нет");
        AnswerLine(key + " = ", "нет", key);
        return;
    }
    std::size_t p = 0;
    std::size_t q = 1;
    // Looks for two coordinates whose equations determine t and u. Their determinant is, up to
    // sign, a component of c, and c is known to be non-zero here, so one of the three pairs is
    // expected to serve.
    for (const auto& [i, j] : {std::pair<std::size_t, std::size_t>{0, 1}, {0, 2}, {1, 2}}) {
        const Value det = s2[i] * s1[j] - s1[i] * s2[j];
        if (!N::IsZero(det)) {
            p = i;
            q = j;
            break;
        }
    }
    const Value det = s2[p] * s1[q] - s1[p] * s2[q];
    // Solves s1·t - s2·u = d in the chosen coordinates. For the x axis and the line through (2,
    // -1, 0) along (0, 1, 0), d = (2, -1, 0), det = -1, t = 2 and u = 1; both lines then reach (2,
    // 0, 0).
    const Value t = (s2[p] * d[q] - d[p] * s2[q]) / det;
    const Value u = (s1[p] * d[q] - d[p] * s1[q]) / det;
    for (const std::size_t i : {p, q}) {
        const Line a1{{l1.Point[i]}, {s1[i]}, {}};
        const Line a2{{l2.Point[i]}, {s2[i]}, {}};
        Say(ParametricText(a1).substr(4) + " = " + ParametricText(a2, "u").substr(4));
    }
    Vec point;
    // The point is taken from the first line with t. The value u goes into the working, where a
    // reader can check it on the second line.
    for (std::size_t i = 0; i < 3; ++i)
        point.push_back(l1.Point[i] + s1[i] * t);
    Say("t = " + Text(t) + ", u = " + Text(u));
    AnswerLine(key + " = ", Tuple(point), key);
}

// Parallel or perpendicular, for two planes, two lines, or a line and a plane.
template <typename N> void FlatWorker<N>::Relation(const FlatTask& task, bool parallel) {
    const std::string& x = task.Arguments[0];
    const std::string& y = task.Arguments[1];
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    // Normals and directions are compared as they come, without dividing out a common factor,
    // since neither test depends on their length. Only directions matter, so coinciding lines
    // answer "да" to the question about parallels.
    const Vec a = xPlane ? PlaneOf(x).Normal : LineOf(x).Direction;
    const Vec b = yPlane ? PlaneOf(y).Normal : LineOf(y).Direction;
    const std::string an = (xPlane ? "n(" : "s(") + x + ")";
    const std::string bn = (yPlane ? "n(" : "s(") + y + ")";
    Say(an + " = " + Tuple(a) + ", " + bn + " = " + Tuple(b));
    // Collinear vectors for two planes or two lines parallel, for a line and a plane perpendicular.
    const bool byCross = parallel == (xPlane == yPlane);
    bool yes = false;
    // The four cases: parallel with equal kinds uses the cross product, parallel with a line and a
    // plane the scalar product, and perpendicular swaps the two. This is because a plane is
    // represented by its normal, which turns its relation to a line around.
    if (byCross) {
        Vec c;
        if (a.size() == 3)
            c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        else
            c = {a[0] * b[1] - a[1] * b[0]};
        yes = ZeroVector(c);
        Say((a.size() == 3 ? "[" + an + "," + bn + "] = " + Tuple(c) : "det(" + an + "," + bn + ") = " + Text(c[0])) +
            (yes ? ": векторы коллинеарны" : ": векторы не коллинеарны"));
    } else {
        Value dot(0);
        std::string terms;
        for (std::size_t i = 0; i < a.size(); ++i) {
            dot += a[i] * b[i];
            terms += (i == 0 ? "" : " + ") + Bracketed(a[i]) + "*" + Bracketed(b[i]);
        }
        // The sum may keep rounding remains of its terms, so it is compared with the product of
        // both vectors' scales.
        yes = N::IsZero(dot) || Zero(dot, Worker<N>::Scale(a) * Worker<N>::Scale(b));
        Say("(" + an + "," + bn + ") = " + terms + " = " + Text(dot) +
            (yes ? ": векторы ортогональны" : ": векторы не ортогональны"));
    }
    AnswerLine(task.Text + " = ", yes ? "да" : "нет", task.Text);
}

template <typename N>
void FlatWorker<N>::PyramidHeight(const std::string& d, const std::string& abc, const std::string& key) {
    const Vec m = PointOf(d);
    const Plane plane = Normalized(PlaneOf(abc));
    const Line height{m, plane.Normal, key};
    Say("Высота из " + d + " — прямая с направляющим вектором n(" + abc + ") = " + Tuple(plane.Normal));
    // Projection and Distance are called for their working as well as their values, so that both
    // solutions stand before the answers that follow.
    const Vec foot = Projection(m, d, abc, "проекция(" + d + "," + abc + ")");
    const Root h = Distance(m, plane, "h(" + d + "," + abc + ")");
    LineAnswer(key, height);
    AnswerLine("основание высоты = ", Tuple(foot), "основание высоты");
    // A later height overwrites these notes, so RecordFigure sees the last one worked and compares
    // its apex and face with the entry's points.
    w_.Figure.Foot = foot;
    w_.Figure.Apex = d;
    w_.Figure.Face = abc;
    AnswerLine("h(" + d + "," + abc + ") = ", Worker<N>::RootText(h));
}

// The arguments are still names here; each case resolves them with PointOf, LineOf, PlaneOf or
// VectorOf, which throw when the text does not fit. Methods such as Intersection and Relation
// write their own answers, while the others return a value that is answered here.
template <typename N> void FlatWorker<N>::Run(const FlatTask& task) {
    const std::vector<std::string>& a = task.Arguments;
    const std::string& key = task.Text;
    switch (task.Kind) {
    case FlatTaskKind::Plane: {
        if (dimension_ != 3) throw Exception("Плоскость — только в пространстве, а у точек задания 2 координаты");
        Plane plane;
        // The number of arguments selects the form: a plane by name or three points, a point with
        // a normal, or a point with two vectors. Two coordinates are refused before this, since
        // the cross product reads three.
        if (a.size() == 1) {
            plane = PlaneOf(a[0]);
        } else if (a.size() == 2) {
            plane = PlaneByNormal(key, PointOf(a[0]), VectorOf(a[1]), a[1]);
        } else {
            const Vec e = VectorOf(a[1]);
            const Vec f = VectorOf(a[2]);
            const Vec n{e[1] * f[2] - e[2] * f[1], e[2] * f[0] - e[0] * f[2], e[0] * f[1] - e[1] * f[0]};
            if (ZeroVector(n))
                throw Exception("Векторы " + a[1] + " и " + a[2] + " коллинеарны: плоскость через " + a[0] +
                                " не единственна");
            Say("n = [" + a[1] + "," + a[2] + "] = " + Tuple(n));
            plane = PlaneByNormal(key, PointOf(a[0]), n, "n");
        }
        // The working may have shown a plane with its original coefficients, but the answer is
        // given without a common factor and with a positive leading coefficient.
        plane = Normalized(plane);
        AnswerLine(key + ": ", EquationText(plane.Normal, plane.D), key);
        return;
    }
    case FlatTaskKind::Line: {
        Line line;
        if (a.size() == 1) {
            line = LineOf(a[0]);
        } else {
            const Vec s = VectorOf(a[1]);
            if (ZeroVector(s)) throw Exception("Вектор " + a[1] + " нулевой: прямая не определена");
            // The direction is kept as the user gave it and not shortened, so it appears unchanged
            // in the answer in space. A zero vector has been refused, as it gives no line.
            line = Line{PointOf(a[0]), s, key};
        }
        LineAnswer(key, line);
        return;
    }
    case FlatTaskKind::Distance: {
        const FlatDefinition* first = Definition(a[0]);
        if (first != nullptr || !IsPointName(a[0], 1)) {
            // Between parallel planes (or lines): a point of the first, its distance to the second.
            const bool planes = IsPlaneArgument(a[0]);
            // Both arguments have to be of one kind. A line and a plane are refused even if
            // parallel; the message asks for a point instead.
            if (planes != IsPlaneArgument(a[1]))
                throw Exception("Расстояние между прямой и плоскостью не определено: нужна точка и плоскость");
            Vec point;
            Vec n1;
            Vec n2;
            if (planes) {
                const Plane p = PlaneOf(a[0]);
                n1 = p.Normal;
                n2 = PlaneOf(a[1]).Normal;
                point.assign(3, Value(0));
                // The loop ends at the first usable coefficient. For 3x + 6z - 12 = 0 that is 3,
                // so the point is (4, 0, 0); any other point of the plane would give the same
                // distance once the planes are parallel.
                for (std::size_t i = 0; i < 3; ++i)
                    if (!N::IsZero(p.Normal[i])) {
                        point[i] = -p.D / p.Normal[i];
                        break;
                    }
            } else {
                const Line l = LineOf(a[0]);
                n1 = l.Direction;
                n2 = LineOf(a[1]).Direction;
                point = l.Point;
            }
            Vec c;
            if (n1.size() == 3)
                c = {n1[1] * n2[2] - n1[2] * n2[1], n1[2] * n2[0] - n1[0] * n2[2], n1[0] * n2[1] - n1[1] * n2[0]};
            else
                c = {n1[0] * n2[1] - n1[1] * n2[0]};
            if (!ZeroVector(c))
                throw Exception(std::string(planes ? "Плоскости " : "Прямые ") + a[0] + " и " + a[1] +
                                " не параллельны: расстояние между ними не определено");
            Say("Точка " + std::string(planes ? "плоскости " : "прямой ") + a[0] + ": " + Tuple(point));
            // After the parallel check, the task is reduced to the distance from one point, and
            // runs through the same two methods as a task that names a point.
            const Root d = planes ? Distance(point, PlaneOf(a[1]), key) : DistanceToLine(point, LineOf(a[1]), key);
            AnswerLine(key + " = ", Worker<N>::RootText(d), key);
            return;
        }
        const Vec m = PointOf(a[0]);
        const Root d = IsPlaneArgument(a[1]) ? Distance(m, PlaneOf(a[1]), key) : DistanceToLine(m, LineOf(a[1]), key);
        AnswerLine(key + " = ", Worker<N>::RootText(d), key);
        return;
    }
    case FlatTaskKind::Angle:
        AnswerLine(key + " = ", Angle(a[0], a[1]), key);
        return;
    case FlatTaskKind::Intersection:
        Intersection(a[0], a[1], key);
        return;
    case FlatTaskKind::Projection:
        AnswerLine(key + " = ", Tuple(Projection(PointOf(a[0]), a[0], a[1], key)), key);
        return;
    case FlatTaskKind::Symmetric: {
        const Vec m = PointOf(a[0]);
        const Vec h = Projection(m, a[0], a[1], "проекция(" + a[0] + "," + a[1] + ")");
        Vec s;
        std::string put;
        for (std::size_t i = 0; i < m.size(); ++i) {
            // The foot is the middle between M and its image, so the image is 2H - M. With M = (1,
            // 2, 3) and the foot (1, 2, 0) the result is (1, 2, -3).
            s.push_back(Value(2) * h[i] - m[i]);
            put += (i == 0 ? "" : "; ") + ("2*" + Bracketed(h[i])) + " - " + Bracketed(m[i]);
        }
        Say("H = " + Tuple(h) + ", " + a[0] + "' = 2H - " + a[0] + " = (" + put + ") = " + Tuple(s));
        AnswerLine(key + " = ", Tuple(s), key);
        return;
    }
    case FlatTaskKind::Height: {
        // The second argument decides between a face and a side, so it is examined before the
        // dimension, and each form gets the message that fits it.
        if (IsPointName(a[1], 3)) {
            if (dimension_ != 3) throw Exception("высота(D,ABC) — в пространстве; на плоскости — высота(C,AB)");
            PyramidHeight(a[0], a[1], key);
            return;
        }
        const Line line = HeightLine(a[0], a[1]);
        LineAnswer(key, line);
        // The line of the height and its length are two answers. The length is the distance from
        // the vertex to the side's line, not to a point between the ends of the side.
        const Root h = DistanceToLine(PointOf(a[0]), LineOf(a[1]), "h(" + a[0] + "," + a[1] + ")");
        AnswerLine("h(" + a[0] + "," + a[1] + ") = ", Worker<N>::RootText(h));
        return;
    }
    case FlatTaskKind::Median:
        LineAnswer(key, Median(a[0], a[1]));
        return;
    case FlatTaskKind::Midpoint: {
        std::vector<std::string> names;
        if (!IsPointName(a[0], 2, &names)) throw Exception("середина(AB): нужны две точки, а не «" + a[0] + "»");
        AnswerLine(key + " = ", Tuple(Midpoint(names[0], names[1])), key);
        return;
    }
    case FlatTaskKind::Parallel:
        LineAnswer(key, ParallelLine(a[0], a[1]));
        return;
    case FlatTaskKind::AreParallel:
        Relation(task, true);
        return;
    case FlatTaskKind::Perpendicular:
        Relation(task, false);
        return;
    }
}

namespace {

ExactRational Drawn(const ExactRational& value) {
    return value;
}
// The figures take exact numbers in both modes, so a double has to pass through DrawnCoordinate,
// while the exact overload hands its value on.
ExactRational Drawn(Real value) {
    return DrawnCoordinate(value.V);
}

} // namespace

// The figure of the run, once every task is worked: the entry's points; the
// pyramid of four points in space with its height's foot when a task found
// it, or three points' triangle; in the plane the lines the tasks answered,
// heights and medians dashed. A run without points draws nothing.
template <typename N> void FlatWorker<N>::RecordFigure() {
    // Must run after the tasks, because it reads the foot and lines they left in w_.Figure. Points
    // are looked up through the worker by name and kept in the order of the entry, so an index
    // into points is also an index into entry.Points.
    const Entry& entry = w_.entry_;
    if (entry.Points.empty()) return;
    std::vector<Vec> points;
    for (const PointDefinition& point : entry.Points)
        points.push_back(w_.Point(point.Name));
    const FigureNotes<Value>& notes = w_.Figure;
    std::vector<DrawnSegment> segments;
    // Three points are closed into a triangle by index pairs. With another number of points the
    // list stays empty, which the side test below also relies on.
    if (points.size() == 3) segments = {{0, 1}, {1, 2}, {2, 0}};
    if (dimension_ == 3) {
        std::vector<DrawnSpacePoint> drawn;
        for (std::size_t i = 0; i < points.size(); ++i)
            drawn.push_back({Drawn(points[i][0]), Drawn(points[i][1]), Drawn(points[i][2]), entry.Points[i].Name});
        if (drawn.size() == 4) {
            std::optional<DrawnSpacePoint> foot;
            const std::string face = entry.Points[0].Name + entry.Points[1].Name + entry.Points[2].Name;
            // The first three points are the base and the fourth is the apex. A noted height is
            // used if it fits that arrangement, with the face spelled in the same order: for
            // points A, B, C, D, a height from D onto ABC is marked and one from A onto BCD is
            // not.
            if (!notes.Foot.empty() && notes.Apex == entry.Points[3].Name && notes.Face == face)
                foot = DrawnSpacePoint{Drawn(notes.Foot[0]), Drawn(notes.Foot[1]), Drawn(notes.Foot[2]), "H",
                                       worked::PointMark::Foot};
            w_.Items.emplace_back(PyramidFigure(drawn[0], drawn[1], drawn[2], drawn[3], foot));
            return;
        }
        w_.Items.emplace_back(SpaceFigure(drawn, segments));
        return;
    }
    std::vector<DrawnPlanePoint> drawn;
    for (std::size_t i = 0; i < points.size(); ++i)
        drawn.push_back({Drawn(points[i][0]), Drawn(points[i][1]), entry.Points[i].Name});
    // A side of the triangle is its segment already.
    const auto side = [&entry, &segments](const std::string& label) {
        // Compares the label with both spellings of each side, so that "BA" is recognised as well
        // as "AB" and the full line is not drawn over the segment.
        if (segments.empty()) return false;
        for (const DrawnSegment& s : segments) {
            const std::string& a = entry.Points[static_cast<std::size_t>(s.From)].Name;
            const std::string& b = entry.Points[static_cast<std::size_t>(s.To)].Name;
            if (label == a + b || label == b + a) return true;
        }
        return false;
    };
    std::vector<DrawnLine> lines;
    for (const auto& line : notes.Lines)
        if (!side(line.Name))
            lines.push_back({Drawn(line.A), Drawn(line.B), Drawn(line.C), line.Name,
                             line.Dashed ? worked::StrokeStyle::Dashed : worked::StrokeStyle::Solid});
    w_.Items.emplace_back(PlaneFigure(drawn, segments, lines));
}

// After every member's definition, so that each is instantiated here.
template class FlatWorker<ExactNumbers>;
template class FlatWorker<FloatNumbers>;

// Gives callers that hold a Worker a way in without naming FlatWorker. The entry is reached
// through the worker, so the parameter itself is not read. As the body is in a source file, both
// number modes are instantiated below for other files to link to.
template <typename N> void RecordFigure(const Entry& entry, Worker<N>& worker) {
    static_cast<void>(entry);
    FlatWorker<N>(worker).RecordFigure();
}

template void RecordFigure<ExactNumbers>(const Entry& entry, Worker<ExactNumbers>& worker);
template void RecordFigure<FloatNumbers>(const Entry& entry, Worker<FloatNumbers>& worker);

namespace {

// Builds the task together with the text a user would type for it, such as "высота(D,ABC)". That
// text becomes the answer's name and the key of the working. It must be put together before the
// arguments are moved into the task.
Task MakeFlat(FlatTaskKind kind, const char* name, std::vector<std::string> arguments) {
    Task task;
    task.Kind = TaskKind::Flat;
    task.Flat.Kind = kind;
    task.Flat.Text = std::string(name) + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        task.Flat.Text += (i == 0 ? "" : ",") + arguments[i];
    task.Flat.Text += ")";
    task.Flat.Arguments = std::move(arguments);
    return task;
}

} // namespace

// Needs at least four points, the fourth taken as the apex over the first three. The tasks are
// appended after those already in the list. They ask for the base plane, one base edge, the height
// and the angle between the edge from the first point to the apex and the base.
void AppendFlatPyramidTasks(const Entry& entry, std::vector<Task>& tasks) {
    const std::string& a = entry.Points[0].Name;
    const std::string& b = entry.Points[1].Name;
    const std::string& c = entry.Points[2].Name;
    const std::string& d = entry.Points[3].Name;
    tasks.push_back(MakeFlat(FlatTaskKind::Plane, "плоскость", {a + b + c}));
    tasks.push_back(MakeFlat(FlatTaskKind::Line, "прямая", {a + b}));
    tasks.push_back(MakeFlat(FlatTaskKind::Height, "высота", {d, a + b + c}));
    tasks.push_back(MakeFlat(FlatTaskKind::Angle, "угол", {a + d, a + b + c}));
}

std::vector<Task> FlatTriangleTasks(const Entry& entry) {
    const std::string& a = entry.Points[0].Name;
    const std::string& b = entry.Points[1].Name;
    const std::string& c = entry.Points[2].Name;
    // These texts are arguments of the intersection task, which LineOf reads back as nested tasks.
    // They are spelled like the separate height and median tasks listed before it, so the helpers
    // meet the same keys again.
    const std::string height = "высота(" + c + "," + a + b + ")";
    const std::string median = "медиана(" + a + "," + b + c + ")";
    std::vector<Task> tasks{MakeFlat(FlatTaskKind::Line, "прямая", {a + b}),
                            MakeFlat(FlatTaskKind::Line, "прямая", {b + c}),
                            MakeFlat(FlatTaskKind::Line, "прямая", {a + c}),
                            MakeFlat(FlatTaskKind::Height, "высота", {c, a + b}),
                            MakeFlat(FlatTaskKind::Median, "медиана", {a, b + c}),
                            MakeFlat(FlatTaskKind::Intersection, "пересечение", {height, median}),
                            MakeFlat(FlatTaskKind::Parallel, "параллельная", {c, a + b})};
    // The last two tasks are not flat ones, so they fill the fields of Task itself. The angle is
    // the one at the first point, between the vectors to the second and the third.
    Task angle;
    angle.Kind = TaskKind::Angle;
    angle.Vectors = {PointPair(a, b), PointPair(a, c)};
    tasks.push_back(angle);
    Task area;
    area.Kind = TaskKind::TriangleArea;
    area.Points = {a, b, c};
    tasks.push_back(area);
    return tasks;
}

} // namespace tavrix::geometry
