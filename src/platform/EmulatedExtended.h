// The 80-bit extended format (64-bit significand, 15-bit exponent, subnormals)
// carried in IEEE binary128, for targets whose hardware has no such format.
//
// Every value held is one the 80-bit format can represent. Each operation
// rounds its exact result once, to nearest with ties to even, onto that grid,
// so results are bit for bit those of the x87 unit. Binary128 shares the
// exponent range of the 80-bit format, which is what makes the carrier work:
// an 80-bit subnormal is a binary128 subnormal with its 49 lowest bits clear,
// and rounding the encoding as an integer at bit 49 rounds the value.
//
// The class stands on its own beside the hardware `long double`, so that one
// program can compare the two.
#pragma once

#include <cfloat>
#include <concepts>
#include <cstdint>

#include "platform/Binary128.h"
#include "platform/BitCast.h"

// The emulation works on 128-bit integers, which 32-bit targets lack; there the
// hardware format is used anyway.
#ifdef __SIZEOF_INT128__
#define TAVRIX_HAS_EMULATED_EXTENDED 1

namespace tavrix {

using ExtendedCarrier = Binary128;

class EmulatedExtended {
public:
    constexpr EmulatedExtended() = default;
    template <std::integral Integer>
    constexpr EmulatedExtended(Integer value) : value_(static_cast<ExtendedCarrier>(value)) {} // exact: 64 bits at most
    constexpr EmulatedExtended(double value) : value_(static_cast<ExtendedCarrier>(value)) {}
    // A long double literal: exact where long double is the x87 format, rounded
    // to 64 bits where it is the carrier itself.
    constexpr EmulatedExtended(long double value) : value_(RoundLongDouble(value)) {}

    // The carrier holding the value, and the 80-bit value nearest to a carrier value.
    constexpr ExtendedCarrier Carrier() const { return value_; }
    static EmulatedExtended FromCarrier(ExtendedCarrier value);

    explicit operator double() const { return static_cast<double>(value_); }
    // Towards zero, as for the built-in types; the value must fit.
    explicit operator std::int64_t() const { return static_cast<std::int64_t>(value_); }
    explicit operator std::uint64_t() const { return static_cast<std::uint64_t>(value_); }
    explicit operator unsigned() const { return static_cast<unsigned>(value_); }

    friend EmulatedExtended operator+(EmulatedExtended a, EmulatedExtended b);
    friend EmulatedExtended operator-(EmulatedExtended a, EmulatedExtended b) { return a + -b; }
    friend EmulatedExtended operator*(EmulatedExtended a, EmulatedExtended b);
    friend EmulatedExtended operator/(EmulatedExtended a, EmulatedExtended b);
    friend constexpr EmulatedExtended operator-(EmulatedExtended a) { return Raw(-a.value_); }
    friend constexpr EmulatedExtended operator+(EmulatedExtended a) { return a; }
    EmulatedExtended& operator+=(EmulatedExtended b) { return *this = *this + b; }
    EmulatedExtended& operator-=(EmulatedExtended b) { return *this = *this - b; }
    EmulatedExtended& operator*=(EmulatedExtended b) { return *this = *this * b; }
    EmulatedExtended& operator/=(EmulatedExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(EmulatedExtended a, EmulatedExtended b) { return a.value_ == b.value_; }
    friend constexpr bool operator!=(EmulatedExtended a, EmulatedExtended b) { return a.value_ != b.value_; }
    friend constexpr bool operator<(EmulatedExtended a, EmulatedExtended b) { return a.value_ < b.value_; }
    friend constexpr bool operator<=(EmulatedExtended a, EmulatedExtended b) { return a.value_ <= b.value_; }
    friend constexpr bool operator>(EmulatedExtended a, EmulatedExtended b) { return a.value_ > b.value_; }
    friend constexpr bool operator>=(EmulatedExtended a, EmulatedExtended b) { return a.value_ >= b.value_; }

private:
    static constexpr ExtendedCarrier RoundLongDouble(long double value) {
#if LDBL_MANT_DIG == 113
        // Rounds the encoding as an integer at bit 49, ties to even (see above).
        __extension__ typedef unsigned __int128 Bits;
        const auto bits = BitCast<Bits>(value);
        const Bits sign = bits & (Bits{1} << 127);
        Bits magnitude = bits ^ sign;
        if ((magnitude >> 112) == 0x7FFF) return value;
        const Bits extra = magnitude & ((Bits{1} << 49) - 1);
        const Bits half = Bits{1} << 48;
        magnitude -= extra;
        if (extra > half || (extra == half && ((magnitude >> 49) & 1) != 0)) magnitude += Bits{1} << 49;
        return BitCast<long double>(sign | magnitude);
#else
        return static_cast<ExtendedCarrier>(value);
#endif
    }

    static constexpr EmulatedExtended Raw(ExtendedCarrier value) {
        EmulatedExtended result;
        result.value_ = value;
        return result;
    }

    ExtendedCarrier value_ = 0;
};

// The classification, sign and whole-number helpers of the emulated type.
bool IsNan(EmulatedExtended x);
bool IsInf(EmulatedExtended x);
bool IsFinite(EmulatedExtended x);
bool SignBit(EmulatedExtended x);
EmulatedExtended Abs(EmulatedExtended x);
EmulatedExtended CopySign(EmulatedExtended magnitude, EmulatedExtended sign);
EmulatedExtended Truncate(EmulatedExtended x);
// The nearest integer, ties to even; the value must fit in 64 bits.
std::int64_t NearestInteger(EmulatedExtended x);
// The square root, rounded once.
EmulatedExtended Sqrt(EmulatedExtended a);
// significand x 2^exponent, rounded once to the 80-bit grid.
EmulatedExtended ScaleToExtended(bool negative, std::uint64_t significand, int exponent);

// The elementary functions of the binary128 library, rounded once to 64 bits.
EmulatedExtended QuadSin(EmulatedExtended x);
EmulatedExtended QuadCos(EmulatedExtended x);
EmulatedExtended QuadArcTan(EmulatedExtended x);
EmulatedExtended QuadExp2(EmulatedExtended x);
EmulatedExtended QuadLn(EmulatedExtended x);

} // namespace tavrix
#endif
