// An Extended taken apart into sign, 64-bit significand and exponent, and put
// together again from them, by its bits: no arithmetic, so no rounding.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace tavrix {

// |x| = Significand x 2^(Exponent - 63). A normal value has bit 63 of the
// significand set; a subnormal one is shifted up until it has, and its exponent
// goes below -16382 accordingly. Zero has significand 0.
struct ExtendedParts {
    bool Negative = false;
    bool Finite = true;
    std::uint64_t Significand = 0;
    int Exponent = 0;
};

ExtendedParts SplitExtended(Extended x);

// -significand x 2^exponent when negative, else +significand x 2^exponent, for
// a value on the grid: a significand of 64 bits with its top bit set and an
// exponent from -16445 up, or a subnormal's with exponent -16445. Beyond the
// largest finite value it is infinity.
Extended JoinExtended(bool negative, std::uint64_t significand, int exponent);

} // namespace tavrix
