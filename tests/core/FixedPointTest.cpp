// The integer fixed point under the elementary functions: the portable 64 x 64-bit
// product that 32-bit targets use, the written-out two-word product, the division,
// the rounding test, and taking Extended apart and together.
#include <gtest/gtest.h>

#include <random>

#include "platform/ExtendedParts.h"
#include "platform/FixedPoint.h"

namespace tavrix {
namespace {

using fixed::Fixed;

TEST(FixedPoint, PortableProductHasTheBitsOfTheWideOne) {
    std::mt19937_64 random(1);
    const std::uint64_t edges[] = {0, 1, 0xFFFFFFFFu, 0x100000000u, ~std::uint64_t{0}, std::uint64_t{1} << 63};
    const auto check = [](std::uint64_t a, std::uint64_t b) {
        const fixed::Wide portable = fixed::MultiplyWidePortable(a, b);
#ifdef __SIZEOF_INT128__
        __extension__ typedef unsigned __int128 UInt128;
        const UInt128 p = UInt128{a} * b;
        ASSERT_EQ(portable.High, static_cast<std::uint64_t>(p >> 64)) << a << " " << b;
        ASSERT_EQ(portable.Low, static_cast<std::uint64_t>(p)) << a << " " << b;
#else
        // Without a 128-bit integer: the product checked through its 32-bit digits.
        ASSERT_EQ(portable.Low, a * b);
        const fixed::Wide swapped = fixed::MultiplyWidePortable(b, a);
        ASSERT_EQ(portable.High, swapped.High);
        ASSERT_EQ(portable.Low, swapped.Low);
#endif
        const fixed::Wide used = fixed::MultiplyWide(a, b);
        ASSERT_EQ(portable.High, used.High);
        ASSERT_EQ(portable.Low, used.Low);
    };
    for (const std::uint64_t a : edges)
        for (const std::uint64_t b : edges)
            check(a, b);
    for (int i = 0; i < 100000; ++i)
        check(random(), random() >> (random() % 64));
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1 spelled out, for targets with no wider integer to compare with.
    const fixed::Wide square = fixed::MultiplyWidePortable(~std::uint64_t{0}, ~std::uint64_t{0});
    EXPECT_EQ(square.High, ~std::uint64_t{0} - 1);
    EXPECT_EQ(square.Low, 1u);
}

template <int N> Fixed<N> RandomFixed(std::mt19937_64& random) {
    Fixed<N> f;
    for (auto& w : f.W)
        w = random();
    return f;
}

TEST(FixedPoint, TwoWordProductIsTheTruncatedFullProduct) {
    std::mt19937_64 random(2);
    for (int i = 0; i < 100000; ++i) {
        const Fixed<2> a = RandomFixed<2>(random), b = RandomFixed<2>(random);
        const auto full = fixed::MultiplyFull(a, b);
        const Fixed<2> p = fixed::Mul(a, b);
        ASSERT_EQ(p.W[0], full.W[2]);
        ASSERT_EQ(p.W[1], full.W[3]);
    }
}

// a / b never above the quotient and at most 4 ulps below: b q <= a < b (q + 5).
template <int N> void CheckDivision(std::mt19937_64& random) {
    for (int i = 0; i < 20000; ++i) {
        Fixed<N> b = RandomFixed<N>(random), a = RandomFixed<N>(random);
        b.W[N - 1] |= std::uint64_t{1} << 63;
        if (!fixed::Less(a, b)) a.W[N - 1] = b.W[N - 1] >> (1 + random() % 40);
        const Fixed<N> q = fixed::Div(a, b);
        Fixed<N> five;
        five.W[0] = 5;
        // In 2N words: b q and b (q + 5) against a shifted up by N words.
        const auto low = fixed::MultiplyFull(b, q);
        const auto high = fixed::MultiplyFull(b, fixed::Add(q, five));
        const auto compare = [&a](const Fixed<2 * N>& product) {
            for (int k = 2 * N - 1; k >= 0; --k) {
                const std::uint64_t side = k >= N ? a.W[k - N] : 0;
                if (product.W[k] != side) return product.W[k] < side ? -1 : 1;
            }
            return 0;
        };
        ASSERT_LE(compare(low), 0) << "quotient above a / b";
        ASSERT_GT(compare(high), 0) << "quotient more than 4 ulps below a / b";
    }
}

TEST(FixedPoint, DivisionIsAtMostFourUlpsBelowTheQuotient) {
    std::mt19937_64 random(3);
    CheckDivision<2>(random);
    CheckDivision<4>(random);
}

// Rounding a two-word value: decided only when the error cannot reach a midpoint.
TEST(FixedPoint, RoundingTestDecidesOnlyClearOfMidpoints) {
    struct Case {
        const char* Name;
        std::uint64_t Low; // the dropped word; the kept one is 0x8000000000000001
        std::uint64_t Err;
        bool Decided;
        std::uint64_t Significand;
    };
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    const Case cases[] = {
        {"exact grid value", 0, 0, true, Half + 1},
        {"below the midpoint by more than the error", Half - 11, 10, true, Half + 1},
        {"below the midpoint by the error", Half - 10, 10, false, 0},
        {"above the midpoint by more than the error", Half + 11, 10, true, Half + 2},
        {"above the midpoint by the error", Half + 10, 10, false, 0},
    };
    for (const Case& c : cases) {
        fixed::Float<2> x;
        x.Sig.W[1] = Half + 1;
        x.Sig.W[0] = c.Low;
        x.Exp = 1;
        x.Err = c.Err;
        const fixed::Rounded r = fixed::RoundToGrid(x);
        EXPECT_EQ(r.Decided, c.Decided) << c.Name;
        if (c.Decided) {
            EXPECT_EQ(r.Significand, c.Significand) << c.Name;
            EXPECT_EQ(r.Exponent, -63) << c.Name;
        }
    }
    // All ones rounds up into the next binade; below the normal range fewer bits are kept.
    fixed::Float<2> top{Fixed<2>{{~std::uint64_t{0}, ~std::uint64_t{0}}}, 5, 1};
    const fixed::Rounded carried = fixed::RoundToGrid(top);
    EXPECT_EQ(carried.Significand, Half);
    EXPECT_EQ(carried.Exponent, 5 - 63);
    fixed::Float<2> tiny{Fixed<2>{{0, Half | (Half >> 1)}}, -16444, 1}; // 0.75 x 2^-16444: 1.5 units of 2^-16445
    EXPECT_FALSE(fixed::RoundToGrid(tiny).Decided);
    tiny.Err = 0; // the nearest regardless: a tie, to even
    const fixed::Rounded subnormal = fixed::RoundToGrid(tiny);
    EXPECT_EQ(subnormal.Significand, 2u);
    EXPECT_EQ(subnormal.Exponent, -16445);
}

// RoundToGrid decides the common case (two words, a normal result) inline on single
// words; it must agree with the general rounding everywhere that case applies.
TEST(FixedPoint, InlineRoundingAgreesWithTheGeneralOne) {
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    const std::uint64_t tops[] = {Half, Half + 1, Half + 2, ~std::uint64_t{0}, ~std::uint64_t{0} - 1};
    const std::uint64_t lows[] = {0,    1,        Half - 11, Half - 10, Half - 1,
                                  Half, Half + 1, Half + 10, Half + 11, ~std::uint64_t{0}};
    const std::uint64_t errors[] = {0, 1, 10, 11, (std::uint64_t{1} << 62) - 1, std::uint64_t{1} << 62};
    const int exponents[] = {1, -16380, -16381, 16384};
    for (const std::uint64_t top : tops)
        for (const std::uint64_t low : lows)
            for (const std::uint64_t err : errors)
                for (const int exp : exponents) {
                    const fixed::Float<2> x{Fixed<2>{{low, top}}, exp, err};
                    const fixed::Rounded inlined = fixed::RoundToGrid(x);
                    const fixed::Rounded general = fixed::RoundToGridAnywhere(x);
                    ASSERT_EQ(inlined.Decided, general.Decided) << top << ' ' << low << ' ' << err << ' ' << exp;
                    if (!general.Decided) continue;
                    EXPECT_EQ(inlined.Significand, general.Significand) << top << ' ' << low << ' ' << err;
                    EXPECT_EQ(inlined.Exponent, general.Exponent) << top << ' ' << low << ' ' << err;
                }
}

TEST(ExtendedParts, TakesApartAndPutsTogetherBitForBit) {
    const Extended values[] = {1,    -1, 0.1L, 0x1p-16445L, 0x1.8p-16440L, 0x1p-16382L, 0x1.fffffffffffffffep16383L,
                               12345};
    for (const Extended x : values) {
        const ExtendedParts p = SplitExtended(x);
        ASSERT_TRUE(p.Finite);
        ASSERT_NE(p.Significand >> 63, 0u);
        int lowest = p.Exponent - 63;
        std::uint64_t sig = p.Significand;
        while (lowest < -16445) {
            sig >>= 1;
            ++lowest;
        }
        EXPECT_EQ(JoinExtended(p.Negative, sig, lowest), x) << static_cast<double>(x);
    }
    EXPECT_EQ(SplitExtended(0x1p-16445L).Exponent, -16445);
    EXPECT_EQ(SplitExtended(-2.0L).Exponent, 1);
    EXPECT_TRUE(SplitExtended(-2.0L).Negative);
    EXPECT_TRUE(IsInf(JoinExtended(false, std::uint64_t{1} << 63, 16384 - 63)));
}

} // namespace
} // namespace tavrix
