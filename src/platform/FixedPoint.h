// Unsigned binary fixed point of N 64-bit words for the elementary functions: the value
// of a Fixed<N> is its integer divided by 2^(64N), in [0, 1).
//
// Everything here is integer arithmetic, so a result depends on no floating-point
// unit, control word or library, and every target computes the same bits. Each
// operation states the error it adds, in ulps (units of 2^(-64N)); the functions'
// error analyses add these up.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "platform/ExtendedGrid.h"
#include "platform/ForceInline.h"

namespace tavrix::fixed {

// A 128-bit product as two words.
struct Wide {
    std::uint64_t High;
    std::uint64_t Low;
};

// 64 x 64 -> 128 bits from four 32 x 32 -> 64-bit products, for compilers without a
// 128-bit integer (32-bit x86); the same bits as the 128-bit integer gives.
constexpr Wide MultiplyWidePortable(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    // The middle column: at most 3 (2^32 - 1) < 2^34, no overflow.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

constexpr Wide MultiplyWide(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 UInt128;
    const UInt128 product = UInt128{a} * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    return MultiplyWidePortable(a, b);
#endif
}

// Words least significant first.
template <int N> struct Fixed {
    std::uint64_t W[N] = {}; // a plain array: indexed by int without sign conversions

    constexpr bool IsZero() const {
        for (const std::uint64_t word : W)
            if (word != 0) return false;
        return true;
    }
    constexpr std::uint64_t Top() const { return W[N - 1]; }
};

// The first N words of a longer constant, most significant kept: truncation, below 1 ulp.
template <int N, std::size_t M> constexpr Fixed<N> Take(const std::array<std::uint64_t, M>& words) {
    static_assert(N <= static_cast<int>(M));
    Fixed<N> r;
    for (int i = 0; i < N; ++i)
        r.W[static_cast<std::size_t>(i)] = words[M - static_cast<std::size_t>(N) + static_cast<std::size_t>(i)];
    return r;
}

// a + b and a - b modulo 1: exact. Callers keep true results inside [0, 1), or
// rely on the wrap cancelling, as noted where they do.
template <int N> constexpr Fixed<N> Add(const Fixed<N>& a, const Fixed<N>& b) {
    Fixed<N> r;
    std::uint64_t carry = 0;
    for (int i = 0; i < N; ++i) {
        const std::uint64_t s = a.W[i] + b.W[i];
        const std::uint64_t t = s + carry;
        carry = static_cast<std::uint64_t>(s < a.W[i]) + static_cast<std::uint64_t>(t < s);
        r.W[i] = t;
    }
    return r;
}

template <int N> constexpr Fixed<N> Sub(const Fixed<N>& a, const Fixed<N>& b) {
    Fixed<N> r;
    std::uint64_t borrow = 0;
    for (int i = 0; i < N; ++i) {
        const std::uint64_t d = a.W[i] - b.W[i];
        const std::uint64_t t = d - borrow;
        borrow = static_cast<std::uint64_t>(a.W[i] < b.W[i]) + static_cast<std::uint64_t>(d < borrow);
        r.W[i] = t;
    }
    return r;
}

// a + b or a - b as `minus` says.
template <int N> constexpr Fixed<N> AddSigned(const Fixed<N>& a, const Fixed<N>& b, bool minus) {
    return minus ? Sub(a, b) : Add(a, b);
}

template <int N> constexpr bool Less(const Fixed<N>& a, const Fixed<N>& b) {
    for (int i = N - 1; i >= 0; --i)
        if (a.W[i] != b.W[i]) return a.W[i] < b.W[i];
    return false;
}

// The 2N-word product a x b, exact.
template <int N> constexpr Fixed<2 * N> MultiplyFull(const Fixed<N>& a, const Fixed<N>& b) {
    Fixed<2 * N> product;
    std::uint64_t* r = product.W;
    for (int i = 0; i < N; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < N; ++j) {
            const Wide p = MultiplyWide(a.W[i], b.W[j]);
            const std::uint64_t s = r[i + j] + p.Low;
            const std::uint64_t t = s + carry;
            // p.High <= 2^64 - 2, so adding two carries cannot overflow.
            carry = p.High + static_cast<std::uint64_t>(s < p.Low) + static_cast<std::uint64_t>(t < s);
            r[i + j] = t;
        }
        r[i + N] = carry;
    }
    return product;
}

// a x b truncated to N words: below 1 ulp too small.
template <int N> constexpr Fixed<N> Mul(const Fixed<N>& a, const Fixed<N>& b) {
    if constexpr (N == 2) {
        // The same bits, written out: the compiler keeps this in registers, the loops not.
        const Wide ll = MultiplyWide(a.W[0], b.W[0]), lh = MultiplyWide(a.W[0], b.W[1]);
        const Wide hl = MultiplyWide(a.W[1], b.W[0]), hh = MultiplyWide(a.W[1], b.W[1]);
        const std::uint64_t c1 = ll.High + lh.Low;
        const std::uint64_t c2 = c1 + hl.Low; // the word below the result: only its carries count
        const std::uint64_t carry = static_cast<std::uint64_t>(c1 < lh.Low) + static_cast<std::uint64_t>(c2 < c1);
        const std::uint64_t d1 = hh.Low + lh.High;
        const std::uint64_t d2 = d1 + hl.High;
        const std::uint64_t d3 = d2 + carry;
        const std::uint64_t up = static_cast<std::uint64_t>(d1 < lh.High) + static_cast<std::uint64_t>(d2 < d1) +
                                 static_cast<std::uint64_t>(d3 < d2);
        Fixed<N> r;
        r.W[0] = d3;
        r.W[1] = hh.High + up;
        return r;
    }
    const auto full = MultiplyFull(a, b);
    Fixed<N> r;
    for (int i = 0; i < N; ++i)
        r.W[i] = full.W[i + N];
    return r;
}

// a x k / 2^shift truncated, for an integer k; the caller knows the value is below 1.
template <int N> constexpr Fixed<N> MulSmall(const Fixed<N>& a, std::uint64_t k, int shift) {
    std::uint64_t r[N + 1] = {};
    std::uint64_t carry = 0;
    for (int i = 0; i < N; ++i) {
        const Wide p = MultiplyWide(a.W[i], k);
        const std::uint64_t s = p.Low + carry;
        carry = p.High + static_cast<std::uint64_t>(s < carry);
        r[i] = s;
    }
    r[N] = carry;
    Fixed<N> out;
    for (int i = 0; i < N; ++i)
        out.W[i] = shift == 0 ? r[i] : (r[i] >> shift) | (r[i + 1] << (64 - shift));
    return out;
}

// a / 2^s and a x 2^s, 0 <= s; bits shifted out are lost (truncation) or must be zero.
template <int N> constexpr Fixed<N> ShiftRight(const Fixed<N>& a, int s) {
    Fixed<N> r;
    const int words = s / 64, bits = s % 64;
    for (int i = 0; i < N; ++i) {
        const int from = i + words;
        std::uint64_t v = from < N ? a.W[from] >> bits : 0;
        if (bits != 0 && from + 1 < N) v |= a.W[from + 1] << (64 - bits);
        r.W[i] = v;
    }
    return r;
}

template <int N> constexpr Fixed<N> ShiftLeft(const Fixed<N>& a, int s) {
    Fixed<N> r;
    const int words = s / 64, bits = s % 64;
    for (int i = N - 1; i >= 0; --i) {
        const int from = i - words;
        std::uint64_t v = from >= 0 ? a.W[from] << bits : 0;
        if (bits != 0 && from - 1 >= 0) v |= a.W[from - 1] >> (64 - bits);
        r.W[i] = v;
    }
    return r;
}

// The number of leading zero bits; 64N for zero.
template <int N> constexpr int LeadingZeros(const Fixed<N>& a) {
    for (int i = N - 1; i >= 0; --i)
        if (a.W[i] != 0) return (N - 1 - i) * 64 + std::countl_zero(a.W[i]);
    return 64 * N;
}

// A 64-bit integer placed with its lowest bit at 2^(-64N + shift), 0 <= shift < 64N.
template <int N> constexpr Fixed<N> FromWord(std::uint64_t value, int shift) {
    Fixed<N> r;
    r.W[0] = value;
    return ShiftLeft(r, shift);
}

// floor(2^(64N) / d), computed word by word with 64-bit division alone: exact.
template <int N> constexpr Fixed<N> Reciprocal(std::uint32_t d) {
    // 2^(64N) / d: long division in base 2^32, the dividend 1 followed by 2N zero digits.
    Fixed<N> r;
    std::uint64_t remainder = 1;
    for (int i = 2 * N - 1; i >= 0; --i) {
        const std::uint64_t current = remainder << 32;
        const std::uint64_t digit = current / d;
        remainder = current % d;
        r.W[i / 2] |= digit << (32 * (i % 2));
    }
    return r;
}

// floor(a / d) for a small divisor: exact floor.
template <int N> constexpr Fixed<N> DivideSmall(const Fixed<N>& a, std::uint32_t d) {
    Fixed<N> r;
    std::uint64_t remainder = 0;
    for (int i = 2 * N - 1; i >= 0; --i) {
        const std::uint64_t current = (remainder << 32) | ((a.W[i / 2] >> (32 * (i % 2))) & 0xFFFFFFFFu);
        const std::uint64_t digit = current / d;
        remainder = current % d;
        r.W[i / 2] |= digit << (32 * (i % 2));
    }
    return r;
}

// The coefficients 1/first, 1/(first + step), 1/(first + 2 step), ...: each is
// floor(2^(64N) / q), below 1 ulp.
template <int N, int Count> constexpr std::array<Fixed<N>, Count> Reciprocals(int first, int step) {
    std::array<Fixed<N>, Count> c{};
    for (int i = 0; i < Count; ++i)
        c[static_cast<std::size_t>(i)] = Reciprocal<N>(static_cast<std::uint32_t>(first + i * step));
    return c;
}

// The coefficients 1/first!, 1/(first + step)!, ... for first >= 2: each is
// floor(2^(64N) / q!) exactly, since floor(floor(x / a) / b) = floor(x / (a b))
// for positive integers; below 1 ulp.
template <int N, int Count> constexpr std::array<Fixed<N>, Count> InverseFactorials(int first, int step) {
    std::array<Fixed<N>, Count> c{};
    Fixed<N> v = Reciprocal<N>(2);
    int k = 2;
    for (int i = 0; i < Count; ++i) {
        const int target = first + i * step;
        while (k < target)
            v = DivideSmall(v, static_cast<std::uint32_t>(++k));
        c[static_cast<std::size_t>(i)] = v;
    }
    return c;
}

// c[0] -+ z (c[1] -+ z (c[2] -+ ...)), minus signs when `alternating`.
//
// Error: with every c[k] below 1 ulp too small, z <= 2^-7 off by at most dz ulps
// and every partial value at most 1 (true of all the series here, whose
// coefficients are at most 1/2 and fall), a step adds 1 ulp for c[k], 1 for the
// truncated product, p dz <= dz for the error of z and z e for the error e
// carried in; so e <= (2 + dz) / (1 - 2^-7) < 2.02 + 1.01 dz ulps at every step.
// The caller adds the series' truncation.
template <int N, std::size_t Count>
constexpr Fixed<N> Horner(const std::array<Fixed<N>, Count>& c, const Fixed<N>& z, bool alternating) {
    Fixed<N> p = c[Count - 1];
    for (std::size_t k = Count - 1; k-- > 0;)
        p = AddSigned(c[k], Mul(z, p), alternating);
    return p;
}

// a / b for b in [1/2, 1) and a < b, never above the true quotient and at most 4 ulps below it.
//
// r0 = floor(2^63 / (b32 + 1)), b32 the leading 32 bits of b, is a reciprocal of 31
// bits: rho = r0 2^-31 <= 1/b and eps = 1 - b rho < 2^-30. Each step adds
// floor(rho R) to the quotient q, R = a - b q formed with b q rounded up (so R is
// at most 1 ulp below the true residual and q never passes a / b). The deficit
// D = a/b - q becomes at most D eps + rho + 1 < D 2^-30 + 3 ulps; from D < 2^(64N)
// ulps, ceil(64N / 30) steps leave D < 2^-2 + 3 < 4 ulps.
template <int N> constexpr Fixed<N> Div(const Fixed<N>& a, const Fixed<N>& b) {
    const std::uint64_t b32 = b.Top() >> 32;
    const std::uint64_t r0 = (std::uint64_t{1} << 63) / (b32 + 1);
    Fixed<N> q;
    Fixed<N> one;
    one.W[0] = 1;
    constexpr int Steps = (64 * N + 29) / 30;
    for (int step = 0; step < Steps; ++step) {
        const Fixed<N> bq = Add(Mul(b, q), one);
        if (!Less(bq, a)) break; // the residual is within 1 ulp of 0: q is as close as the steps get
        q = Add(q, MulSmall(Sub(a, bq), r0, 31));
    }
    return q;
}

// A positive value Sig x 2^Exp with Sig in [1/2, 1) (its top bit set), known to within
// Err ulps of Sig.
template <int N> struct Float {
    Fixed<N> Sig;
    int Exp = 0;
    std::uint64_t Err = 0;
};

// Shifts a non-zero value up until its top bit is set; the error grows with it.
template <int N> constexpr Float<N> Normalize(const Fixed<N>& value, int exp, std::uint64_t err) {
    const int shift = LeadingZeros(value);
    return {ShiftLeft(value, shift), exp - shift, err << shift};
}

// A Float rounded to the 64-bit significand: Significand x 2^Exponent, Significand at
// most 64 bits (fewer for a subnormal), the nearest grid value to x itself. Decided
// when every value within Err ulps of x rounds to it too.
//
// Sixteen bytes in this order, so that it comes back from a call in two registers:
// with Decided first it took 24, came back through memory, and the inline rounding's
// value went through memory too, where the two paths meet (exp2 4% slower).
struct Rounded {
    std::uint64_t Significand = 0;
    int Exponent = 0;
    bool Decided = false;
};

// x rounded to nearest, ties to even, onto the grid, its error aside: the top two
// words and the exponent of the lower one go to the grid rounding, every word below
// them is its sticky bit. The top bit of x.Sig must be set. Beyond the largest
// finite value the result is 2^16384, which JoinExtended makes infinite.
template <int N> TAVRIX_ALWAYS_INLINE constexpr Rounded OnGrid(const Float<N>& x, bool decided) {
    static_assert(N >= 2);
    bool sticky = false;
    for (int i = 0; i < N - 2; ++i)
        sticky = sticky || x.Sig.W[i] != 0;
    GridValue grid{};
    if (!RoundToExtendedGrid(x.Sig.W[N - 1], x.Sig.W[N - 2], sticky, std::int64_t{x.Exp} - 128, grid))
        return {std::uint64_t{1} << 63, ExtendedHighestExponent + 1 - 63, decided};
    return {grid.Significand, grid.Exponent, decided};
}

// Whether every value within Err ulps of x rounds as x does.
//
// Rounding to nearest changes only at midpoints between neighbours on the grid, so
// it is decided when x lies further than Err from the nearest midpoint. Crossing a
// grid point changes nothing; crossing the power of two at the bottom of the binade
// would put finer midpoints in reach, which Err < 2^(dropped bits - 2) rules out.
// Exact midpoints never occur with an error: the functions here are transcendental,
// and their exact cases (exp2 of an integer) have the dropped bits all zero. With no
// error every value is decided, a midpoint by the tie to even. Below half the
// smallest subnormal nothing is (the functions never go there).
template <int N> constexpr bool DecidesRounding(const Float<N>& x) {
    static_assert(N >= 2);
    int lowest = x.Exp - 64;
    if (lowest < ExtendedLowestExponent) lowest = ExtendedLowestExponent;
    const int kept = x.Exp - lowest; // 0..64 bits kept
    const int drop = 64 * N - kept;
    if (kept < 0 || (drop - 2 < 64 && x.Err >= (std::uint64_t{1} << (drop - 2)))) return false;
    if (x.Err == 0) return true;
    const Fixed<N> remainder = ShiftRight(ShiftLeft(x.Sig, kept), kept); // the dropped bits
    const Fixed<N> half = FromWord<N>(1, drop - 1);
    const Fixed<N> distance = Less(remainder, half) ? Sub(half, remainder) : Sub(remainder, half);
    for (int i = 1; i < N; ++i)
        if (distance.W[i] != 0) return true;
    return distance.W[0] > x.Err;
}

// The rounding of any Float: an unnormalised one is shifted up first, its error with
// it (held at the largest error where the shift would overflow it).
template <int N> constexpr Rounded RoundToGridAnywhere(const Float<N>& x) {
    if ((x.Sig.Top() >> 63) == 0) {
        if (x.Sig.IsZero()) return {0, ExtendedLowestExponent, x.Err == 0};
        const int shift = LeadingZeros(x.Sig);
        std::uint64_t err = x.Err;
        if (err != 0) err = shift < std::countl_zero(err) ? err << shift : ~std::uint64_t{0};
        const Float<N> normalized{ShiftLeft(x.Sig, shift), x.Exp - shift, err};
        return OnGrid(normalized, DecidesRounding(normalized));
    }
    return OnGrid(x, DecidesRounding(x));
}

// The same rounding, for callers: the decision in the common case inline, on single
// words (two words, normalised, all 64 bits kept, that is a normal result, the low word
// the dropped bits). The low word lies within Err of the midpoint 2^63 when it is at
// most 2 Err above 2^63 - Err: one unsigned comparison (Err < 2^62 keeps both in
// range), measurably faster than the distance taken on either side of the midpoint.
template <int N> TAVRIX_ALWAYS_INLINE constexpr Rounded RoundToGrid(const Float<N>& x) {
    if constexpr (N == 2) {
        constexpr std::uint64_t Half = std::uint64_t{1} << 63;
        if (x.Exp - 64 >= ExtendedLowestExponent && x.Err < (std::uint64_t{1} << 62) && x.Sig.Top() >= Half) {
            if (x.Err != 0 && x.Sig.W[0] - (Half - x.Err) <= 2 * x.Err) return OnGrid(x, false);
            return OnGrid(x, true);
        }
    }
    return RoundToGridAnywhere(x);
}

} // namespace tavrix::fixed
