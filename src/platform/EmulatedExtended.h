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

namespace tavrix {

#if LDBL_MANT_DIG == 113
using ExtendedCarrier = long double;
#elif defined(__SIZEOF_FLOAT128__)
__extension__ typedef __float128 ExtendedCarrier;
#else
#error "The 80-bit Extended emulation needs IEEE binary128: a binary128 long double or the __float128 type"
#endif

class EmulatedExtended {
public:
    constexpr EmulatedExtended() = default;
    template <std::integral Integer>
    constexpr EmulatedExtended(Integer value) : value_(static_cast<ExtendedCarrier>(value)) {} // exact: 64 bits at most
    constexpr EmulatedExtended(double value) : value_(static_cast<ExtendedCarrier>(value)) {}
    // For constants: a literal with more than 64 significant bits is not rounded here.
    constexpr EmulatedExtended(long double value) : value_(static_cast<ExtendedCarrier>(value)) {}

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
EmulatedExtended Sqrt(EmulatedExtended x);
// significand x 2^exponent, rounded once to the 80-bit grid.
EmulatedExtended ScaleToExtended(bool negative, std::uint64_t significand, int exponent);

// The elementary functions of the binary128 library, rounded once to 64 bits.
EmulatedExtended QuadSin(EmulatedExtended x);
EmulatedExtended QuadCos(EmulatedExtended x);
EmulatedExtended QuadArcTan(EmulatedExtended x);
EmulatedExtended QuadExp2(EmulatedExtended x);
EmulatedExtended QuadLn(EmulatedExtended x);

} // namespace tavrix
