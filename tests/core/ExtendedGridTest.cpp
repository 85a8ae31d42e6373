// The one rounding onto the 80-bit grid, in 64-bit integers on every target:
// ties, sticky bits, the carry out of the significand, the subnormal range and
// the overflow edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/ExtendedGrid.h"

namespace tavrix {
namespace {

// Each table row gives a 128-bit significand, a sticky flag and a binary exponent, and one loop
// compares the rounded significand, exponent and finite flag with the row's expectation. Top is a
// normal significand with only its leading bit set; All is the largest one, where any round-up
// carries.
constexpr std::uint64_t Top = std::uint64_t{1} << 63;
constexpr std::uint64_t All = ~std::uint64_t{0};

TEST(ExtendedGrid, RoundsToNearestEvenOnceOverTheWholeRange) {
    struct Expected {
        std::uint64_t Significand;
        int Exponent;
    };
    // The input is (High * 2^64 + Low) * 2^Exponent, and Sticky marks something nonzero below
    // Low's last bit. So Top, 0 at -127 is 2^127 * 2^-127 = 1, expected as 2^63 * 2^-63. Result
    // exponents stop at -16445, so smaller values lose significand bits instead.
    const struct {
        const char* Name;
        std::uint64_t High, Low;
        bool Sticky;
        std::int64_t Exponent;          // of Low's last bit
        std::optional<Expected> Result; // none: beyond the largest finite value
    } cases[] = {
        {"1", Top, 0, false, -127, Expected{Top, -63}},
        {"1 + half an ulp: tie, stays even", Top, Top, false, -127, Expected{Top, -63}},
        {"odd + half an ulp: tie, up to even", Top | 1, Top, false, -127, Expected{Top + 2, -63}},
        {"a sticky bit past the tie", Top, Top, true, -127, Expected{Top + 1, -63}},
        {"a low bit past the tie", Top, Top | 1, false, -127, Expected{Top + 1, -63}},
        {"just short of the tie", Top, Top - 1, true, -127, Expected{Top, -63}},
        {"carry out of 64 bits", All, Top, false, -127, Expected{Top, -62}},
        {"half the smallest subnormal: tie, to zero", Top, 0, false, -16446 - 127, Expected{0, -16445}},
        {"just above half of it", Top, 0, true, -16446 - 127, Expected{1, -16445}},
        {"1.5 smallest subnormals: tie, to 2", Top | Top >> 1, 0, false, -16446 - 126, Expected{2, -16445}},
        {"subnormal rounding up to the smallest normal", All, 0, false, -16446 - 64, Expected{Top, -16445}},
        {"far below the range", Top, 0, true, -30000, Expected{0, -16445}},
        {"the largest finite value", All, 0, false, 16320 - 64, Expected{All, 16320}},
        {"just short of the tie above it", All, Top - 1, true, 16320 - 64, Expected{All, 16320}},
        {"the tie above it: overflow", All, Top, false, 16320 - 64, std::nullopt},
        {"far above the range", Top, 0, false, 20000, std::nullopt},
    };
    for (const auto& c : cases) {
        // No row expects these values, so a finite result that was never stored fails the
        // comparisons.
        GridValue rounded{12345, 678};
        const bool finite = RoundToExtendedGrid(c.High, c.Low, c.Sticky, c.Exponent, rounded);
        EXPECT_EQ(finite, c.Result.has_value()) << c.Name;
        // EXPECT_EQ does not stop the test, so both sides are checked before Result is
        // dereferenced.
        if (!finite || !c.Result) continue;
        EXPECT_EQ(rounded.Significand, c.Result->Significand) << c.Name;
        EXPECT_EQ(rounded.Exponent, c.Result->Exponent) << c.Name;
    }
}

} // namespace
} // namespace tavrix
