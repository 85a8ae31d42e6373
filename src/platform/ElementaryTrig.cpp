// sin x, cos x and arctan x correctly rounded to the 64-bit significand, in integer
// fixed point.
#include <array>
#include <utility>

#include "platform/Elementary.h"
#include "platform/ElementaryTables.h"
#include "platform/ExtendedMath.h"

namespace tavrix {

namespace elementary {

namespace {

using fixed::Fixed;
using fixed::Float;

constexpr std::uint64_t Top = std::uint64_t{1} << 63;

// pi/2 rounded to Extended, the value of arctan x from |x| = 2^66 on.
constexpr std::uint64_t HalfPiSignificand = 0xC90FDAA22168C235u;

// The value Significand 2^(Exponent - 63) with its top bit at the top of N words,
// so that its value as Fixed is |x| / 2^(Exponent + 1).
template <int N> constexpr Fixed<N> AtTop(std::uint64_t significand) {
    return fixed::FromWord<N>(significand, 64 * N - 64);
}

// x (1 -+ z F(z)) for a relative form: x = sig 2^exp, F a series value, the product
// formed at half scale and normalised. Used where the result may be tiny.
template <int N> Float<N> TimesOneMinus(const Fixed<N>& sig, int exp, const Fixed<N>& zf, std::uint64_t err) {
    Fixed<N> halfP;
    halfP.W[N - 1] = Top;
    halfP = fixed::Sub(halfP, fixed::ShiftRight(zf, 1));
    return fixed::Normalize(fixed::Mul(sig, halfP), exp + 1, err);
}

// arctan x.
//
// Method. arctan is odd: x >= 0 below. From |x| < 2^-33 on, arctan x rounds to x
// (its relative distance from x, below x^2/3 < 2^-66, is under half the spacing
// below x); from 2^66 on it rounds to pi/2's Extended (pi/2 lies 0.268 ulps of
// 2^-63 above the midpoint below that value, and pi/2 - arctan x < 1/x <= 2^-66 =
// 0.125 ulps). Below 2^-8: arctan x = x (1 - z H(z)), z = x^2, H(z) = 1/3 - z/5 +
// ... -+ z^(K-1)/(2K+1), a relative form. Otherwise, with c = j/128 near x (for
// x <= 1, j = round(128 x)) or near 1/x (x > 1, j = round(128/x) from a 31-bit
// reciprocal):
//   x <= 1: arctan x = arctan c + arctan t,         t = (x - c) / (1 + x c),
//   x > 1:  arctan x = pi/2 - arctan c - arctan t,  t = (1 - c x) / (x + c),
// numerators and denominators exact integers of at most 79 bits in one unit, so t
// is one division (FixedPoint.h's Div, at most 4 ulps below), |t| < 2^-7.99, and
// arctan |t| = |t| - |t| z H(z), z = t^2; everything at half scale, for pi/2 > 1.
//
// Error of the table form, in ulps of 2^(-64N), with FixedPoint.h's bounds: |t| < 4;
// z < 1 + 8|t| < 1.07; H < 2.02 + 1.01 x 1.07 < 3.1; z H < 1 + 3.1 z + 1.07 H < 1.4;
// w = |t| z H < 1 + 1.4|t| + 4 z H < 1.1; arctan |t| < 5.1, halved and truncated
// < 3.55; the halved table value and pi/4 < 1 each: < 5.6. H's tail in w is below
// |t| z^(K+1) / (2K+3): N = 2, K = 6: 2^-7.99 x 2^-111.86 / 15 < 2^-123.7, 20 ulps;
// N = 4, K = 15: below 1 ulp. Bounds 26 and 7; normalising multiplies them by at
// most 2^9, the value being at least arctan(2^-8) / 2.
// Error of the relative form: z (formed from x's bits and shifted) < 2; H < 4.04;
// z H < 1 + 4.04 z + 2 H < 1.67; halved < 1.84; the product < 2.84; H's tail in
// z H is below z^(K+1) / (2K+3) (z < 2^-16): N = 2: 2^-112 / 15 < 2^12.1 ulps,
// halved < 2200; N = 4: below 1. Bounds 2203 and 4, times at most 4 when normalised.
template <int N> constexpr int ArcTanTerms = N == 2 ? 6 : 15;
template <int N> constexpr auto ArcTanCoefficients = fixed::Reciprocals<N, ArcTanTerms<N>>(3, 2);
template <int N> constexpr std::uint64_t ArcTanTableError = N == 2 ? 26 : 7;
template <int N> constexpr std::uint64_t ArcTanSmallError = N == 2 ? 2203 : 4;

// A 128-bit integer as two words, high first.
struct Pair {
    std::uint64_t High;
    std::uint64_t Low;
};

constexpr Pair Shifted(std::uint64_t value, int shift) { // value 2^shift, 0 <= shift < 128, fits
    if (shift == 0) return {0, value};
    if (shift >= 64) return {value << (shift - 64), 0};
    return {value >> (64 - shift), value << shift};
}

constexpr Pair Plus(Pair a, Pair b) {
    const std::uint64_t low = a.Low + b.Low;
    return {a.High + b.High + static_cast<std::uint64_t>(low < a.Low), low};
}

// |a - b| and whether a < b.
constexpr Pair Distance(Pair a, Pair b, bool& negative) {
    negative = a.High < b.High || (a.High == b.High && a.Low < b.Low);
    if (negative) std::swap(a, b);
    return {a.High - b.High - static_cast<std::uint64_t>(a.Low < b.Low), a.Low - b.Low};
}

template <int N> TAVRIX_ALWAYS_INLINE bool ArcTanKernel(const ExtendedParts& x, Extended& result) {
    const int e = x.Exponent;
    const std::uint64_t m = x.Significand;
    if (e <= -9) {
        const Fixed<N> sig = AtTop<N>(m); // x = sig 2^(e+1)
        const Fixed<N> z = fixed::ShiftRight(fixed::Mul(sig, sig), -2 * e - 2);
        const Fixed<N> h = fixed::Horner(ArcTanCoefficients<N>, z, true);
        return Deliver(x.Negative, TimesOneMinus(sig, e + 1, fixed::Mul(z, h), ArcTanSmallError<N>), result);
    }
    // In the unit 2^(e-70): x = m 2^7, c = j 2^(63-e), 1 = 2^(70-e).
    const bool above = e > 0 || (e == 0 && m != Top); // |x| > 1
    std::uint64_t j;
    if (above) {
        const std::uint64_t r0 = Top / ((m >> 32) + 1); // 2^95 / m, 31 bits, rounded down
        j = 24 + e >= 64 ? 0 : ((r0 >> (24 + e)) + 1) >> 1;
    } else {
        j = ((m >> (55 - e)) + 1) >> 1; // round(x 128)
    }
    const Pair xScaled = Shifted(m, 7);
    const Pair cScaled = j == 0 ? Pair{0, 0} : Shifted(j, 63 - e); // j > 0: e <= 7
    const Pair one = Shifted(1, 70 - e);
    const fixed::Wide mj = fixed::MultiplyWide(m, j);
    const Pair product{mj.High, mj.Low};
    bool tNegative = false;
    Pair numerator, denominator;
    if (above) {
        numerator = Distance(one, product, tNegative); // 1 - c x
        denominator = Plus(xScaled, cScaled);          // x + c
    } else {
        numerator = Distance(xScaled, cScaled, tNegative); // x - c
        denominator = Plus(one, product);                  // 1 + x c
    }
    Fixed<N> a, b;
    a.W[0] = numerator.Low;
    a.W[1] = numerator.High;
    b.W[0] = denominator.Low;
    b.W[1] = denominator.High;
    const int shift = fixed::LeadingZeros(b);
    const Fixed<N> t = fixed::Div(fixed::ShiftLeft(a, shift), fixed::ShiftLeft(b, shift));
    const Fixed<N> z = fixed::Mul(t, t);
    const Fixed<N> h = fixed::Horner(ArcTanCoefficients<N>, z, true);
    const Fixed<N> halfArcTanT = fixed::ShiftRight(fixed::Sub(t, fixed::Mul(t, fixed::Mul(z, h))), 1);
    const Fixed<N> halfTable = fixed::Take<N>(ArcTanTable[static_cast<std::size_t>(j)]);
    Fixed<N> half;
    if (above)
        half = fixed::AddSigned(fixed::Sub(fixed::Take<N>(QuarterPi), halfTable), halfArcTanT, !tNegative);
    else
        half = fixed::AddSigned(halfTable, halfArcTanT, tNegative);
    return Deliver(x.Negative, fixed::Normalize(half, 1, ArcTanTableError<N>), result);
}

// sin x and cos x.
//
// Method. Both are taken for |x| (sin -x = -sin x). From 2^63 up both are 0 (the
// argument carries no fraction of its period); below 2^-32 sin x rounds to x
// (relative distance < x^2/6 < 2^-66) and cos x to 1 (1 - cos x < x^2/2 < 2^-65,
// the midpoint below 1). Below 1/2, r = x. Otherwise x 2/pi is formed exactly
// enough from (N+2) words of 2/pi: x = m 2^(e-63) with m of 64 bits and e <= 62,
// so m times those words holds x 2/pi modulo 4 with an absolute error below
// 2^(e+1-64(N+2)); k is its nearest integer, f the rest in [-1/2, 1/2], and
// r = f pi/2, |r| <= pi/4, as a normalised value with the error carried along.
// sin x is +-sin r or +-cos r by k mod 4 (cos x = sin(x + pi/2): k + 1).
// On r: below 2^-7, sin r = r (1 - z S(z)), z = r^2, S = 1/3! - z/5! + ... (relative
// form), and cos r = 1 - z C(z), C = 1/2! - z/4! + ...; cos r rounds to 1 below
// 2^-33. Otherwise c = j/64 nearest to |r|, d = |r| - c, |d| <= 1/128:
//   sin(c + d) = sin c cos d + cos c sin d,  cos(c + d) = cos c cos d - sin c sin d,
//   sin d = d - d z S(z),  cos d = 1 - z C(z),  z = d^2,
// with sin c and cos c from the table.
//
// Error. Reduction: the 2/pi words and the truncation to N words give f within
// 1 + 2^(e+1+lz-128) ulps of its normalised significand (lz its leading zeros
// within the product's fraction); the product with pi/4 adds 1 + 0.79 of that
// plus 1, normalising multiplies by at most 4: Err. The table form, in ulps of
// 2^(-64N), with FixedPoint.h's bounds: |r| as fixed point < Err + 1 = dd; z < 1 + dd/64;
// S and C < 2.02 + 1.01 dz; d z S < 1.02 + dd/64; cos d's 1 - ... < 1.01 + dz/2;
// each of the four products with a table value adds < 1 + the table's 1, the sum
// < 10 + 2 Err. The relative form for sin: z < 2 + Err/2^12 (formed from r's
// significand, r < 2^-7); z S < 1.01 + dz/6, halved < 1.51 + dz/12; the product
// with r's significand < 2.51 + dz/12 + Err/2, times at most 4 when normalised;
// cos: 1 - z C < 1.1 + 0.51 dz. The series' tails, z^(K+1) / (2K+2)! at most
// with z < 2^-14: N = 2, K = 6: 2^-98 / 14! < 2^-134; N = 4, K = 12: 2^-182 / 26!
// < 2^-270; both below 1 ulp (2 are allowed for them).
template <int N> constexpr int SinCosTerms = N == 2 ? 6 : 12;
template <int N> constexpr auto SinCoefficients = fixed::InverseFactorials<N, SinCosTerms<N>>(3, 2);
template <int N> constexpr auto CosCoefficients = fixed::InverseFactorials<N, SinCosTerms<N>>(2, 2);

// |r| with its quadrant: x = k pi/2 + r.
template <int N> struct Reduced {
    Float<N> R;
    bool Negative = false; // r < 0
    unsigned Quadrant = 0; // k mod 4
    bool Usable = true;    // false when the error is beyond what the bounds were made for
};

// Above this the reduction gives up: so close to a multiple of pi/2 that this
// precision knows too few bits of r (the accurate one never gets here).
constexpr std::uint64_t ReductionErrorLimit = std::uint64_t{1} << 40;

template <int N> Reduced<N> ReduceQuarterTurns(std::uint64_t m, int e) {
    constexpr int L = N + 2;
    const Fixed<L> twoOverPi = fixed::Take<L>(TwoOverPi);
    // m x the L words: L + 1 words, binary point 64L + 63 - e bits from the bottom.
    Fixed<L + 1> frac;
    std::uint64_t* p = frac.W;
    std::uint64_t carry = 0;
    for (int i = 0; i < L; ++i) {
        const fixed::Wide w = fixed::MultiplyWide(twoOverPi.W[i], m);
        const std::uint64_t s = w.Low + carry;
        carry = w.High + static_cast<std::uint64_t>(s < carry);
        p[i] = s;
    }
    p[L] = carry;
    const int up = e + 1; // shifting up by this puts the binary point at the top
    unsigned k = up == 0 ? 0 : static_cast<unsigned>(p[L] >> (64 - up)) & 3u;
    frac = fixed::ShiftLeft(frac, up);
    Reduced<N> out;
    if ((frac.Top() >> 63) != 0) { // above 1/2: the nearest integer is k + 1, and f < 0
        ++k;
        frac = fixed::Sub(Fixed<L + 1>{}, frac);
        out.Negative = true;
    }
    out.Quadrant = k & 3u;
    const int lz = fixed::LeadingZeros(frac);
    const Fixed<L + 1> normal = fixed::ShiftLeft(frac, lz);
    Fixed<N> f;
    for (int i = 0; i < N; ++i)
        f.W[i] = normal.W[L + 1 - N + i];
    const int errExponent = e + 1 + lz - 128;
    if (errExponent > 40) {
        out.Usable = false;
        return out;
    }
    const std::uint64_t errF = 1 + (errExponent > 0 ? std::uint64_t{1} << errExponent : 1);
    out.R = fixed::Normalize(fixed::Mul(f, fixed::Take<N>(QuarterPi)), 1 - lz, 2 + errF);
    if (out.R.Err >= ReductionErrorLimit) out.Usable = false;
    return out;
}

// sin |r| (wantSine) or cos |r| for |r| <= pi/4, as a value with its error.
template <int N> Float<N> SinOrCos(const Float<N>& r, bool wantSine) {
    if (r.Exp <= -7) {
        const std::uint64_t dz = 2 + (r.Err >> 12);
        const Fixed<N> z = fixed::ShiftRight(fixed::Mul(r.Sig, r.Sig), -2 * r.Exp);
        if (wantSine) {
            const Fixed<N> zs = fixed::Mul(z, fixed::Horner(SinCoefficients<N>, z, true));
            return TimesOneMinus(r.Sig, r.Exp, zs, 5 + dz / 12 + r.Err / 2);
        }
        const Fixed<N> zc = fixed::Mul(z, fixed::Horner(CosCoefficients<N>, z, true));
        return Float<N>{fixed::Sub(Fixed<N>{}, zc), 0, 4 + dz};
    }
    const Fixed<N> ra = fixed::ShiftRight(r.Sig, -r.Exp);
    const auto j = static_cast<std::size_t>(((ra.Top() >> 57) + 1) >> 1);
    const Fixed<N> c = fixed::FromWord<N>(j, 64 * N - 6);
    const bool dNegative = fixed::Less(ra, c);
    const Fixed<N> d = dNegative ? fixed::Sub(c, ra) : fixed::Sub(ra, c);
    const Fixed<N> z = fixed::Mul(d, d);
    const Fixed<N> sinD = fixed::Sub(d, fixed::Mul(d, fixed::Mul(z, fixed::Horner(SinCoefficients<N>, z, true))));
    const Fixed<N> oneMinusCosD = fixed::Mul(z, fixed::Horner(CosCoefficients<N>, z, true));
    const Fixed<N> sinC = fixed::Take<N>(SinTable[j]), cosC = fixed::Take<N>(CosTable[j]);
    Fixed<N> value;
    if (wantSine)
        value = fixed::AddSigned(fixed::Sub(sinC, fixed::Mul(sinC, oneMinusCosD)), fixed::Mul(cosC, sinD), dNegative);
    else
        value = fixed::AddSigned(fixed::Sub(cosC, fixed::Mul(cosC, oneMinusCosD)), fixed::Mul(sinC, sinD), !dNegative);
    return fixed::Normalize(value, 0, 12 + 2 * r.Err);
}

template <int N> TAVRIX_ALWAYS_INLINE bool SinCosKernel(const ExtendedParts& x, bool cosine, Extended& result) {
    Reduced<N> reduced;
    if (x.Exponent <= -2) {
        reduced.R = Float<N>{AtTop<N>(x.Significand), x.Exponent + 1, 0};
    } else {
        reduced = ReduceQuarterTurns<N>(x.Significand, x.Exponent);
        if (!reduced.Usable) return false;
    }
    const unsigned q = reduced.Quadrant + (cosine ? 1u : 0u);
    const bool wantSine = (q & 1u) == 0;
    bool negative = (q & 2u) != 0;
    if (wantSine && reduced.Negative) negative = !negative;
    if (!cosine && x.Negative) negative = !negative;
    if (!wantSine && reduced.R.Exp <= -33) {
        result = negative ? -Extended(1) : Extended(1);
        return true;
    }
    return Deliver(negative, SinOrCos(reduced.R, wantSine), result);
}

// TrySin and TryCos, inlined into ExtSin and ExtCos.
TAVRIX_ALWAYS_INLINE bool SinCos(Extended x, bool cosine, Precision precision, Extended& result) {
    const ExtendedParts parts = SplitExtended(x);
    if (!parts.Finite) {
        result = parts.Significand != 0 ? x : Extended(0); // NaN; infinity beyond 2^63
        return true;
    }
    if (parts.Exponent >= 63) {
        result = 0;
        return true;
    }
    if (parts.Significand == 0 || parts.Exponent < -32) {
        result = cosine ? Extended(1) : x;
        return true;
    }
    return precision == Precision::Fast ? SinCosKernel<2>(parts, cosine, result)
                                        : SinCosKernel<4>(parts, cosine, result);
}

TAVRIX_ALWAYS_INLINE bool Sin(Extended x, Precision precision, Extended& result) {
    return SinCos(x, false, precision, result);
}

TAVRIX_ALWAYS_INLINE bool Cos(Extended x, Precision precision, Extended& result) {
    return SinCos(x, true, precision, result);
}

// TryArcTan, inlined into ExtArcTan.
TAVRIX_ALWAYS_INLINE bool ArcTan(Extended x, Precision precision, Extended& result) {
    const ExtendedParts parts = SplitExtended(x);
    if (!parts.Finite && parts.Significand != 0) {
        result = x; // NaN
        return true;
    }
    if (!parts.Finite || parts.Exponent >= 66) {
        result = JoinExtended(parts.Negative, HalfPiSignificand, -63);
        return true;
    }
    if (parts.Significand == 0 || parts.Exponent < -33) {
        result = x;
        return true;
    }
    return precision == Precision::Fast ? ArcTanKernel<2>(parts, result) : ArcTanKernel<4>(parts, result);
}

} // namespace

bool TrySin(Extended x, Precision precision, Extended& result) {
    return Sin(x, precision, result);
}

bool TryCos(Extended x, Precision precision, Extended& result) {
    return Cos(x, precision, result);
}

bool TryArcTan(Extended x, Precision precision, Extended& result) {
    return ArcTan(x, precision, result);
}

} // namespace elementary

Extended ExtSin(Extended x) {
    return elementary::CorrectlyRounded<elementary::Sin, elementary::TrySin>(x);
}

Extended ExtCos(Extended x) {
    return elementary::CorrectlyRounded<elementary::Cos, elementary::TryCos>(x);
}

Extended ExtArcTan(Extended x) {
    return elementary::CorrectlyRounded<elementary::ArcTan, elementary::TryArcTan>(x);
}

} // namespace tavrix
