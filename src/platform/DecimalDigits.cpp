// Taking a Double apart into 18 significant digits and rounding them.
#include "platform/DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>

#include "platform/BitCast.h"
#include "platform/Conversions.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

using boost::multiprecision::cpp_int;

constexpr int SignificantDigits = 18;

// Writes the decimal digits of value, most significant first, without leading
// zeros; returns how many.
int WriteDigits(std::uint64_t value, char* out) {
    char reversed[20];
    int count = 0;
    for (; value != 0; value /= 10)
        reversed[count++] = static_cast<char>('0' + value % 10);
    std::reverse_copy(reversed, reversed + count, out);
    return count;
}

} // namespace

DecimalDigits ToDecimalDigits(double value) {
    DecimalDigits number;
    number.Negative = std::signbit(value);
    if (value == 0 || !std::isfinite(value)) return number;
    // |value| = significand x 2^exponent, an integer of up to 767 decimal digits
    // times a power of ten (m x 2^-k = m x 5^k x 10^-k). Only its leading
    // digits are formed, exactly, and rounded once, so that no C library's
    // conversion decides a digit.
    const auto bits = BitCast<std::uint64_t>(value);
    const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    exponent += zeros;
    const auto width = static_cast<std::int64_t>(std::bit_width(significand));
    // The integer's decimal logarithm from below, within 0.31, in units of
    // 2^-20; so its length is lengthBelow or one more.
    constexpr std::int64_t Log10Of2 = 315653, Log10Of5 = 732922;
    const std::int64_t logarithm =
        exponent >= 0 ? (width - 1 + exponent) * Log10Of2 : (width - 1) * Log10Of2 + std::int64_t{-exponent} * Log10Of5;
    const std::int64_t lengthBelow = (logarithm >> 20) + 1;
    // The integer divided by 10^drop, rounded down, has 20 or 21 digits (all of
    // them when the integer is shorter), enough for the rounding to 18; `rest` tells
    // whether the division dropped anything but zeros.
    const int drop = static_cast<int>(std::max<std::int64_t>(0, lengthBelow - 20));
    cpp_int leading = significand;
    bool rest = false;
    if (exponent >= 0) {
        // m x 2^e / 10^drop = m x 2^(e - drop) / 5^drop, with drop <= e.
        leading <<= static_cast<unsigned>(exponent - drop);
        if (drop > 0) {
            cpp_int remainder;
            divide_qr(cpp_int(leading), pow(cpp_int(5), static_cast<unsigned>(drop)), leading, remainder);
            rest = !remainder.is_zero();
        }
    } else {
        // m x 5^k / 10^drop = m x 5^(k - drop) / 2^drop, with drop <= k; m x 5^k
        // is odd, so any drop leaves a remainder.
        leading *= pow(cpp_int(5), static_cast<unsigned>(-exponent - drop));
        leading >>= static_cast<unsigned>(drop);
        rest = drop > 0;
    }
    // leading < 10^21: its digits, in two parts below 10^11.
    constexpr std::uint64_t Ten11 = 100000000000;
    const auto high = static_cast<std::uint64_t>(leading / Ten11);
    const auto low = static_cast<std::uint64_t>(leading % Ten11);
    char digits[24];
    int length = WriteDigits(high != 0 ? high : low, digits);
    if (high != 0) {
        auto part = low;
        for (int i = 10; i >= 0; --i, part /= 10)
            digits[length + i] = static_cast<char>('0' + part % 10);
        length += 11;
    }
    number.Exponent = length + drop + (exponent >= 0 ? 0 : exponent);
    number.Count = std::min(length, SignificantDigits);
    std::copy(digits, digits + number.Count, number.Digits);
    if (length > SignificantDigits) {
        // Correctly rounded: to nearest, an exact half to the even digit.
        const char next = digits[SignificantDigits];
        rest = rest || std::any_of(digits + SignificantDigits + 1, digits + length, [](char c) { return c != '0'; });
        const bool odd = (number.Digits[SignificantDigits - 1] - '0') % 2 != 0;
        if (next > '5' || (next == '5' && (rest || odd))) {
            int i = SignificantDigits - 1;
            while (i >= 0 && number.Digits[i] == '9')
                number.Digits[i--] = '0';
            if (i < 0) {
                number.Digits[0] = '1';
                ++number.Exponent;
            } else {
                ++number.Digits[i];
            }
        }
    }
    while (number.Count > 0 && number.Digits[number.Count - 1] == '0')
        --number.Count;
    return number;
}

void RoundDecimalDigits(DecimalDigits& number, int keep) {
    if (keep < 0) {
        number.Count = 0;
        return;
    }
    if (keep >= number.Count) return;
    const bool up = number.Digits[keep] >= '5';
    number.Count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.Digits[i] == '9')
            --i;
        if (i < 0) {
            number.Digits[0] = '1';
            number.Count = 1;
            ++number.Exponent;
        } else {
            ++number.Digits[i];
            number.Count = i + 1;
        }
    }
    while (number.Count > 0 && number.Digits[number.Count - 1] == '0')
        --number.Count;
}

void AppendScientific(std::string& out, const DecimalDigits& number) {
    if (number.Negative) out += '-';
    out += number.Digits[0];
    if (number.Count > 1) {
        out += DecimalSeparator;
        out.append(number.Digits + 1, static_cast<std::size_t>(number.Count - 1));
    }
    out += 'E';
    AppendInt(out, number.Exponent - 1);
}

} // namespace tavrix
