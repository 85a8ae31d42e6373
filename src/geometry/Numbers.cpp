// The two arithmetics' values, roots and angles, and how each writes them.
#include "geometry/Numbers.h"

#include <cmath>
#include <cstdint>

#include "Parsing/Functions.h"
#include "Parsing/GeneralFormat.h"
#include "matrix/Printers.h"
#include "matrix/Readers.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "platform/ExtendedMath.h"
#include "platform/Locale.h"

namespace tavrix::geometry {

using boost::multiprecision::cpp_int;

Real Real::operator+(Real other) const {
    return RoundToDouble(ExtAdd(V, other.V));
}
Real Real::operator-(Real other) const {
    return RoundToDouble(ExtSub(V, other.V));
}
Real Real::operator*(Real other) const {
    return RoundToDouble(ExtMul(V, other.V));
}
Real Real::operator/(Real other) const {
    return RoundToDouble(ExtDiv(V, other.V));
}

namespace {

const char* const NoSingleRoot = "Ответ не выражается одним корнем: выберите режим «Числа»";

// q·√d, or q for d = 1.
Surd Pure(const ExactRational& q, int d) {
    return d == 1 ? Surd(q) : Surd::Make(0, q, d);
}

// Whether a value is q·√d (or rational): its rational part is zero.
bool IsPure(const Surd& v) {
    return v.IsRational() || v.Rational().is_zero();
}

// The square of a pure value, and floor(|value|·2^bits) exactly.
ExactRational PureSquare(const Surd& v) {
    if (v.IsRational()) return v.Rational() * v.Rational();
    return v.Coefficient() * v.Coefficient() * ExactRational(v.Radicand());
}
cpp_int ScaledMagnitude(const Surd& v, int bits) {
    // floor(√(x²·4^b)) = floor(√(floor(x²·4^b))).
    const ExactRational square = PureSquare(v);
    return boost::multiprecision::sqrt(cpp_int((numerator(square) << (2 * bits)) / denominator(square)));
}

// The angle of a definition in degrees, exact: 60° or 180·k/n for kπ/n.
ExactRational DegreesOf(const AngleDefinition& angle) {
    ExactRational degrees = RationalEntry(angle.Value);
    if (!angle.Degrees) {
        degrees *= 180;
        if (!angle.Denominator.empty()) {
            const ExactRational denominator = RationalEntry(angle.Denominator);
            if (denominator.is_zero()) throw Exception("Не понимаю угол «" + angle.Source + "»: деление на ноль");
            degrees /= denominator;
        }
    }
    if (degrees.sign() < 0 || degrees > 180)
        throw Exception("Угол между векторами — от 0 до π, а задан «" + angle.Source + "»");
    return degrees;
}

// The cosine (or, with `sine`, the sine) of the angles whose values are exact.
Surd TableValue(const AngleDefinition& angle, bool sine) {
    const ExactRational degrees = DegreesOf(angle);
    const ExactRational half(1, 2);
    struct Row {
        int Degrees;
        int Radicand; // of the cosine's root, 1 for a rational
        ExactRational Cosine;
    };
    const Row table[] = {{0, 1, 1},       {30, 3, half},   {45, 2, half},   {60, 1, half}, {90, 1, 0},
                         {120, 1, -half}, {135, 2, -half}, {150, 3, -half}, {180, 1, -1}};
    for (const Row& row : table) {
        if (degrees != row.Degrees) continue;
        if (!sine) return Pure(row.Cosine, row.Radicand);
        // sin φ = cos(90° - φ), and the sine is never negative on 0..180°.
        const int mirrored = row.Degrees <= 90 ? 90 - row.Degrees : row.Degrees - 90;
        for (const Row& other : table)
            if (other.Degrees == mirrored) return Pure(other.Cosine, other.Radicand);
    }
    throw Exception("Косинус угла «" + angle.Source +
                    "» не выражается точно: задайте угол из 0, π/6, π/4, π/3, π/2, 2π/3, 3π/4, 5π/6, π или "
                    "выберите режим «Числа»");
}

// The angle atan2(s, c) in degrees, for s ≥ 0 and c ≠ 0 given as Extended values.
Extended DegreesFromSineCosine(Extended s, Extended c) {
    Extended angle = ExtArcTan(ExtDiv(s, Abs(c)));
    if (c < 0) angle = ExtSub(Pi, angle);
    return ExtDiv(ExtMul(angle, 180), Pi);
}

} // namespace

ExactNumbers::Root ExactNumbers::Add(const Root& a, const Root& b) {
    if (!a.IsRational() && !b.IsRational() && a.Radicand() != b.Radicand()) throw Exception(NoSingleRoot);
    return a + b;
}

ExactNumbers::Root ExactNumbers::Product(const Root& a, const Root& b) {
    const bool fits = a.IsRational() || b.IsRational() || (IsPure(a) && IsPure(b)) || a.Radicand() == b.Radicand();
    if (!fits) throw Exception(NoSingleRoot);
    return a * b;
}

ExactNumbers::Root ExactNumbers::Quotient(const Root& a, const Root& b) {
    const bool fits = b.IsRational() || (IsPure(a) && IsPure(b)) || a.Radicand() == b.Radicand();
    if (!fits) throw Exception(NoSingleRoot);
    return a / b;
}

std::string ExactNumbers::Approximation(const Root& r) {
    return r.IsRational() ? std::string() : r.Approximate(4, DecimalSeparator);
}

void ExactNumbers::AppendRootValue(std::string& out, const Root& r) {
    AppendSurd(out, r);
    if (r.IsRational()) return;
    out += " ≈ ";
    out += r.Approximate(4, DecimalSeparator);
}

// The angle of cosine c = q·√d. The seven table cosines give their exact
// angles. Otherwise the angle is atan(s/|c|) (π minus it for c < 0) with
// s = √(1 - c²): both are taken exactly as floor(x·2^62), an error below 2^-62
// each, so the angle is within 2^-60 radians of the true one, and its degrees
// are rounded to 2 decimals; only a value within that of a midpoint between
// two hundredths could round the other way.
worked::Expr ExactNumbers::Angle(const Root& c) {
    if (!IsPure(c)) throw Exception(NoSingleRoot);
    const ExactRational& q = c.IsRational() ? c.Rational() : c.Coefficient();
    const ExactRational half(1, 2);
    // kπ/n, with k = 0 for the angle 0 and n = 1 for π.
    int k = -1;
    int n = 1;
    if (c.IsRational()) {
        if (q == 1) k = 0;
        if (q == half) k = 1, n = 3;
        if (q.is_zero()) k = 1, n = 2;
        if (q == -half) k = 2, n = 3;
        if (q == -1) k = 1;
    } else if (c.Radicand() == 2 || c.Radicand() == 3) {
        const bool two = c.Radicand() == 2;
        if (q == half) k = 1, n = two ? 4 : 6;
        if (q == -half) k = two ? 3 : 5, n = two ? 4 : 6;
    }
    if (k == 0) return worked::Int(0);
    if (k > 0) {
        worked::Expr pi = worked::Named("π");
        if (k > 1) pi = worked::Product({worked::Int(k), std::move(pi)});
        return n == 1 ? pi : worked::Quotient(std::move(pi), worked::Int(n));
    }
    constexpr int Bits = 62;
    const ExactRational rest = 1 - PureSquare(c);
    const cpp_int sine = boost::multiprecision::sqrt((numerator(rest) << (2 * Bits)) / denominator(rest));
    const cpp_int cosine = ScaledMagnitude(c, Bits);
    const Extended s = static_cast<Extended>(static_cast<std::int64_t>(sine));
    Extended cs = static_cast<Extended>(static_cast<std::int64_t>(cosine));
    if (c.Sign() < 0) cs = -cs;
    const std::int64_t hundredths = ExtRound(ExtMul(DegreesFromSineCosine(s, cs), 100));
    std::string degrees = IntToStr(hundredths / 100);
    degrees += DecimalSeparator;
    const std::int64_t fraction = hundredths % 100;
    degrees += static_cast<char>('0' + fraction / 10);
    degrees += static_cast<char>('0' + fraction % 10);
    return worked::Chain(worked::Tuple({worked::Num(worked::Number::Exact(c))}, worked::ListKind::Arguments, "arccos"))
        .Is(worked::Relation::Approx,
            worked::Degrees(worked::Num(worked::Number::Decimal(degrees, static_cast<double>(hundredths) / 100))));
}

namespace {

void AppendAngleText(std::string& out, const worked::Expr& angle) {
    worked::TextStyle style;
    style.CloseNumberFactors = true; // 2π/3
    worked::AppendExprText(out, angle, style);
}

} // namespace

void ExactNumbers::AppendAngle(std::string& out, const Root& c) {
    AppendAngleText(out, Angle(c));
}
void FloatNumbers::AppendAngle(std::string& out, Real c) {
    AppendAngleText(out, Angle(c));
}

ExactNumbers::Root ExactNumbers::CosineOf(const AngleDefinition& angle) {
    return TableValue(angle, false);
}
ExactNumbers::Root ExactNumbers::SineOf(const AngleDefinition& angle) {
    return TableValue(angle, true);
}

FloatNumbers::Value FloatNumbers::Read(std::string_view text) {
    return NumberEntry(text);
}

bool FloatNumbers::IsNegligible(Real v, Real scale) {
    return std::fabs(v.V) <= 1E-12 * std::fabs(scale.V);
}

// The square root of the Double, correctly rounded in extended precision, then to a Double.
FloatNumbers::Root FloatNumbers::Sqrt(Real v) {
    return RoundToDouble(ExtSqrt(static_cast<Extended>(v.V)));
}

void FloatNumbers::AppendCell(std::string& out, Real v) {
    AppendBlockNumber(out, v.V);
}

worked::Number FloatNumbers::Leaf(Real v) {
    std::string printed;
    Append(printed, v);
    return worked::Number::Decimal(printed, v.V);
}

worked::Number FloatNumbers::CellLeaf(Real v) {
    std::string printed;
    AppendCell(printed, v);
    return worked::Number::Decimal(printed, v.V);
}

void FloatNumbers::Append(std::string& out, Real v) {
    out += FormatGeneral(v.V == 0 ? 0.0 : v.V, AnswerDigits);
}

// atan(s/|c|) with s = √(1 - c²) in extended precision (π/2 for c = 0), to
// degrees, rounded to a Double: within a few units in the last place of a
// Double except for |c| within rounding of 1, where the angle's own
// sensitivity to c dominates.
worked::Expr FloatNumbers::Angle(Real c) {
    Extended x = static_cast<Extended>(c.V);
    if (x > 1) x = 1;
    if (x < -1) x = -1;
    Extended degrees = 90;
    if (x != 0) degrees = DegreesFromSineCosine(ExtSqrt(ExtSub(1, ExtMul(x, x))), x);
    return worked::Degrees(worked::Num(Leaf(RoundToDouble(degrees))));
}

namespace {

Extended RadiansOf(const AngleDefinition& angle) {
    const Extended value = static_cast<Extended>(NumberEntry(angle.Value));
    Extended radians = angle.Degrees ? ExtDiv(ExtMul(value, Pi), 180) : ExtMul(value, Pi);
    if (!angle.Degrees && !angle.Denominator.empty())
        radians = ExtDiv(radians, static_cast<Extended>(NumberEntry(angle.Denominator)));
    if (radians < 0 || radians > ExtMul(Pi, 1.0000000001))
        throw Exception("Угол между векторами — от 0 до π, а задан «" + angle.Source + "»");
    return radians;
}

} // namespace

FloatNumbers::Root FloatNumbers::CosineOf(const AngleDefinition& angle) {
    return RoundToDouble(ExtCos(RadiansOf(angle)));
}
FloatNumbers::Root FloatNumbers::SineOf(const AngleDefinition& angle) {
    return RoundToDouble(ExtSin(RadiansOf(angle)));
}

} // namespace tavrix::geometry
