// Sturm sequences, bisection at rationals and the exact rounding of their ends.
#include "eigen/RealRoots.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/Exceptions.h"

namespace tavrix::eigen {

namespace {

using boost::multiprecision::cpp_int;

// The sign of p(n/d) from the integers d^deg·L·p(n/d), L the common denominator
// of p's coefficients: integer products only, none of the rationals' gcds.
int SignAt(const Polynomial& p, const ExactRational& x) {
    if (p.IsZero()) return 0;
    cpp_int common = 1;
    for (const ExactRational& c : p.Coefficients())
        if (denominator(c) != 1) common = boost::multiprecision::lcm(common, denominator(c));
    const cpp_int& n = numerator(x);
    const cpp_int& d = denominator(x);
    // Horner's scheme with each lower coefficient multiplied by the matching power of d. For x² -
    // 1/2 at 2/3 the value goes 2, 4, then 4·2 - 9 = -1, which is 18 times the true -1/18. The
    // factor is positive, so the sign is right.
    cpp_int value = numerator(p.Leading()) * (common / denominator(p.Leading()));
    cpp_int power = 1;
    for (int k = p.Degree() - 1; k >= 0; --k) {
        power *= d;
        const ExactRational& c = p.Coefficients()[static_cast<std::size_t>(k)];
        value = value * n + numerator(c) * (common / denominator(c)) * power;
    }
    return value.sign();
}

std::vector<Polynomial> SturmSequence(const Polynomial& p) {
    std::vector<Polynomial> sequence{p, p.Derivative()};
    while (sequence.back().Degree() > 0) {
        Polynomial q, r;
        sequence[sequence.size() - 2].Divide(sequence.back(), q, r);
        // A zero remainder means that the last member divides the one before it, a repeated root
        // of p; it is not stored, since the next division would be by zero.
        if (r.IsZero()) break;
        // The negated remainder is what makes the variations count roots: by Sturm's theorem they
        // drop by one at each distinct real root as x grows.
        sequence.push_back(r * ExactRational(-1));
    }
    return sequence;
}

int SignVariations(const std::vector<Polynomial>& sequence, const ExactRational& x) {
    int variations = 0;
    int last = 0;
    for (const Polynomial& q : sequence) {
        const int sign = SignAt(q, x);
        // Zeros are skipped, not counted as a sign: +, 0, - is one variation. This also places a
        // root that falls on an end point in the interval to its left.
        if (sign == 0) continue;
        if (last != 0 && sign != last) ++variations;
        last = sign;
    }
    return variations;
}

// Cauchy's bound: every root has |r| < 1 + max |a_k / a_n|.
ExactRational RootBound(const Polynomial& p) {
    ExactRational largest = 0;
    for (int k = 0; k < p.Degree(); ++k) {
        const ExactRational ratio = abs(p.At(k) / p.Leading());
        if (ratio > largest) largest = ratio;
    }
    // The bound is strict, so neither end of the starting interval is a root: for x² - 3x + 2 it
    // is 3 + 1 = 4.
    return largest + 1;
}

// The difference of variations counts the roots in the half-open interval (low, high]. For x² - 3x
// + 2 on (-4, 4] the halving passes 0, 2 and 1 and ends with (0, 1] and (1, 2], both roots being
// right ends. The left half goes first, which gives the roots in increasing order.
void Isolate(const std::vector<Polynomial>& sturm, ExactRational low, int lowVariations, ExactRational high,
             int highVariations, std::vector<RootInterval>& roots) {
    const int count = lowVariations - highVariations;
    if (count == 0) return;
    if (count == 1) {
        roots.push_back({std::move(low), std::move(high)});
        return;
    }
    ExactRational middle = (low + high) / 2;
    const int middleVariations = SignVariations(sturm, middle);
    Isolate(sturm, low, lowVariations, middle, middleVariations, roots);
    Isolate(sturm, middle, middleVariations, high, highVariations, roots);
}

cpp_int Pow10(int k) {
    return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(k));
}

cpp_int RoundedScaled(const ExactRational& x, int decimals) {
    // Half is added to the magnitude before the integer division, so ties round away from zero:
    // 2.345 at two decimals is 234.5 + 0.5 = 235. The sign is lost here and AppendRounded restores
    // it.
    const ExactRational scaled = abs(x) * ExactRational(Pow10(decimals)) + ExactRational(1, 2);
    return numerator(scaled) / denominator(scaled);
}

std::string IntegerText(const cpp_int& value) {
    std::string text;
    AppendRational(text, ExactRational(value));
    return text;
}

} // namespace

std::vector<RootInterval> IsolateRealRoots(const Polynomial& p) {
    const std::vector<Polynomial> sturm = SturmSequence(p);
    const ExactRational bound = RootBound(p);
    std::vector<RootInterval> roots;
    Isolate(sturm, -bound, SignVariations(sturm, -bound), bound, SignVariations(sturm, bound), roots);
    return roots;
}

void Narrow(const Polynomial& p, RootInterval& root, const ExactRational& width) {
    if (root.Exact()) return;
    // Isolation yields intervals closed on the right, so High may be the root itself. Low may be
    // the neighbouring root, as in (1, 2] above, which is why the sign near Low is derived from
    // High's. This needs p square-free: at a double root the sign would not change.
    if (SignAt(p, root.High) == 0) {
        root.Low = root.High;
        return;
    }
    // One simple root lies strictly inside, so just right of Low the sign is the opposite of High's.
    int lowSign = -SignAt(p, root.High);
    while (root.High - root.Low > width) {
        ExactRational middle = (root.Low + root.High) / 2;
        const int sign = SignAt(p, middle);
        if (sign == 0) {
            root.Low = middle;
            root.High = std::move(middle);
            return;
        }
        if (sign == lowSign) {
            root.Low = std::move(middle);
            lowSign = sign;
        } else {
            root.High = std::move(middle);
        }
    }
}

void AppendRounded(std::string& out, const ExactRational& x, int decimals, char separator) {
    const cpp_int rounded = RoundedScaled(x, decimals);
    const cpp_int scale = Pow10(decimals);
    // A negative value that rounds to zero gets no minus: -0.004 at two decimals is written as
    // 0.00.
    if (x.sign() < 0 && rounded != 0) out += '-';
    out += IntegerText(rounded / scale);
    if (decimals == 0) return;
    out += separator;
    std::string fraction = IntegerText(rounded % scale);
    // The remainder loses its leading zeros as an integer: 3.05 is held as 305, which splits into
    // 3 and 5, and the 5 needs one zero in front.
    out.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    out += fraction;
}

std::string RoundedRoot(const Polynomial& p, RootInterval root, int decimals, char separator) {
    const ExactRational step = ExactRational(1) / ExactRational(Pow10(decimals + 2));
    for (;;) {
        std::string low, high;
        AppendRounded(low, root.Low, decimals, separator);
        AppendRounded(high, root.High, decimals, separator);
        // Rounding is monotone, so when both ends give the same text the root between them does
        // too.
        if (low == high) return low;
        const ExactRational before = root.High - root.Low;
        // Each round narrows to a 1024th of the current width or to the step, whichever is less,
        // so the interval keeps shrinking. An irrational root never lies on a rounding boundary,
        // so its ends come to agree.
        Narrow(p, root, before / 1024 < step ? before / 1024 : step);
    }
}

ExactRational SimplestBetween(const ExactRational& low, const ExactRational& high) {
    // Continued fractions: the integer part if one lies within, else 1/(the
    // simplest between the reciprocals of the fractional parts).
    if (low.sign() < 0 && high.sign() > 0) return 0;
    // An interval without positive numbers is mirrored, with its ends exchanged, so the steps
    // below see only non-negative ends.
    if (high.sign() <= 0) return -SimplestBetween(-high, -low);
    cpp_int floorLow = numerator(low) / denominator(low);
    if (ExactRational(floorLow) == low) return low;
    if (ExactRational(floorLow + 1) <= high) return ExactRational(floorLow + 1);
    const ExactRational fraction = ExactRational(floorLow);
    // Low is not an integer and High lies below the next one, so both fractional parts are
    // positive; their reciprocals change order. Between 3/10 and 2/5 this asks for the simplest
    // between 5/2 and 10/3, which is 3, and returns 1/3.
    return fraction + ExactRational(1) / SimplestBetween(1 / (high - fraction), 1 / (low - fraction));
}

Polynomial SquareFree(const Polynomial& p) {
    const Polynomial g = Gcd(p, p.Derivative());
    Polynomial q, r;
    // The gcd with the derivative holds each root one time fewer than p does, so the quotient has
    // each once: (x - 1)²(x - 2) becomes (x - 1)(x - 2). p must not be zero, or Divide throws.
    p.Divide(g, q, r);
    return Monic(q);
}

std::vector<ExactRational> RationalRoots(const Polynomial& p) {
    std::vector<ExactRational> roots;
    if (p.Degree() < 1) return roots;
    const Polynomial squareFree = SquareFree(p);
    // Over the common denominator the coefficients are integers; a rational
    // root n/d then has d dividing the leading one, and two rationals with
    // denominators at most D differ by at least 1/D².
    cpp_int common = 1;
    for (const ExactRational& c : squareFree.Coefficients())
        common = boost::multiprecision::lcm(common, denominator(c));
    const cpp_int leading = abs(numerator(squareFree.Leading() * ExactRational(common)));
    // Half of the least distance 1/D², so the interval holds at most one fraction with a
    // denominator up to D. A rational root there must be the simplest fraction.
    const ExactRational width = ExactRational(1) / ExactRational(2 * leading * leading);
    for (RootInterval root : IsolateRealRoots(squareFree)) {
        Narrow(squareFree, root, width);
        const ExactRational candidate = root.Exact() ? root.Low : SimplestBetween(root.Low, root.High);
        // An irrational root also yields a candidate, and only this exact evaluation tells the two
        // apart. Roots come out in increasing order, each once whatever its multiplicity.
        if (squareFree.Evaluate(candidate).is_zero()) roots.push_back(candidate);
    }
    return roots;
}

ExactRational SquareRootBelow(const ExactRational& x, const ExactRational& width) {
    // Below 1 the square root exceeds x, so the upper end is at least 1. The loop keeps low² ≤ x,
    // so for x ≥ 0 the result never exceeds the root and is within width of it.
    ExactRational low = 0, high = x > 1 ? x : ExactRational(1);
    while (high - low > width) {
        const ExactRational middle = (low + high) / 2;
        if (middle * middle <= x)
            low = middle;
        else
            high = middle;
    }
    return low;
}

double NearestDouble(const ExactRational& x) {
    // Zero has no highest set bit, so msb could not be taken of it.
    if (x.is_zero()) return 0;
    const bool negative = x.sign() < 0;
    const cpp_int n = abs(numerator(x));
    const cpp_int& d = denominator(x);
    // A quotient of 55 to 56 bits, then rounded to 53 with the rest as sticky bit.
    const long long shift = 55 - (static_cast<long long>(msb(n)) - static_cast<long long>(msb(d)));
    cpp_int q, rest;
    if (shift >= 0)
        divide_qr(cpp_int(n << static_cast<unsigned>(shift)), d, q, rest);
    else
        divide_qr(n, cpp_int(d << static_cast<unsigned>(-shift)), q, rest);
    // The quotient's top bit is 54 or 55, so two or three bits are dropped. For 1/3 the shift is
    // 56, the top bit 54 and extra 2.
    const unsigned extra = static_cast<unsigned>(msb(q)) - 52;
    const cpp_int dropped = q & ((cpp_int(1) << extra) - 1);
    q >>= extra;
    const cpp_int half = cpp_int(1) << (extra - 1);
    // Ties go to the even neighbour, but a non-zero division remainder puts the value above the
    // tie and rounds it up. A carry to 2^53 is still exact as a Double.
    if (dropped > half || (dropped == half && (rest != 0 || (q & 1) != 0))) q += 1;
    const double value = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(q)),
                                    static_cast<int>(extra) - static_cast<int>(shift));
    // Beyond the Double range: the platform's overflow, as every number-mode result meets it.
    if (std::isinf(value)) RaiseFloatOverflow();
    return negative ? -value : value;
}

} // namespace tavrix::eigen
