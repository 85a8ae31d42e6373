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

// Checks the integer arithmetic layer by layer: word products, truncated multiplication, division,
// rounding to the 64-bit grid, and splitting and joining Extended values. Results are compared
// with a wider or exact computation where one exists, and with hand-worked tables at the edges.
// Words are stored lowest first, so W[0] is the least significant and a braced Fixed reads from
// low to high. The random generators have constant seeds, so a failing case comes back on the next
// run. The rounding tests build on each other: tables for two and four words, then unnormalised
// input, then the inline path against the general one.
TEST(FixedPoint, PortableProductHasTheBitsOfTheWideOne) {
    std::mt19937_64 random(1);
    const std::uint64_t edges[] = {0, 1, 0xFFFFFFFFu, 0x100000000u, ~std::uint64_t{0}, std::uint64_t{1} << 63};
    // A failed ASSERT inside the lambda leaves only that call, so the remaining pairs are still
    // checked.
    const auto check = [](std::uint64_t a, std::uint64_t b) {
        const fixed::Wide portable = fixed::MultiplyWidePortable(a, b);
#ifdef __SIZEOF_INT128__
        __extension__ typedef unsigned __int128 UInt128;
        // One operand is widened before multiplying; a plain a * b would wrap at 64 bits and lose
        // the high word.
        const UInt128 p = UInt128{a} * b;
        ASSERT_EQ(portable.High, static_cast<std::uint64_t>(p >> 64)) << a << " " << b;
        ASSERT_EQ(portable.Low, static_cast<std::uint64_t>(p)) << a << " " << b;
#else
        // Without a 128-bit integer: the product checked through its 32-bit digits.
        ASSERT_EQ(portable.Low, a * b);
        // The low word has the wrapped product as its reference. The high word is compared with
        // that of the swapped operands, and the square at the end of the test pins one high word
        // exactly.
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
    // The shift of 0 to 63 gives second factors of every bit length, and never reaches 64, which
    // would be undefined. The order in which the two arguments draw from the generator is
    // unspecified, so compilers may test different pairs.
    for (int i = 0; i < 100000; ++i)
        check(random(), random() >> (random() % 64));
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1 spelled out, for targets with no wider integer to compare with.
    const fixed::Wide square = fixed::MultiplyWidePortable(~std::uint64_t{0}, ~std::uint64_t{0});
    // 2^128 - 2^65 + 1 is (2^64 - 2) * 2^64 + 1, so the high word is all ones less one and the low
    // word is 1.
    EXPECT_EQ(square.High, ~std::uint64_t{0} - 1);
    EXPECT_EQ(square.Low, 1u);
}

// Fills the words from the lowest up and does not normalise: the top bit may be clear, so a caller
// that needs it must set it.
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
        // The full product has four words; the upper two must come through unchanged, with no
        // rounding carry from the dropped lower two.
        ASSERT_EQ(p.W[0], full.W[2]);
        ASSERT_EQ(p.W[1], full.W[3]);
    }
}

// a / b never above the quotient and at most 4 ulps below: b q <= a < b (q + 5).
template <int N> void CheckDivision(std::mt19937_64& random) {
    for (int i = 0; i < 20000; ++i) {
        Fixed<N> b = RandomFixed<N>(random), a = RandomFixed<N>(random);
        // The divisor gets its top bit set, so it is normalised in each round.
        b.W[N - 1] |= std::uint64_t{1} << 63;
        // Keeps a below b, so the quotient stays under one and fits N words. The new top word is
        // at most half of b's, which is nonzero, so a is strictly less whatever its lower words
        // hold. Shifts of 1 to 40 also produce small quotients.
        if (!fixed::Less(a, b)) a.W[N - 1] = b.W[N - 1] >> (1 + random() % 40);
        const Fixed<N> q = fixed::Div(a, b);
        Fixed<N> five;
        // Five units of the lowest word. If the true quotient, cut to N words, is at most q + 4,
        // then a / b is strictly below q + 5.
        five.W[0] = 5;
        // In 2N words: b q and b (q + 5) against a shifted up by N words.
        const auto low = fixed::MultiplyFull(b, q);
        const auto high = fixed::MultiplyFull(b, fixed::Add(q, five));
        // Gives the sign of product - a * 2^(64 N), deciding at the highest word that differs. For
        // N = 2, words 3 and 2 meet a.W[1] and a.W[0], and words 1 and 0 meet zero.
        const auto compare = [&a](const Fixed<2 * N>& product) {
            for (int k = 2 * N - 1; k >= 0; --k) {
                const std::uint64_t side = k >= N ? a.W[k - N] : 0;
                if (product.W[k] != side) return product.W[k] < side ? -1 : 1;
            }
            return 0;
        };
        // Equality is allowed here, for a quotient that comes out exact; the upper bound below is
        // strict.
        ASSERT_LE(compare(low), 0) << "quotient above a / b";
        ASSERT_GT(compare(high), 0) << "quotient more than 4 ulps below a / b";
    }
}

TEST(FixedPoint, DivisionIsAtMostFourUlpsBelowTheQuotient) {
    std::mt19937_64 random(3);
    // A fatal failure in the helper returns only from the helper, so the four-word check still
    // runs. Both share one generator, so the four-word inputs depend on how many numbers this call
    // drew.
    CheckDivision<2>(random);
    CheckDivision<4>(random);
}

// As a top word this is the smallest normalised significand; as the first dropped word it is
// exactly the midpoint between two grid values.
constexpr std::uint64_t Half = std::uint64_t{1} << 63;
constexpr std::uint64_t All = ~std::uint64_t{0};

// Rounding a two-word value: decided only when the error cannot reach a midpoint, and
// the value nearest to x itself whether decided or not (the accurate precision's last word).
TEST(FixedPoint, RoundingDecidesOnlyClearOfMidpointsAndGivesTheNearestValue) {
    struct Case {
        const char* Name;
        std::uint64_t Top, Low; // the kept word and the dropped one
        // Counted in units of the lowest word, the same scale as Low.
        std::uint64_t Err;
        bool Decided;
        std::uint64_t Significand;
    };
    // With an error of 10, a low word of Half - 11 reaches at most Half - 1, so the result is
    // settled; Half - 10 can touch Half, so it is not. With no error a tie is settled by parity:
    // Half + 1 is odd and goes up, Half + 2 is even and stays. An error of 2^62 is refused even
    // where the interval misses the midpoint.
    const Case cases[] = {
        {"exact grid value", Half + 1, 0, 0, true, Half + 1},
        {"below the midpoint by more than the error", Half + 1, Half - 11, 10, true, Half + 1},
        {"below the midpoint by the error", Half + 1, Half - 10, 10, false, Half + 1},
        {"above the midpoint by more than the error", Half + 1, Half + 11, 10, true, Half + 2},
        {"above the midpoint by the error", Half + 1, Half + 10, 10, false, Half + 2},
        {"a midpoint within the error", Half + 1, Half, 1, false, Half + 2},
        {"no error, a tie from odd: up to even", Half + 1, Half, 0, true, Half + 2},
        {"no error, a tie from even: stays", Half + 2, Half, 0, true, Half + 2},
        {"no error, just above the tie", Half + 2, Half + 1, 0, true, Half + 3},
        {"no error, just below the tie", Half + 1, Half - 1, 0, true, Half + 1},
        {"an error of a quarter of the grid step: never decided", Half + 1, 0, std::uint64_t{1} << 62, false, Half + 1},
    };
    for (const Case& c : cases) {
        const fixed::Float<2> x{Fixed<2>{{c.Low, c.Top}}, 1, c.Err};
        const fixed::Rounded r = fixed::RoundToGrid(x);
        EXPECT_EQ(r.Decided, c.Decided) << c.Name;
        EXPECT_EQ(r.Significand, c.Significand) << c.Name;
        // An exponent of 1 with the top bit set means a value from 1 up to 2, so a unit of the
        // 64-bit significand is 2^(1 - 64) = 2^-63.
        EXPECT_EQ(r.Exponent, -63) << c.Name;
    }
}

// The edges of the grid: the carry into the next binade, fewer bits kept below the
// normal range, and the top of the range.
TEST(FixedPoint, RoundingCarriesAndMeetsTheEdgesOfTheRange) {
    const struct {
        const char* Name;
        // Significand words from the lowest, then the exponent, then the error. The significand
        // counts as a fraction below one: Half | Half >> 1 is 0.75, and 0.75 * 2^-16444 is 1.5 *
        // 2^-16445.
        fixed::Float<2> X;
        bool Decided;
        std::uint64_t Significand;
        // The weight of the significand's lowest bit. It stops at -16445, so smaller values keep
        // fewer bits instead of a lower exponent. A carry out of all ones gives Half with the
        // exponent one higher, hence 5 - 63 rather than 5 - 64.
        int Exponent;
    } cases[] = {
        {"all ones: up into the next binade", {Fixed<2>{{All, All}}, 5, 1}, true, Half, 5 - 63},
        {"1.5 smallest subnormals, with an error", {Fixed<2>{{0, Half | Half >> 1}}, -16444, 1}, false, 2, -16445},
        {"1.5 smallest subnormals exactly: a tie, to even",
         {Fixed<2>{{0, Half | Half >> 1}}, -16444, 0},
         true,
         2,
         -16445},
        {"2.5 of them exactly: a tie, to even", {Fixed<2>{{0, Half | Half >> 2}}, -16443, 0}, true, 2, -16445},
        {"subnormal just clear of a midpoint", {Fixed<2>{{0, Half | Half >> 1 | 1}}, -16444, 1}, true, 2, -16445},
        {"subnormal carried up to the smallest normal", {Fixed<2>{{Half, All}}, -16382, 0}, true, Half, -16445},
        {"half the smallest subnormal exactly: to zero", {Fixed<2>{{0, Half}}, -16445, 0}, true, 0, -16445},
        {"just above half of it", {Fixed<2>{{1, Half}}, -16445, 0}, true, 1, -16445},
        {"below half of it: never decided", {Fixed<2>{{0, Half}}, -16446, 0}, false, 0, -16445},
        {"the largest finite value", {Fixed<2>{{Half - 1, All}}, 16384, 0}, true, All, 16320},
        {"rounding up past it: 2^16384", {Fixed<2>{{Half, All}}, 16384, 0}, true, Half, 16321},
    };
    for (const auto& c : cases) {
        const fixed::Rounded r = fixed::RoundToGrid(c.X);
        EXPECT_EQ(r.Decided, c.Decided) << c.Name;
        EXPECT_EQ(r.Significand, c.Significand) << c.Name;
        EXPECT_EQ(r.Exponent, c.Exponent) << c.Name;
    }
    // Rounding reports 2^16384 as an ordinary significand and exponent, as in the last row; it is
    // the joining that turns it into infinity.
    EXPECT_TRUE(IsInf(JoinExtended(false, Half, 16321)));
}

// Four words: the two below the top two reach the decision and the tie.
TEST(FixedPoint, FourWordRoundingSeesEveryWord) {
    // The error counts units of W[0], so borrows and carries cross three words. All - 10 under All
    // and Half - 1 is the midpoint minus 11, clear of an error of 10; All - 9 is the midpoint
    // minus 10 and touches it. A one in W[1] is 2^64 units away, just beyond the largest error,
    // All.
    const struct {
        const char* Name;
        Fixed<4> Sig;
        std::uint64_t Err;
        bool Decided;
        std::uint64_t Significand;
    } cases[] = {
        {"midpoint plus the error in the lowest word", Fixed<4>{{10, 0, Half, Half + 1}}, 10, false, Half + 2},
        {"midpoint plus more than the error", Fixed<4>{{11, 0, Half, Half + 1}}, 10, true, Half + 2},
        {"midpoint minus more than the error", Fixed<4>{{All - 10, All, Half - 1, Half + 1}}, 10, true, Half + 1},
        {"midpoint minus the error", Fixed<4>{{All - 9, All, Half - 1, Half + 1}}, 10, false, Half + 1},
        {"a second word away from the midpoint", Fixed<4>{{0, 1, Half, Half + 1}}, All, true, Half + 2},
        {"no error, a tie to even", Fixed<4>{{0, 0, Half, Half + 2}}, 0, true, Half + 2},
        {"no error, the lowest bit breaks the tie", Fixed<4>{{1, 0, Half, Half + 2}}, 0, true, Half + 3},
    };
    for (const auto& c : cases) {
        const fixed::Rounded r = fixed::RoundToGrid(fixed::Float<4>{c.Sig, 1, c.Err});
        EXPECT_EQ(r.Decided, c.Decided) << c.Name;
        EXPECT_EQ(r.Significand, c.Significand) << c.Name;
        EXPECT_EQ(r.Exponent, -63) << c.Name;
    }
    // A subnormal result keeps fewer bits there too: 2.5 units of 2^-16445 plus the lowest bit.
    const fixed::Rounded subnormal =
        fixed::RoundToGrid(fixed::Float<4>{Fixed<4>{{1, 0, 0, Half | Half >> 2}}, -16443, 0});
    // Exactly 2.5 units would tie to the even 2; the single bit in the lowest word lifts it above
    // the midpoint, so 3 is nearest.
    EXPECT_EQ(subnormal.Significand, 3u);
    EXPECT_EQ(subnormal.Exponent, -16445);
}

// An unnormalised value rounds as its normalised form, its error scaled with it (or
// held at the largest where the scaling would overflow it).
TEST(FixedPoint, UnnormalisedValueRoundsAsItsNormalisedForm) {
    // With a shift of 1 an error of 5 scales to 10, so the values 8 from the midpoint fall inside
    // it and those 20 away stay outside.
    const std::uint64_t lows[] = {0, Half - 20, Half - 8, Half, Half + 8, Half + 20, All - 1};
    for (const int shift : {1, 30, 63, 64, 100})
        for (const std::uint64_t low : lows)
            for (const std::uint64_t err : {0, 1, 5}) {
                // Larger shifts push low bits out for good; a shift of 64 leaves only the old top
                // word, now in the low position.
                const Fixed<2> down = fixed::ShiftRight(Fixed<2>{{low, Half + 1}}, shift);
                // A zero error must stay zero, or an exact value would no longer be decided. From
                // 61 on the largest error stands in, since 5 << 62 would overflow and a shift by
                // 64 or more is undefined.
                const std::uint64_t scaled = err == 0 ? 0 : shift < 61 ? err << shift : All;
                // The reference shifts the already truncated value back up instead of using the
                // original low word, whose lost bits the tested value does not have either.
                const fixed::Rounded expected =
                    fixed::RoundToGrid(fixed::Float<2>{fixed::ShiftLeft(down, shift), -16380, scaled});
                // Raising the exponent by the shift keeps the value equal to that of the
                // reference.
                const fixed::Rounded r = fixed::RoundToGrid(fixed::Float<2>{down, -16380 + shift, err});
                ASSERT_EQ(r.Decided, expected.Decided) << shift << ' ' << low << ' ' << err;
                EXPECT_EQ(r.Significand, expected.Significand) << shift << ' ' << low << ' ' << err;
                EXPECT_EQ(r.Exponent, expected.Exponent) << shift << ' ' << low << ' ' << err;
            }
    // Zero has no leading bit to normalise to: without an error it is decided as zero, with one it
    // stays undecided.
    const fixed::Rounded zero = fixed::RoundToGrid(fixed::Float<2>{Fixed<2>{}, 7, 0});
    EXPECT_TRUE(zero.Decided);
    EXPECT_EQ(zero.Significand, 0u);
    EXPECT_FALSE(fixed::RoundToGrid(fixed::Float<2>{Fixed<2>{}, 7, 1}).Decided);
}

// RoundToGrid decides the common case (two words, a normal result) inline on single
// words; that decision must be the general one everywhere the case applies.
TEST(FixedPoint, InlineDecisionAgreesWithTheGeneralOne) {
    const std::uint64_t tops[] = {Half, Half + 1, Half + 2, All, All - 1};
    const std::uint64_t lows[] = {0, 1, Half - 11, Half - 10, Half - 1, Half, Half + 1, Half + 10, Half + 11, All};
    // The last two stand on either side of the quarter-step limit; 10 and 11 pair with the lows 10
    // and 11 away from the midpoint, so both touching and just missing occur.
    const std::uint64_t errors[] = {0, 1, 10, 11, (std::uint64_t{1} << 62) - 1, std::uint64_t{1} << 62};
    // -16381 is the lowest exponent with a normal result, as 0.5 * 2^-16381 = 2^-16382; 16384 is
    // the highest, where a top word of All can carry past the range.
    const int exponents[] = {1, -16380, -16381, 16384};
    for (const std::uint64_t top : tops)
        for (const std::uint64_t low : lows)
            for (const std::uint64_t err : errors)
                for (const int exp : exponents) {
                    const fixed::Float<2> x{Fixed<2>{{low, top}}, exp, err};
                    const fixed::Rounded inlined = fixed::RoundToGrid(x);
                    const fixed::Rounded general = fixed::RoundToGridAnywhere(x);
                    ASSERT_EQ(inlined.Decided, general.Decided) << top << ' ' << low << ' ' << err << ' ' << exp;
                    EXPECT_EQ(inlined.Significand, general.Significand) << top << ' ' << low << ' ' << err;
                    EXPECT_EQ(inlined.Exponent, general.Exponent) << top << ' ' << low << ' ' << err;
                }
}

TEST(ExtendedParts, TakesApartAndPutsTogetherBitForBit) {
    // Includes the smallest subnormal, another subnormal, the smallest normal and the largest
    // finite value.
    const Extended values[] = {1,    -1, 0.1L, 0x1p-16445L, 0x1.8p-16440L, 0x1p-16382L, 0x1.fffffffffffffffep16383L,
                               12345};
    for (const Extended x : values) {
        const ExtendedParts p = SplitExtended(x);
        ASSERT_TRUE(p.Finite);
        // The significand comes back with its top bit set even for subnormals.
        ASSERT_NE(p.Significand >> 63, 0u);
        int lowest = p.Exponent - 63;
        std::uint64_t sig = p.Significand;
        // Brings the lowest bit up to the weight the format can hold. For 2^-16445 it starts at
        // -16508, and 63 shifts turn 2^63 into 1. Only zero bits fall out, because each value is a
        // multiple of 2^-16445.
        while (lowest < -16445) {
            sig >>= 1;
            ++lowest;
        }
        EXPECT_EQ(JoinExtended(p.Negative, sig, lowest), x) << static_cast<double>(x);
    }
    EXPECT_EQ(SplitExtended(0x1p-16445L).Exponent, -16445);
    // Here the exponent belongs to the leading bit, so 2 has exponent 1; fixed::Float, with its
    // significand below one, would hold 2 with exponent 2.
    EXPECT_EQ(SplitExtended(-2.0L).Exponent, 1);
    EXPECT_TRUE(SplitExtended(-2.0L).Negative);
    EXPECT_TRUE(IsInf(JoinExtended(false, std::uint64_t{1} << 63, 16384 - 63)));
}

} // namespace
} // namespace tavrix
