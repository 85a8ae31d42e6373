// Decimal text to Extended, correctly rounded, independent of the C library and its locale.
//
// A literal of any length costs time in proportion to its length: its digits
// are scanned once, and the rounding is decided from its leading digits with
// integers of bounded size (see DecimalToExtended).
#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <string>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/ExtendedGrid.h"
#include "platform/ExtendedParts.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

// Beyond these decimal exponents of the leading digit a value is surely
// outside the extended range (about 3.4E-4932 .. 1.19E4932, subnormals to 3.6E-4951).
constexpr std::int64_t MaxLeadingExponent = 4933;
constexpr std::int64_t MinLeadingExponent = -4952;

// 10^0 .. 10^27: 5^27 still fits in 64 bits, so each is exact in Extended.
constexpr int MaxExactPower = 27;
constexpr Extended ExactPowersOfTen[MaxExactPower + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// The common short literal without the text round trip: when its significant
// digits fit in 64 bits and its power of ten is exact, one multiplication or
// division is the only rounding, so the result is the correctly rounded value.
bool TryExactDecimal(const DecimalText& number, Extended& value) {
    constexpr int MaxExactDigits = 19; // below 10^19 < 2^64
    std::uint64_t significand = 0;
    int count = 0;
    const auto accumulate = [&](std::string_view part) {
        for (const char c : part) {
            if (count == 0 && c == '0') continue;
            if (++count > MaxExactDigits) return false;
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return true;
    };
    if (!accumulate(number.integerDigits) || !accumulate(number.fractionDigits)) return false;
    const std::int64_t scale = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
    if (scale < -MaxExactPower || scale > MaxExactPower) return false;
    const Extended digits = static_cast<Extended>(significand);
    const Extended magnitude = scale >= 0 ? digits * ExactPowersOfTen[static_cast<std::size_t>(scale)]
                                          : digits / ExactPowersOfTen[static_cast<std::size_t>(-scale)];
    value = number.negative ? -magnitude : magnitude;
    return true;
}

// Beyond this many significant digits the rest only tells whether the value
// lies above the digits kept: no Extended value nor halfway point between two
// of them has this many significant digits (about 11500 at most), so a final
// digit 1 in place of the rest rounds the same way.
constexpr std::size_t MaxSignificantDigits = 12000;

// The leading digits that decide the rounding of a longer literal but for
// inputs made to lie within 10^-39 of a halfway point.
constexpr std::size_t LeadingDigits = 40;

using boost::multiprecision::cpp_int;

// number x 2^exponent plus a sticky bit below it (`inexact`), rounded to
// nearest, ties to even, onto the Extended grid. False when the result is
// beyond the range.
bool RoundToExtended(const cpp_int& number, std::int64_t exponent, bool inexact, bool negative, Extended& value) {
    const std::int64_t length = number.is_zero() ? 0 : static_cast<std::int64_t>(msb(number)) + 1;
    GridValue rounded{0, 0};
    if (length != 0) {
        // The 64 bits from bit `low` upwards; bits below bit 0 read as 0.
        const auto bitsFrom = [&](std::int64_t low) {
            const cpp_int part = low >= 0 ? cpp_int(number >> static_cast<unsigned>(low))
                                          : cpp_int(number << static_cast<unsigned>(-low));
            return static_cast<std::uint64_t>(part & cpp_int(~std::uint64_t{0}));
        };
        // The top 128 bits go to the grid rounding; any bit below them is sticky.
        const bool below = length > 128 && static_cast<std::int64_t>(lsb(number)) < length - 128;
        if (!RoundToExtendedGrid(bitsFrom(length - 64), bitsFrom(length - 128), inexact || below,
                                 exponent + length - 128, rounded))
            return false;
    }
    value = JoinExtended(negative, rounded.Significand, rounded.Exponent);
    return true;
}

// digits as an integer, nine at a time.
cpp_int ReadDigits(std::string_view digits) {
    cpp_int number;
    std::size_t i = 0;
    for (; i + 9 <= digits.size(); i += 9) {
        std::uint32_t chunk = 0;
        for (std::size_t j = i; j < i + 9; ++j)
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
        number *= 1000000000u;
        number += chunk;
    }
    for (; i < digits.size(); ++i) {
        number *= 10u;
        number += static_cast<unsigned>(digits[i] - '0');
    }
    return number;
}

// The correctly rounded value of number x 10^scale: an exact product when the
// scale is positive, else a quotient of 67 or 68 bits with a sticky bit for
// what lies below it.
bool ExactDecimalToExtended(cpp_int number, std::int64_t scale, bool negative, Extended& value) {
    if (scale >= 0) {
        number *= pow(cpp_int(5), static_cast<unsigned>(scale));
        return RoundToExtended(number, scale, false, negative, value);
    }
    const cpp_int divisor = pow(cpp_int(5), static_cast<unsigned>(-scale));
    // number x 2^shift / 5^-scale has 67 or 68 bits. A negative shift drops
    // low bits of the number first: floor(floor(n / 2^k) / d) = floor(n / (2^k d)),
    // and the quotient is exact only if both divisions are.
    const std::int64_t shift = 67 + static_cast<std::int64_t>(msb(divisor)) - static_cast<std::int64_t>(msb(number));
    bool inexact = false;
    if (shift >= 0) {
        number <<= static_cast<unsigned>(shift);
    } else {
        inexact = static_cast<std::int64_t>(lsb(number)) < -shift;
        number >>= static_cast<unsigned>(-shift);
    }
    cpp_int quotient, remainder;
    divide_qr(number, divisor, quotient, remainder);
    return RoundToExtended(quotient, scale - shift, inexact || !remainder.is_zero(), negative, value);
}

} // namespace

// A literal of more than LeadingDigits significant digits lies strictly
// between lead x 10^s and (lead + 1) x 10^s, where lead is its first
// LeadingDigits digits (the rest is not zero: trailing zeros are gone).
// Rounding is monotonic, so when both ends round to the same Extended value
// the literal does too, and its other digits need not be read as a number.
// The ends' integers are bounded by the powers of five of the exponent range
// (below 12,000 bits), whatever the literal's length. The ends round apart only when a halfway point between
// two Extended values lies within 10^-39 of the literal (relatively), which a
// literal must be made for; then all its digits decide, at most
// MaxSignificantDigits of them.
DecimalStatus DecimalToExtended(const DecimalText& number, Extended& value) {
    if (TryExactDecimal(number, value)) return DecimalStatus::Ok;
    const Extended zero = JoinExtended(number.negative, 0, 0);
    std::string digits;
    digits.reserve(number.integerDigits.size() + number.fractionDigits.size() + 1);
    digits.append(number.integerDigits).append(number.fractionDigits);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        value = zero;
        return DecimalStatus::Ok;
    }
    // Decimal exponent of the leading significant digit: value = d.ddd x 10^leading.
    const std::int64_t leading =
        static_cast<std::int64_t>(number.integerDigits.size()) - static_cast<std::int64_t>(first) - 1 + number.exponent;
    if (leading > MaxLeadingExponent) return DecimalStatus::Overflow;
    if (leading < MinLeadingExponent) {
        value = zero;
        return DecimalStatus::Ok;
    }
    digits.erase(0, first);
    if (digits.size() > MaxSignificantDigits) {
        const bool rest = digits.find_first_not_of('0', MaxSignificantDigits) != std::string::npos;
        digits.resize(MaxSignificantDigits);
        if (rest) digits += '1';
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const auto scaleOf = [&](std::size_t count) { return leading - static_cast<std::int64_t>(count) + 1; };
    if (digits.size() > LeadingDigits) {
        cpp_int lead = ReadDigits(std::string_view(digits).substr(0, LeadingDigits));
        Extended low = 0, high = 0;
        if (!ExactDecimalToExtended(lead, scaleOf(LeadingDigits), number.negative, low))
            return DecimalStatus::Overflow; // the literal lies above an end that overflows already
        lead += 1u;
        if (ExactDecimalToExtended(lead, scaleOf(LeadingDigits), number.negative, high) && low == high) {
            value = low;
            return DecimalStatus::Ok;
        }
    }
    return ExactDecimalToExtended(ReadDigits(digits), scaleOf(digits.size()), number.negative, value)
               ? DecimalStatus::Ok
               : DecimalStatus::Overflow;
}

bool TryStrToExtended(std::string_view text, char separator, Extended& value) {
    std::size_t pos = 0;
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    DecimalText number;
    if (at(pos) == '+' || at(pos) == '-') number.negative = text[pos++] == '-';
    const std::size_t integerStart = pos;
    while (IsDecimalDigit(at(pos)))
        ++pos;
    number.integerDigits = text.substr(integerStart, pos - integerStart);
    bool hasSeparator = false;
    if (pos < text.size() && text[pos] == separator) {
        hasSeparator = true;
        const std::size_t fractionStart = ++pos;
        while (IsDecimalDigit(at(pos)))
            ++pos;
        number.fractionDigits = text.substr(fractionStart, pos - fractionStart);
    }
    if (number.integerDigits.empty() && !hasSeparator) return false;
    if (at(pos) == 'E' || at(pos) == 'e') {
        ++pos;
        bool negativeExponent = false;
        if (at(pos) == '+' || at(pos) == '-') negativeExponent = text[pos++] == '-';
        std::int64_t exponent = 0;
        while (IsDecimalDigit(at(pos)) && exponent < 500)
            exponent = exponent * 10 + (text[pos++] - '0');
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    if (pos != text.size()) return false;
    return DecimalToExtended(number, value) == DecimalStatus::Ok;
}

double StrToFloat(std::string_view text) {
    Extended value = 0;
    if (!TryStrToExtended(text, DecimalSeparator, value)) RaiseInvalidFloat(text);
    return RoundToDouble(value);
}

} // namespace tavrix
