// The numbers and names that the working of lines and planes shares.
#include "geometry/FlatCommon.h"

#include <cmath>

#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "platform/Locale.h"

namespace tavrix::geometry::flat {

using boost::multiprecision::cpp_int;

// The factor f for which c/f has integer entries without a common factor, the
// first non-zero one positive (1 when all are zero).
ExactRational CommonFactor(const std::vector<ExactRational>& c) {
    cpp_int l = 1;
    for (const ExactRational& q : c)
        l = boost::multiprecision::lcm(l, cpp_int(denominator(q)));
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

namespace {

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
    return static_cast<std::int64_t>(x < 0 ? x - 0.5 : x + 0.5);
}

} // namespace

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
    for (int k = 0; k <= 6; ++k, scale *= 10) {
        std::int64_t g = 0;
        bool integral = true;
        for (const Real& r : c) {
            const double x = (r * Real(scale)).V;
            const double magnitude = x < 0 ? -x : x;
            const std::int64_t n = magnitude < 1e9 ? Nearest(magnitude) : -1;
            if (n < 0 || (magnitude - static_cast<double>(n) > 1e-6 || static_cast<double>(n) - magnitude > 1e-6)) {
                integral = false;
                break;
            }
            g = Gcd(n, g);
        }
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
Real Snapped(Real value) {
    const double magnitude = value.V < 0 ? -value.V : value.V;
    if (!(magnitude < 1e15)) return value;
    const double n = static_cast<double>(Nearest(value.V));
    const double off = value.V > n ? value.V - n : n - value.V;
    return off <= 1e-12 * (magnitude > 1 ? magnitude : 1) ? Real(n) : value;
}

// The angle of sine `s` (0 ≤ s ≤ 1) through the arccos of the same number:
// arcsin s = 90° - arccos s, and 90° is exact in hundredths, so the rounding
// of the one gives the rounding of the other; the exact angles swap as
// π/2 - φ does (0 and π/2, π/3 and π/6, π/4 itself).
worked::Expr Arcsine(const Surd& s) {
    worked::Expr cosine = ExactNumbers::Angle(s);
    if (cosine.Kind != worked::Shape::Chain) {
        // 0, π/n: n of the complement, 2 for 0 and 0 for π/2.
        int n = 2;
        if (cosine.Kind == worked::Shape::Quotient) n = cosine.Part(1).Value.Num[0] - '0';
        if (n == 2 && cosine.Kind == worked::Shape::Quotient) return worked::Int(0);
        const int complement = n == 2 ? 2 : n == 3 ? 6 : n == 6 ? 3 : 4;
        return worked::Quotient(worked::Named("π"), worked::Int(complement));
    }
    const worked::Number& degrees = cosine.Part(1).Part(0).Value;
    // The degrees are already rounded to hundredths: their double is within an
    // ulp of a whole number of hundredths, which rounding to nearest recovers.
    const auto hundredths = static_cast<std::int64_t>(std::llround(degrees.Approx * 100));
    const std::int64_t rest = 9000 - hundredths;
    std::string text = IntToStr(rest / 100);
    text += DecimalSeparator;
    text += static_cast<char>('0' + rest % 100 / 10);
    text += static_cast<char>('0' + rest % 10);
    return worked::Chain(worked::Tuple({worked::Num(worked::Number::Exact(s))}, worked::ListKind::Arguments, "arcsin"))
        .Is(worked::Relation::Approx,
            worked::Degrees(worked::Num(worked::Number::Decimal(text, static_cast<double>(rest) / 100))));
}
worked::Expr Arcsine(Real s) {
    return FloatNumbers::Angle(FloatNumbers::Sqrt(Real(1) - s * s));
}

bool IsPointName(const std::string& text, std::size_t count, std::vector<std::string>* names) {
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

} // namespace tavrix::geometry::flat
