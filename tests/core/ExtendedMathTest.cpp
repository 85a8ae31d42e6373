// The checked elementary functions: the int64 boundaries and the faults.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/ExtendedMath.h"

namespace tavrix {
namespace {

TEST(ExtendedMath, RoundAndTruncAtTheEdgesOfInt64) {
    constexpr auto Min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(ExtTrunc(-0x1p63L), Min);
    EXPECT_EQ(ExtRound(-0x1p63L), Min);
    EXPECT_EQ(ExtTrunc(0x1p63L - 1), std::numeric_limits<std::int64_t>::max());
    // Ties to even: 2^63 - 0.5 lies between 2^63 - 1 (odd) and 2^63 (even, out of range).
    EXPECT_THROW(ExtRound(0x1p63L - 0.5L), EFloatInvalidOperation);
    EXPECT_EQ(ExtRound(-0x1p62L - 0.5L), -0x1p62L);
    EXPECT_THROW(ExtTrunc(0x1p63L), EFloatInvalidOperation);
    EXPECT_THROW(ExtRound(-0x1p63L - 1), EFloatInvalidOperation);
}

TEST(ExtendedMath, Faults) {
    EXPECT_THROW(ExtLn(0), EFloatZeroDivide);
    EXPECT_THROW(ExtLn(-0.0L), EFloatZeroDivide);
    EXPECT_THROW(ExtLn(-1), EFloatInvalidOperation);
    EXPECT_THROW(ExtSqrt(-1e-4000L), EFloatInvalidOperation);
    EXPECT_EQ(ExtSqrt(-0.0L), 0);
    EXPECT_THROW(ExtExp(11357), EFloatOverflow);
    EXPECT_GT(ExtExp(11356), 0);
    EXPECT_EQ(ExtExp(-20000), 0);
    EXPECT_EQ(ExtSin(0x1p63L), 0);
    EXPECT_EQ(ExtCos(-0x1p63L), 0);
}

} // namespace
} // namespace tavrix
