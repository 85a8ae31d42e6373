// The one rounding of an exact binary value onto the grid of the 80-bit extended format.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tavrix {

// The grid: 64 significant bits; the lowest bit of a subnormal weighs
// 2^-16445; every finite value lies below 2^16384.
inline constexpr int ExtendedLowestExponent = -16445;
inline constexpr int ExtendedHighestExponent = 16383;

// |value| = Significand x 2^Exponent, on the grid: Significand is 0 for zero
// and below 2^63 exactly for a subnormal (Exponent is then -16445).
struct GridValue {
    std::uint64_t Significand;
    int Exponent;
};

// (high x 2^64 + low) x 2^exponent, plus a positive amount below the weight of
// low's last bit when `sticky`, rounded to nearest with ties to even onto the
// grid. The top bit of `high` must be set. False when the result lies beyond
// the largest finite value. Written with 64-bit integers only, so every
// target rounds the same way: the arithmetic of the emulated Extended, the
// reading of decimal text and the elementary functions' fixed point all come here.
inline bool RoundToExtendedGrid(std::uint64_t high, std::uint64_t low, bool sticky, std::int64_t exponent,
                                GridValue& rounded) {
    const std::int64_t top = exponent + 127;
    std::int64_t lowest = std::max<std::int64_t>(top - 63, ExtendedLowestExponent);
    // How many of the 128 bits fall below the kept ones: 64 unless the result is subnormal.
    const std::int64_t drop = lowest - exponent;
    std::uint64_t kept = 0;
    bool half = false, below = sticky;
    if (drop == 64) {
        kept = high;
        half = (low >> 63) != 0;
        below = below || (low << 1) != 0;
    } else if (drop < 128) {
        const auto shift = static_cast<int>(drop - 64);
        kept = high >> shift;
        half = ((high >> (shift - 1)) & 1u) != 0;
        below = below || (high & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0 || low != 0;
    } else if (drop == 128) {
        half = (high >> 63) != 0;
        below = below || (high << 1) != 0 || low != 0;
    } // else below half the smallest subnormal: zero
    if (half && (below || (kept & 1u) != 0)) {
        ++kept;
        if (kept == 0) { // carried out of 64 bits: 2^64 = 2^63 x 2
            kept = std::uint64_t{1} << 63;
            ++lowest;
        }
    }
    if (kept != 0 && lowest + static_cast<std::int64_t>(std::bit_width(kept)) - 1 > ExtendedHighestExponent)
        return false;
    rounded = {kept, static_cast<int>(lowest)};
    return true;
}

} // namespace tavrix
