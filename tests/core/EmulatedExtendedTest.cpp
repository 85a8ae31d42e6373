// The binary128 emulation of the 80-bit format on the cases where a second
// rounding would show: exact halves, sums whose halfway lies past the
// carrier's 113 bits, the subnormal range and the overflow threshold. Where
// the x87 unit is at hand the same table is checked against it, so the
// expected values are the hardware's own.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/EmulatedExtended.h"

#ifdef TAVRIX_HAS_EMULATED_EXTENDED
namespace tavrix {
namespace {

// The leading bit of a 64-bit significand. {Top, -63} is therefore 1, and adding 1 to the
// significand moves it by one ulp, 2^-63.
constexpr std::uint64_t Top = std::uint64_t{1} << 63;

// +-Significand x 2^Exponent, or an infinity.
struct Value {
    std::uint64_t Significand;
    int Exponent;
    bool Negative = false;
    bool Infinite = false;
};

constexpr Value Infinity{0, 0, false, true};
// The limits of the format: 2^-16445 is the smallest step, Top times that step is 2^-16382, and
// Max is one ulp of 2^16320 short of 2^16384.
constexpr Value MinSubnormal{1, -16445};
constexpr Value MinNormal{Top, -16445};
constexpr Value Max{~std::uint64_t{0}, 16320};

// An infinity has no significand to scale, so it is made by dividing a signed one by zero.
EmulatedExtended Emulated(const Value& v) {
    if (v.Infinite) return EmulatedExtended(v.Negative ? -1.0 : 1.0) / 0.0;
    return ScaleToExtended(v.Negative, v.Significand, v.Exponent);
}

#if LDBL_MANT_DIG == 64
long double Hardware(const Value& v) {
    if (v.Infinite) return v.Negative ? -HUGE_VALL : HUGE_VALL;
    // Exact for the values in the table: a 64-bit significand fits this long double whole, and
    // ldexp changes only the exponent.
    const long double magnitude = std::ldexp(static_cast<long double>(v.Significand), v.Exponent);
    return v.Negative ? -magnitude : magnitude;
}
#endif

enum class Op { Add, Sub, Mul, Div, Sqrt };

// Sqrt uses A alone; its rows fill B with {0, 0}.
struct Case {
    const char* Name;
    Op Operation;
    Value A, B, Expected;
};

template <typename T> T Apply(Op op, T a, T b) {
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Mul:
        return a * b;
    case Op::Div:
        return a / b;
    default:
        // if constexpr drops the other branch for each T, so neither square root has to compile
        // for the other type.
        if constexpr (std::is_same_v<T, EmulatedExtended>)
            return Sqrt(a);
        else
            return std::sqrt(a);
    }
}

TEST(EmulatedExtended, RoundsOnceLikeTheX87Unit) {
    // The third row is 1 + 2^-64 + 2^-127, just over half an ulp above 1. A 113-bit sum starting
    // at 1 ends at 2^-112 and loses the last term, which leaves a false tie that would go down to
    // 1 instead of up to Top + 1. The fourth row is the same trap from below: 1.5 ulps less 2^-127
    // must give Top + 1, where a tie would go to Top + 2.
    const Case cases[] = {
        {"1 + half an ulp: tie to even", Op::Add, {1, 0}, {1, -64}, {1, 0}},
        {"odd + half an ulp: tie up", Op::Add, {Top + 1, -63}, {1, -64}, {Top + 2, -63}},
        {"tie decided past the carrier's bits", Op::Add, {1, 0}, {Top + 1, -127}, {Top + 1, -63}},
        {"tie decided past the carrier's bits, below", Op::Sub, {Top + 2, -63}, {Top + 1, -127}, {Top + 1, -63}},
        {"sparse product on a tie",
         Op::Mul,
         {Top + (1u << 31), -63},
         {Top + (1u << 31), -63},
         {Top + (1ull << 32), -63}},
        {"sparse product just past a tie",
         Op::Mul,
         {Top + (1u << 31), -63},
         {Top + (1u << 31) + 1, -63},
         {Top + (1ull << 32) + 2, -63}},
        {"one third", Op::Div, {1, 0}, {3, 0}, {0xAAAAAAAAAAAAAAABu, -65}},
        {"quotient in the subnormal range", Op::Div, MinNormal, {3, 0}, {0x2AAAAAAAAAAAAAABu, -16445}},
        {"half the smallest subnormal: tie to zero", Op::Mul, MinSubnormal, {1, -1}, {0, 0}},
        {"one and a half subnormals: tie to two", Op::Mul, {3, -16445}, {1, -1}, {2, -16445}},
        {"subnormal difference", Op::Sub, MinNormal, MinSubnormal, {Top - 1, -16445}},
        {"largest plus half an ulp overflows", Op::Add, Max, {1, 16319}, Infinity},
        {"largest plus less than half an ulp", Op::Add, Max, {Top + 1, 16319 - 64}, Max},
        {"largest over one half overflows", Op::Div, Max, {1, -1}, Infinity},
        {"square root of 2", Op::Sqrt, {2, 0}, {0, 0}, {0xB504F333F9DE6484u, -63}},
        {"square root of the smallest subnormal", Op::Sqrt, MinSubnormal, {0, 0}, {0xB504F333F9DE6484u, -8286}},
        {"square root of the largest", Op::Sqrt, Max, {0, 0}, {~std::uint64_t{0}, 8128}},
    };
    for (const Case& c : cases) {
        const EmulatedExtended got = Apply(c.Operation, Emulated(c.A), Emulated(c.B));
        // The sign is checked apart because == takes -0 and 0 as equal.
        EXPECT_TRUE(got == Emulated(c.Expected) && SignBit(got) == c.Expected.Negative) << c.Name;
#if LDBL_MANT_DIG == 64
        EXPECT_EQ(Apply(c.Operation, Hardware(c.A), Hardware(c.B)), Hardware(c.Expected)) << c.Name << " (x87)";
#endif
    }
}

// Rounding to Double: ties to even, and the subnormal Doubles.
TEST(EmulatedExtended, RoundsToDoubleOnce) {
    // Here the ulp of 1 is 2^-52, so 2^10 in the significand is a tie and goes to 1, while one
    // unit more goes up. In subnormal steps of 2^-1074, half a step goes to 0 and one and a half
    // to two. The last value lies less than half an ulp below 2^1024 and overflows.
    const struct {
        Value From;
        double To;
    } cases[] = {
        {{Top + (1u << 10), -63}, 1.0}, {{Top + (1u << 10) + 1, -63}, 1.0 + 0x1p-52}, {{1, -1075}, 0.0},
        {{3, -1075}, 0x1p-1073},        {{~std::uint64_t{0}, 960}, HUGE_VAL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<double>(Emulated(c.From)), c.To) << c.To;
}

} // namespace
} // namespace tavrix
#endif
