// The 80-bit extended arithmetic on a binary128 carrier.
//
// Sums come from the carrier (correctly rounded to 113 bits) and are rounded
// again to 64 bits: that second rounding is wrong only when the carrier's
// result lies exactly halfway between two 80-bit values, and then the exact
// error of the sum, found without rounding, tells the way. Products, quotients
// and square roots are formed from the 64-bit significands with integers and
// rounded once.
#include "platform/EmulatedExtended.h"

#ifdef TAVRIX_HAS_EMULATED_EXTENDED

#include <bit>
#include <cmath>
#include <cstring>

#include "platform/ExtendedGrid.h"

namespace tavrix {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr UInt128 One = 1;
constexpr UInt128 SignBitMask = One << 127;
constexpr UInt128 ExponentMask = UInt128{0x7FFF} << 112;
constexpr UInt128 FractionMask = (One << 112) - 1;
// The carrier bits below the 80-bit significand, and half of their weight.
constexpr int ExtraBits = 49;
constexpr UInt128 ExtraMask = (One << ExtraBits) - 1;
constexpr UInt128 HalfExtra = One << (ExtraBits - 1);
constexpr int CarrierBias = 16383;
// The weight of the lowest significand bit of a carrier subnormal, and of an 80-bit one.
constexpr int CarrierLowestExponent = -16494;

UInt128 BitsOf(ExtendedCarrier value) {
    UInt128 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

ExtendedCarrier FromBits(UInt128 bits) {
    ExtendedCarrier value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool IsSpecial(UInt128 bits) {
    return (bits & ExponentMask) == ExponentMask;
}

// A finite non-zero value taken apart: |value| = Significand x 2^Exponent,
// the significand at most 64 bits wide (80-bit values only).
struct Parts {
    bool Negative;
    std::uint64_t Significand;
    int Exponent;
};

Parts Split(ExtendedCarrier value) {
    const UInt128 bits = BitsOf(value);
    const int biased = static_cast<int>((bits & ExponentMask) >> 112);
    UInt128 fraction = bits & FractionMask;
    int exponent = CarrierLowestExponent;
    if (biased != 0) {
        fraction |= One << 112;
        exponent = biased - CarrierBias - 112;
    }
    return {(bits & SignBitMask) != 0, static_cast<std::uint64_t>(fraction >> ExtraBits), exponent + ExtraBits};
}

// |exact| = significand x 2^exponent, plus something below it when `sticky`,
// rounded to nearest even onto the 80-bit grid; beyond the range, infinity.
ExtendedCarrier RoundPack(bool negative, UInt128 significand, int exponent, bool sticky) {
    const UInt128 sign = negative ? SignBitMask : 0;
    if (significand == 0) return FromBits(sign);
    const auto high = static_cast<std::uint64_t>(significand >> 64);
    const int leadingZeros =
        high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(significand));
    const UInt128 normalized = significand << leadingZeros;
    GridValue rounded{};
    if (!RoundToExtendedGrid(static_cast<std::uint64_t>(normalized >> 64), static_cast<std::uint64_t>(normalized),
                             sticky, exponent - leadingZeros, rounded))
        return FromBits(sign | ExponentMask);
    const UInt128 kept = rounded.Significand;
    if (kept >> 63 == 0) return FromBits(sign | kept << ExtraBits); // zero or subnormal: the exponent is -16445
    const int biasedExponent = rounded.Exponent + 63 + CarrierBias; // positive and below 2^15 on the grid
    const auto biased = static_cast<UInt128>(biasedExponent);
    return FromBits(sign | biased << 112 | (kept & ((One << 63) - 1)) << ExtraBits);
}

// Rounds a carrier value to the 80-bit grid, given the sign of exact - value
// (`direction`), which settles a carrier value exactly halfway.
ExtendedCarrier RoundCarrier(ExtendedCarrier value, int direction) {
    const UInt128 bits = BitsOf(value);
    if (IsSpecial(bits)) return value;
    const UInt128 sign = bits & SignBitMask;
    UInt128 magnitude = bits ^ sign;
    const UInt128 extra = magnitude & ExtraMask;
    magnitude -= extra;
    const int away = sign != 0 ? -direction : direction; // the exact value's side, in magnitude
    const bool up =
        extra > HalfExtra || (extra == HalfExtra && (away > 0 || (away == 0 && ((magnitude >> ExtraBits) & 1) != 0)));
    if (up) magnitude += One << ExtraBits; // a carry runs into the exponent, and past the largest into infinity
    return FromBits(sign | magnitude);
}

int SignOf(ExtendedCarrier value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

EmulatedExtended EmulatedExtended::FromCarrier(ExtendedCarrier value) {
    return Raw(RoundCarrier(value, 0));
}

EmulatedExtended operator+(EmulatedExtended a, EmulatedExtended b) {
    const ExtendedCarrier x = a.value_, y = b.value_;
    const ExtendedCarrier sum = x + y;
    int direction = 0;
    if ((BitsOf(sum) & ExtraMask) == HalfExtra && !IsSpecial(BitsOf(sum))) {
        // Knuth's two-sum: x + y = sum + error exactly.
        const ExtendedCarrier yPart = sum - x;
        const ExtendedCarrier xPart = sum - yPart;
        direction = SignOf((x - xPart) + (y - yPart));
    }
    return EmulatedExtended::Raw(RoundCarrier(sum, direction));
}

EmulatedExtended operator*(EmulatedExtended a, EmulatedExtended b) {
    const ExtendedCarrier x = a.value_, y = b.value_;
    if (IsSpecial(BitsOf(x)) || IsSpecial(BitsOf(y)) || x == 0 || y == 0) return EmulatedExtended::Raw(x * y);
    const Parts p = Split(x), q = Split(y);
    return EmulatedExtended::Raw(
        RoundPack(p.Negative != q.Negative, UInt128{p.Significand} * q.Significand, p.Exponent + q.Exponent, false));
}

EmulatedExtended operator/(EmulatedExtended a, EmulatedExtended b) {
    const ExtendedCarrier x = a.value_, y = b.value_;
    if (IsSpecial(BitsOf(x)) || IsSpecial(BitsOf(y)) || x == 0 || y == 0) return EmulatedExtended::Raw(x / y);
    Parts p = Split(x), q = Split(y);
    // Both significands with their top bit at bit 63, so the quotient has 64 or 65 bits.
    const int shiftP = std::countl_zero(p.Significand), shiftQ = std::countl_zero(q.Significand);
    p.Significand <<= shiftP;
    q.Significand <<= shiftQ;
    const UInt128 dividend = UInt128{p.Significand} << 64;
    UInt128 quotient = dividend / q.Significand;
    UInt128 remainder = dividend % q.Significand;
    for (int i = 0; i < 2; ++i) { // two more quotient bits: a guard bit in every case
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= q.Significand) {
            remainder -= q.Significand;
            quotient |= 1;
        }
    }
    const int exponent = (p.Exponent - shiftP) - (q.Exponent - shiftQ) - 66;
    return EmulatedExtended::Raw(RoundPack(p.Negative != q.Negative, quotient, exponent, remainder != 0));
}

EmulatedExtended Sqrt(EmulatedExtended a) {
    const ExtendedCarrier x = a.Carrier();
    if (IsSpecial(BitsOf(x)) || x <= 0) return EmulatedExtended::FromCarrier(x < 0 ? (x - x) / (x - x) : x);
    Parts p = Split(x);
    const int shift = std::countl_zero(p.Significand);
    p.Significand <<= shift;
    p.Exponent -= shift;
    // radicand x 2^(exponent - 64 or 63), the power even; the root has 64 bits.
    const int wide = (p.Exponent & 1) == 0 ? 64 : 63;
    const UInt128 radicand = UInt128{p.Significand} << wide;
    // The integer square root: an estimate from Double, one Newton step, then exact corrections.
    constexpr UInt128 Largest = ~std::uint64_t{0};
    UInt128 root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(radicand)) / 2) * UInt128{2};
    root = (root + radicand / root) / 2;
    if (root > Largest) root = Largest;
    while (root * root > radicand)
        --root;
    while (root < Largest && (root + 1) * (root + 1) <= radicand)
        ++root;
    // The exact root is never halfway: root + 1/2 is the nearest even when
    // radicand - root^2 exceeds root, and never equal to the exact root.
    if (radicand - root * root > root) ++root;
    return EmulatedExtended::FromCarrier(RoundPack(false, root, (p.Exponent - wide) / 2, false));
}

bool IsNan(EmulatedExtended x) {
    return x != x;
}

bool IsInf(EmulatedExtended x) {
    return (BitsOf(x.Carrier()) & ~SignBitMask) == ExponentMask;
}

bool IsFinite(EmulatedExtended x) {
    return !IsSpecial(BitsOf(x.Carrier()));
}

bool SignBit(EmulatedExtended x) {
    return (BitsOf(x.Carrier()) & SignBitMask) != 0;
}

EmulatedExtended Abs(EmulatedExtended x) {
    return SignBit(x) ? -x : x;
}

EmulatedExtended CopySign(EmulatedExtended magnitude, EmulatedExtended sign) {
    return SignBit(magnitude) == SignBit(sign) ? magnitude : -magnitude;
}

EmulatedExtended Truncate(EmulatedExtended x) {
    constexpr ExtendedCarrier TwoTo63 = 9223372036854775808.0;
    const ExtendedCarrier value = x.Carrier();
    if (!(value > -TwoTo63 && value < TwoTo63)) return x; // whole already, or not a number
    return CopySign(EmulatedExtended(static_cast<std::int64_t>(value)), x);
}

std::int64_t NearestInteger(EmulatedExtended x) {
    const EmulatedExtended whole = Truncate(x);
    const EmulatedExtended rest = Abs(x - whole);
    auto result = static_cast<std::int64_t>(whole);
    if (rest > 0.5 || (rest == 0.5 && (result & 1) != 0)) result += SignBit(x) ? -1 : 1;
    return result;
}

EmulatedExtended ScaleToExtended(bool negative, std::uint64_t significand, int exponent) {
    return EmulatedExtended::FromCarrier(RoundPack(negative, significand, exponent, false));
}

} // namespace tavrix

#endif
