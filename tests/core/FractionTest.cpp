// Fraction arithmetic: exact results, reduction, text, and overflow found exactly where it happens.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "fraction/Fraction.h"
#include "platform/Exceptions.h"

using namespace tavrix;

namespace {

// Checks the 64-bit fraction functions on exact values and on the edges of their range. The
// operations return nothing and leave their answer in the shared register FractionResult, so a
// test must read it before the next call overwrites it. The large table runs each operation
// through Apply and compares the register, or the overflow exception, with Reference, which
// repeats the same steps in 128 bits. Normalising, the greatest common divisor and the text form
// are checked apart.
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
// Has no positive counterpart in 64 bits, so negating it overflows.
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

// The boundary table needs a 128-bit integer as its reference; 32-bit targets
// have none and leave it to the other targets.
#ifdef __SIZEOF_INT128__
__extension__ using Int128 = __int128;

// Gives the value back when it fits in 64 bits, and nothing when it does not.
std::optional<std::int64_t> Fit(Int128 v) {
    if (v > Max || v < Min) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

// The operations redone in 128 bits, step by step in the same order: the
// expected result, or nothing when some step leaves the 64-bit range.
std::optional<Fraction> Reference(char op, Fraction a, Fraction b) {
    // Used by multiplication and division only; addition and subtraction return from their own
    // branch.
    Int128 steps[2];
    switch (op) {
    case '+':
    case '-': {
        // One factor is widened before each multiplication, so the product is formed in 128 bits,
        // where two 64-bit factors cannot overflow. For 1/2 + 1/2 this gives den 4, p 2 and q 2,
        // and the result 4/4, unreduced.
        const auto den = Fit(Int128{a.Den} * b.Den);
        const auto p = Fit(Int128{a.Num} * b.Den);
        const auto q = Fit(Int128{b.Num} * a.Den);
        if (!den || !p || !q) return std::nullopt;
        const auto num = Fit(op == '+' ? Int128{*p} + *q : Int128{*p} - *q);
        // Both products can fit while their sum does not: Max/1 + 1/1 fails only at this step.
        if (!num) return std::nullopt;
        return Fraction{*num, *den};
    }
    case '*':
        steps[0] = Int128{a.Num} * b.Num, steps[1] = Int128{a.Den} * b.Den;
        break;
    default:
        // Division multiplies crosswise. A zero numerator in b gives a zero denominator and is no
        // error here: 3/4 by 0/1 is 3/0.
        steps[0] = Int128{a.Num} * b.Den, steps[1] = Int128{a.Den} * b.Num;
    }
    const auto num = Fit(steps[0]), den = Fit(steps[1]);
    if (!num || !den) return std::nullopt;
    return Fraction{*num, *den};
}

void Apply(char op, Fraction a, Fraction b) {
    switch (op) {
    case '+':
        return FractionAdd(a, b);
    case '-':
        return FractionSub(a, b);
    case '*':
        return FractionMul(a, b);
    default:
        return FractionDiv(a, b);
    }
}

TEST(FractionOperations, AgreeWith128BitArithmeticOnBoundaryValues) {
    // The values sit on both sides of the limit. 3037000499 squared fits in 64 bits and 3037000500
    // squared does not; 2^31 times 2^32 is one too large, while -2^31 times 2^32 is exactly Min
    // and fits.
    const std::int64_t values[] = {
        0,          1,         -1,           2,   -3, 1LL << 31, -(1LL << 31), 1LL << 32, -(1LL << 32), 3037000499,
        3037000500, 1LL << 62, -(1LL << 62), Max, Min};
    for (char op : {'+', '-', '*', '/'})
        for (auto an : values)
            for (auto ad : values)
                for (auto bn : values)
                    for (auto bd : values) {
                        const Fraction a{an, ad}, b{bn, bd};
                        const auto expected = Reference(op, a, b);
                        bool overflow = false;
                        try {
                            Apply(op, a, b);
                        } catch (const EIntegerOverflow& e) {
                            overflow = true;
                            EXPECT_EQ(e.Message(), "Integer overflow");
                        }
                        // Works in both directions: a missed overflow fails, and so does an
                        // exception for a result that fits. The assertion ends the test at the
                        // first mismatch instead of reporting thousands.
                        ASSERT_EQ(overflow, !expected.has_value())
                            << an << "/" << ad << " " << op << " " << bn << "/" << bd;
                        // After an overflow the content of the register is not checked.
                        if (expected) {
                            ASSERT_EQ(FractionResult.Num, expected->Num) << an << "/" << ad << op << bn << "/" << bd;
                            ASSERT_EQ(FractionResult.Den, expected->Den) << an << "/" << ad << op << bn << "/" << bd;
                        }
                    }
}

#endif // __SIZEOF_INT128__

TEST(FractionOperations, DoNotReduceAndAcceptTheRegisterAsOperand) {
    FractionAdd({1, 2}, {1, 2});
    EXPECT_EQ(FractionToStr(FractionResult), "4/4");
    // The register is operand and destination at once, so the operation must not overwrite a part
    // it still needs: 4/4 times 3/1 has to give 12/4.
    FractionMul(FractionResult, {3, 1});
    EXPECT_EQ(FractionToStr(FractionResult), "12/4");
    FractionDiv({3, 4}, {0, 1});
    EXPECT_EQ(FractionToStr(FractionResult), "3/0");
}

struct NormalizeCase {
    Fraction In, Out;
};

TEST(FractionNormalize, GivesLowestTermsWithTheSignOnTheNumerator) {
    // A zero numerator always ends as 0/1. A zero denominator under a non-zero numerator ends as
    // 1/0, and the sign is dropped: -7/0 and 7/0 give the same result.
    const NormalizeCase cases[] = {
        {{2, 4}, {1, 2}},   {{6, -4}, {-3, 2}},   {{-4, -8}, {1, 2}},     {{0, -5}, {0, 1}},
        {{5, -1}, {-5, 1}}, {{-1, 3}, {-1, 3}},   {{-7, 0}, {1, 0}},      {{7, 0}, {1, 0}},
        {{-1, -1}, {1, 1}}, {{-6, -4}, {3, 2}},   {{4, 4}, {1, 1}},       {{0, 4}, {0, 1}},
        {{1, -3}, {-1, 3}}, {{Max, Max}, {1, 1}}, {{Max, -1}, {-Max, 1}}, {{-Max, Max - 1}, {-Max, Max - 1}},
    };
    for (const auto& c : cases) {
        FractionNormalize(c.In);
        EXPECT_EQ(FractionResult.Num, c.Out.Num) << c.In.Num << "/" << c.In.Den;
        EXPECT_EQ(FractionResult.Den, c.Out.Den) << c.In.Num << "/" << c.In.Den;
        FractionNormalize(FractionResult); // normalising again changes nothing
        EXPECT_EQ(FractionResult.Num, c.Out.Num);
        EXPECT_EQ(FractionResult.Den, c.Out.Den);
    }
}

TEST(FractionNormalize, RefusesZeroOverZeroAndTheSmallestInteger) {
    try {
        FractionNormalize({0, 0});
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const EDivisionByZero& e) {
        EXPECT_EQ(e.Message(), "Division by zero");
    }
    // Min is refused in either position, even in Min/1, which is already in lowest terms.
    EXPECT_THROW(FractionNormalize({Min, 1}), EIntegerOverflow);
    EXPECT_THROW(FractionNormalize({1, Min}), EIntegerOverflow);
}

TEST(Gcd64, BinaryAlgorithm) {
    // With one zero the result is the other number, and two zeros give 0, so a caller that divides
    // by the result must exclude that pair.
    EXPECT_EQ(Gcd64(0, 0), 0);
    EXPECT_EQ(Gcd64(0, 9), 9);
    EXPECT_EQ(Gcd64(9, 0), 9);
    EXPECT_EQ(Gcd64(48, 18), 6);
    EXPECT_EQ(Gcd64(7, 7), 7);
    EXPECT_EQ(Gcd64(Max, Max - 1), 1);
    EXPECT_EQ(Gcd64(1LL << 62, 3LL << 40), 1LL << 40);
}

TEST(FractionToStr, WritesTheValueAsItStands) {
    // Nothing is reduced or moved: 4/2 and 5/-1 stay as they are, and only a denominator of
    // exactly 1 is left out. Min checks that the digits are right for a number that cannot be
    // negated.
    const std::pair<Fraction, const char*> cases[] = {
        {{5, 1}, "5"},   {{-3, 4}, "-3/4"}, {{0, 1}, "0"},     {{1, 0}, "1/0"},
        {{4, 2}, "4/2"}, {{5, -1}, "5/-1"}, {{-12, 1}, "-12"}, {{Min, Max}, "-9223372036854775808/9223372036854775807"},
    };
    for (const auto& [f, text] : cases)
        EXPECT_EQ(FractionToStr(f), text);
}

} // namespace
