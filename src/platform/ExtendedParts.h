// An Extended taken apart into sign, 64-bit significand and exponent, and put
// together again from them, by its bits: no arithmetic, so no rounding. Inline: the
// elementary functions call both once a call.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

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

namespace parts_detail {

inline constexpr int Bias = 16383;

// The sign, biased exponent field and 64-bit significand (integer bit explicit)
// of the 80-bit format, from whichever form holds it.
struct Fields {
    bool Negative;
    int Biased;
    std::uint64_t Significand;
};

#ifdef TAVRIX_EXTENDED_IS_EMULATED
// The binary128 carrier: 15-bit exponent, 112-bit fraction of which the top 63
// bits are the 80-bit value's (the rest are zero), words least significant first.
inline Fields FieldsOf(Extended x) {
    const auto carrier = x.Carrier();
    std::uint64_t words[2];
    std::memcpy(words, &carrier, sizeof words);
    const int biased = static_cast<int>((words[1] >> 48) & 0x7FFF);
    const std::uint64_t fraction = ((words[1] & 0xFFFFFFFFFFFFu) << 15) | (words[0] >> 49); // the top 63 fraction bits
    const std::uint64_t integerBit = biased != 0 ? std::uint64_t{1} << 63 : 0;
    return {(words[1] >> 63) != 0, biased, integerBit | fraction};
}

inline Extended FromFields(bool negative, int biased, std::uint64_t significand) {
    std::uint64_t words[2];
    const std::uint64_t fraction = significand & ~(std::uint64_t{1} << 63);
    words[0] = fraction << 49;
    words[1] = (negative ? std::uint64_t{1} << 63 : 0) | (static_cast<std::uint64_t>(biased) << 48) | (fraction >> 15);
    ExtendedCarrier carrier;
    std::memcpy(&carrier, words, sizeof words);
    return EmulatedExtended::FromCarrier(carrier); // on the grid already: unchanged
}
#else
// The x87 format in memory: the significand, then sign and exponent in 16 bits.
inline Fields FieldsOf(Extended x) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t top;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&top, bytes + 8, sizeof top);
    return {(top >> 15) != 0, top & 0x7FFF, significand};
}

inline Extended FromFields(bool negative, int biased, std::uint64_t significand) {
    unsigned char bytes[sizeof(Extended)] = {};
    const auto top = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + 8, &top, sizeof top);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}
#endif

} // namespace parts_detail

// Splits x; see ExtendedParts.
inline ExtendedParts SplitExtended(Extended x) {
    using namespace parts_detail;
    const Fields f = FieldsOf(x);
    ExtendedParts parts;
    parts.Negative = f.Negative;
    if (f.Biased == 0x7FFF) {
        parts.Finite = false;
        parts.Significand = f.Significand << 1; // zero for infinity, not for NaN
        return parts;
    }
    if (f.Significand == 0) return parts;
    const int shift = std::countl_zero(f.Significand);
    parts.Significand = f.Significand << shift;
    parts.Exponent = (f.Biased == 0 ? 1 : f.Biased) - Bias - shift;
    return parts;
}

// -significand x 2^exponent when negative, else +significand x 2^exponent, for
// a value on the grid: a significand of 64 bits with its top bit set and an
// exponent from -16445 up, or a subnormal's with exponent -16445. Beyond the
// largest finite value it is infinity.
inline Extended JoinExtended(bool negative, std::uint64_t significand, int exponent) {
    using namespace parts_detail;
    if (significand == 0) return negative ? -Extended(0) : Extended(0);
    if (exponent + 63 > Bias) return FromFields(negative, 0x7FFF, std::uint64_t{1} << 63); // infinity
    if ((significand >> 63) == 0) return FromFields(negative, 0, significand);             // subnormal: exponent -16445
    return FromFields(negative, exponent + 63 + Bias, significand);
}

// The quiet NaN that invalid operations give: all exponent bits, the top two significand bits.
inline Extended QuietNaN() {
    return parts_detail::FromFields(false, 0x7FFF, std::uint64_t{3} << 62);
}

} // namespace tavrix
