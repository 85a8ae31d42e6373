// 2^x and ln x correctly rounded to the 64-bit significand, in integer fixed point,
// and e^x and the checked logarithm built on them.
#include "platform/Elementary.h"
#include "platform/ElementaryTables.h"
#include "platform/Exceptions.h"
#include "platform/ExtendedMath.h"

namespace tavrix {

namespace elementary {

namespace {

using fixed::Fixed;
using fixed::Float;

// 2^x.
//
// Method. x = n + f, n = floor(x), f in [0, 1) exact in N words (|x| >= 2^-65
// here, so its lowest bit is at least 2^-128). f = j/256 + r, r in [0, 2^-8), and
//   2^x = 2^(n+1) T_j (1 + u),  T_j = 2^(j/256) / 2 (table),  u = e^t - 1,  t = r ln 2,
//   u = t + t (t Q(t)),  Q(t) = 1/2! + t/3! + ... + t^(K-1)/(K+1)!.
// y = T_j + T_j u lies in [1/2, 1): the result is y 2^(n+1).
//
// Error of the accurate precision (N = 4, K = 20), in ulps of 2^-256, with
// t < ln2 / 256 < 2^-8.52 and the Horner bound
// of FixedPoint.h: t = r ln2 is off by < 2 (ln 2 truncated, product truncated);
// Q by < 2.02 + 1.01 x 2 = 4.04 (Q <= 0.51); v = t Q by < 1 + 4.04 t + 2 Q < 2.04;
// t v by < 1 + 2.04 t + 2 v < 1.01; u by < 2 + 1.01 = 3.01 (u < 0.0028); T_j u by
// < 1 + 3.01 T_j + u < 4.02; y by < 1 (T_j) + 4.02 < 6. The series left out,
// sum over k > K+1 of t^k / k!, is below t^(K+2) / (K+2)! x 1.003:
// t^22/22! < 2^-187.63 / 2^69.93 = 2^-257.56, below 1 ulp. The bound used is 7 ulps.
//
// The fast precision (N = 2) forms u = t + t^2/2 + t^3 S(tau) instead, with
//   S = 1/3! + tau/4! + ... + tau^5/8!  (K = 7)
// in one word (64-bit fixed point) on tau = r1 L1, r1 and L1 the leading words of r
// and ln 2: tau is ready after one product, beside t. S is taken as
// a + w (b + w c), w = tau^2 and a, b, c the pairs 1/3! + tau/4!, 1/5! + tau/6!,
// 1/7! + tau/8!: three products deep where Horner's rule is five. t^2 and t^3 are
// formed beside S, so that one product (t^3 S) follows it before the table's.
// In units of 2^-64: tau is below t by < 0.694 (r's low word) + 2^-8 (L1 short) + 1
// (truncation) < 1.70; a by < 2 + 1.70/4! < 2.08, b and c by < 2.01, w by < 1.01,
// b + w c by < 3.01, S by < 2.08 + 1 + 1.01 x 1/5! ... < 3.09, and the terms left out,
// tau^6/9! x 1.003 < 0.021: S by < 3.11. In ulps of 2^-128: t by < 2, t^2 by < 1.02,
// t^3 by < 1.01, t^3 S by < 1 + 3.11 x 2^64 t^3 + S < 2^40.05 = 1.136e12; u by
// < 1.136e12 + 4; y by < 1.136e12 + 6. The bound used is 1.14e12, which leaves about
// 1 argument in 8 million to the accurate precision.
template <int N> constexpr std::uint64_t Exp2Error = N == 2 ? 1140000000000 : 7;
constexpr auto Exp2Coefficients = fixed::InverseFactorials<4, 20>(2, 1);
constexpr auto Exp2TailCoefficients = fixed::InverseFactorials<1, 6>(3, 1);

// The smallest |x| whose 2^x is not simply 1: below 2^-65, 2^x differs from 1 by
// less than 0.7 x 2^-65, under half the spacing on either side of 1 (2^-64 above,
// 2^-65 below), so it rounds to 1.
constexpr int Exp2OneBelowExponent = -65;

// S(tau) of the fast precision, as above.
inline std::uint64_t Exp2Tail(std::uint64_t tau) {
    const auto& k = Exp2TailCoefficients;
    const auto high = [](std::uint64_t p, std::uint64_t q) { return fixed::MultiplyWide(p, q).High; };
    const std::uint64_t w = high(tau, tau);
    const std::uint64_t a = k[0].W[0] + high(tau, k[1].W[0]);
    const std::uint64_t b = k[2].W[0] + high(tau, k[3].W[0]);
    const std::uint64_t c = k[4].W[0] + high(tau, k[5].W[0]);
    return a + high(w, b + high(w, c));
}

template <int N> TAVRIX_ALWAYS_INLINE bool Exp2Kernel(const ExtendedParts& x, Extended& result) {
    // |x| = Significand 2^(Exponent - 63), 2^-65 <= |x| < 16446: the fraction bits as N words.
    std::uint64_t integral = 0;
    Fixed<N> f;
    if (x.Exponent >= 0) {
        integral = x.Significand >> (63 - x.Exponent);
        f = fixed::FromWord<N>(x.Significand << (x.Exponent + 1), 64 * N - 64);
    } else {
        f = fixed::FromWord<N>(x.Significand, 64 * N - 63 + x.Exponent);
    }
    auto n = static_cast<int>(integral);
    if (x.Negative) {
        n = -n;
        if (!f.IsZero()) {
            --n;
            f = fixed::Sub(Fixed<N>{}, f); // 1 - f, modulo 1
        }
    }
    const auto j = static_cast<std::size_t>(f.Top() >> 56);
    Fixed<N> r = f;
    r.W[N - 1] &= (std::uint64_t{1} << 56) - 1;
    const Fixed<N> t = fixed::Mul(r, fixed::Take<N>(Ln2));
    Fixed<N> u;
    if constexpr (N == 2) {
        Fixed<N> s;
        s.W[N - 1] = Exp2Tail(fixed::MultiplyWide(r.Top(), Ln2.back()).High);
        const Fixed<N> t2 = fixed::Mul(t, t);
        const Fixed<N> t3 = fixed::Mul(t2, t);
        u = fixed::Add(fixed::Add(t, fixed::ShiftRight(t2, 1)), fixed::Mul(t3, s));
    } else {
        const Fixed<N> q = fixed::Horner(Exp2Coefficients, t, false);
        u = fixed::Add(t, fixed::Mul(t, fixed::Mul(t, q)));
    }
    const Fixed<N> table = fixed::Take<N>(Exp2Table[j]);
    const Fixed<N> y = fixed::Add(table, fixed::Mul(table, u));
    return Deliver(false, Float<N>{y, n + 1, Exp2Error<N>}, result);
}

// ln x.
//
// Method. Near 1, |x - 1| < 2^-8, with s = |x - 1| exact:
//   ln x = +-s (1 -+ s G(+-s)),  G(s) = 1/2 - s/3 + s^2/4 - ... + (-s)^(K-1)/(K+1),
// a relative form, for ln x is as small as 2^-64 there. Elsewhere x = m 2^E, m in
// [1, 2), j the 8 bits of m after the point, c = C_j / 1024 (table) and s = m c - 1,
// exact in 74 bits with |s| < 2^-8.7:
//   ln x = E ln2 + L_j + s - s^2 G(s),  L_j = -ln c (table),
// summed in two's complement with 16 integer bits; |ln x| >= 2^-8.01 there.
//
// Error near 1, in ulps of 2^(-64N): s is exact, so G is off by < 2.02; V = s G by
// < 1 + 2.02 s < 1.01; P/2 = 1/2 -+ V/2 by < 1.51; the product with the
// normalised s by < 2.51, and normalising it (at most 2 bits) multiplies by 4: < 10.1.
// G's tail, in V, is below s^(K+1) / (K+2) x 1.004:
//   N = 2, K = 12: 2^-104 / 14 < 2^-107.8, 2^20.2 < 1.2e6 ulps, twice that after normalising;
//   N = 4, K = 31: 2^-256 / 33, below 1 ulp.
// Elsewhere, in ulps of 2^(16 - 64N) (z-ulps): E ln2 is off by < |E| (ln 2 truncated
// and multiplied by |E|); L_j by < 1.01; s by < 1 (its shift); s^2 G by < 1.02 plus its
// tail s^(K+2) / (K+2) < 2^-122 < 1 z-ulp at N = 2 and below 1 at N = 4: < |E| + 5 z-ulps,
// multiplied by 2^shift when normalised.
//
// The fast precision (N = 2) forms G = 1/2 -+ s/3 + s^2/4 -+ s^3 G3(s), with
// G3 = 1/5 -+ s/6 + ... -+ s^8/13 (the same K = 12 terms) evaluated in one word on
// s's leading word. In units of 2^-64, G3 is off by < 2.02 + 1.01 = 3.03; in ulps of
// 2^-128: s/3 < 1.01, s^2/4 < 1.25, s^3 < 1.01, s^3 G3 < 1 + 3.03 x 2^64 s^3 + 1.2 <
// 3.33e12 (s^3 < 2^-24), so G < 3.33e12 + 4 in place of 2.02. Near 1 then V < 1 + s
// 3.33e12 < 1.3e10, P/2 < 6.5e9 + 2 and the product < 6.5e9 + 3, plus the tail's
// 0.6e6: bound 6.6e9 before normalising. Elsewhere s^2 G < 1 + s (1 + s 3.33e12) <
// 1.9e7 ulps (s < 2^-8.72), 287 z-ulps: < |E| + 300 z-ulps.
template <int N> constexpr std::uint64_t LnNearOneError = N == 2 ? 6600000000 : 3;
constexpr auto LnCoefficients = fixed::Reciprocals<4, 31>(2, 1);
constexpr auto LnTailCoefficients = fixed::Reciprocals<1, 9>(5, 1);
constexpr auto LnThird = fixed::Reciprocal<2>(3);

// G(+-s) for s = |s| (the minus signs when `alternating`, that is for +s).
template <int N> Fixed<N> LnSeries(const Fixed<N>& s, bool alternating) {
    if constexpr (N == 2) {
        const Fixed<1> g3 = fixed::Horner(LnTailCoefficients, Fixed<1>{{s.Top()}}, alternating);
        Fixed<N> tail;
        tail.W[N - 1] = g3.W[0];
        const Fixed<N> s2 = fixed::Mul(s, s);
        Fixed<N> g;
        g.W[N - 1] = std::uint64_t{1} << 63; // 1/2
        g = fixed::AddSigned(g, fixed::Mul(s, LnThird), alternating);
        g = fixed::Add(g, fixed::ShiftRight(s2, 2));
        return fixed::AddSigned(g, fixed::Mul(fixed::Mul(s2, s), tail), alternating);
    } else {
        return fixed::Horner(LnCoefficients, s, alternating);
    }
}

// ln x for x within 2^-8 of 1, not 1: s = |x - 1|, above 1 or below.
template <int N> bool LnNearOne(const Fixed<N>& s, bool above, Extended& result) {
    const Fixed<N> g = LnSeries(s, above);
    const Fixed<N> halfV = fixed::ShiftRight(fixed::Mul(s, g), 1);
    Fixed<N> halfP;
    halfP.W[N - 1] = std::uint64_t{1} << 63;
    halfP = fixed::AddSigned(halfP, halfV, above);
    const Float<N> sn = fixed::Normalize(s, 0, 0);
    const Float<N> product = fixed::Normalize(fixed::Mul(sn.Sig, halfP), sn.Exp + 1, LnNearOneError<N>);
    return Deliver(!above, product, result);
}

template <int N> TAVRIX_ALWAYS_INLINE bool LnKernel(const ExtendedParts& x, Extended& result) {
    constexpr std::uint64_t Top = std::uint64_t{1} << 63;
    constexpr std::uint64_t NearOneAbove = Top + (std::uint64_t{1} << 55);                   // 1 + 2^-8
    constexpr std::uint64_t NearOneBelow = ~std::uint64_t{0} - (std::uint64_t{1} << 56) + 1; // 1 - 2^-8
    if (x.Exponent == 0 && x.Significand < NearOneAbove) {
        if (x.Significand == Top) {
            result = 0;
            return true;
        }
        return LnNearOne(fixed::FromWord<N>(x.Significand - Top, 64 * N - 63), true, result);
    }
    if (x.Exponent == -1 && x.Significand > NearOneBelow)
        return LnNearOne(fixed::FromWord<N>(0 - x.Significand, 64 * N - 64), false, result);

    // s = m C_j / 1024 - 1 = (Significand C_j - 2^73) / 2^73.
    const auto j = static_cast<std::size_t>((x.Significand >> 55) & 0xFF);
    const fixed::Wide product = fixed::MultiplyWide(x.Significand, elementary::LnInverse[j]);
    constexpr std::uint64_t Two9 = 512; // 2^73 as the high word
    const bool sNegative = product.High < Two9;
    Fixed<N> wide; // |s| 2^73 < 2^65: two words
    if (sNegative) {
        wide.W[0] = 0 - product.Low;
        wide.W[1] = Two9 - product.High - static_cast<std::uint64_t>(product.Low != 0);
    } else {
        wide.W[0] = product.Low;
        wide.W[1] = product.High - Two9;
    }
    const Fixed<N> s = fixed::ShiftLeft(wide, 64 * N - 73);
    const Fixed<N> g = LnSeries(s, !sNegative);
    const Fixed<N> s2g = fixed::Mul(s, fixed::Mul(s, g));

    // z = E ln2 + L_j + s - s^2 G, two's complement with 16 integer bits.
    const int e = x.Exponent;
    const Fixed<N> ln2 = fixed::ShiftRight(fixed::Take<N>(Ln2), 16);
    Fixed<N> z = fixed::MulSmall(ln2, static_cast<std::uint64_t>(e < 0 ? -e : e), 0);
    if (e < 0) z = fixed::Sub(Fixed<N>{}, z);
    z = fixed::Add(z, fixed::ShiftRight(fixed::Take<N>(LnTable[j]), 16));
    z = fixed::AddSigned(z, fixed::ShiftRight(s, 16), sNegative);
    z = fixed::Sub(z, fixed::ShiftRight(s2g, 16));
    const bool negative = (z.Top() >> 63) != 0;
    if (negative) z = fixed::Sub(Fixed<N>{}, z);
    const std::uint64_t err = static_cast<std::uint64_t>(e < 0 ? -e : e) + 300;
    return Deliver(negative, fixed::Normalize(z, 16, err), result);
}

// TryExp2, inlined into ExtExp2.
TAVRIX_ALWAYS_INLINE bool Exp2(Extended x, Precision precision, Extended& result) {
    const ExtendedParts parts = SplitExtended(x);
    if (!parts.Finite) {
        result = parts.Significand != 0 ? x : parts.Negative ? Extended(0) : x; // NaN, 0 or +infinity
        return true;
    }
    if (parts.Significand == 0 || parts.Exponent < Exp2OneBelowExponent) {
        result = 1;
        return true;
    }
    // From 16384 up 2^x overflows; from -16446 down it is at most half the smallest
    // subnormal, 2^-16445, and rounds to 0 (a tie at -16446, to even).
    constexpr std::uint64_t Top = std::uint64_t{1} << 63;
    if (!parts.Negative && parts.Exponent >= 14) {
        result = JoinExtended(false, Top, 16384);
        return true;
    }
    if (parts.Negative && (parts.Exponent >= 15 || (parts.Exponent == 14 && parts.Significand >= 16446ull << 49))) {
        result = 0;
        return true;
    }
    return precision == Precision::Fast ? Exp2Kernel<2>(parts, result) : Exp2Kernel<4>(parts, result);
}

// TryLn, inlined into ExtLn.
TAVRIX_ALWAYS_INLINE bool Ln(Extended x, Precision precision, Extended& result) {
    const ExtendedParts parts = SplitExtended(x);
    if (!parts.Finite || parts.Significand == 0 || parts.Negative) {
        // NaN and +infinity give themselves, ln 0 is -infinity, a negative operand has none.
        const bool nan = !parts.Finite && parts.Significand != 0;
        if (parts.Negative && !nan && (parts.Significand != 0 || !parts.Finite))
            result = QuietNaN();
        else if (parts.Finite && parts.Significand == 0)
            result = JoinExtended(true, std::uint64_t{1} << 63, 16384); // -infinity
        else
            result = x;
        return true;
    }
    return precision == Precision::Fast ? LnKernel<2>(parts, result) : LnKernel<4>(parts, result);
}

} // namespace

bool TryExp2(Extended x, Precision precision, Extended& result) {
    return Exp2(x, precision, result);
}

bool TryLn(Extended x, Precision precision, Extended& result) {
    return Ln(x, precision, result);
}

} // namespace elementary

namespace {

// log2 e rounded to Extended: 1.4426950408889634074.
constexpr Extended Log2E = 0xB.8AA3B295C17F0BCp-3L;

// e^x is below half the smallest subnormal from about x = -11400 on.
constexpr Extended ExpZeroBelow = -16384;

} // namespace

Extended ExtExp2(Extended x) {
    return CheckFloat(elementary::CorrectlyRounded<elementary::Exp2, elementary::TryExp2>(x), x);
}

Extended ExtExp(Extended x) {
    // Far below the range e^x is 0; taking such an x times log2 e first could
    // overflow and turn a silent underflow into a fault.
    if (x < ExpZeroBelow) return 0;
    return ExtExp2(ExtMul(x, Log2E));
}

Extended ExtLn(Extended x) {
    if (x == 0) RaiseFloatZeroDivide();
    if (x < 0) RaiseFloatInvalidOperation();
    return CheckFloat(elementary::CorrectlyRounded<elementary::Ln, elementary::TryLn>(x), x);
}

} // namespace tavrix
