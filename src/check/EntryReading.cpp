// Reading the check command's entries in either mode.
#include "check/EntryReading.h"

#include <algorithm>
#include <cmath>

#include "course/CourseArithmetic.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

// The decimals written after the point (or comma) and the power of ten after "E".
void CountDecimals(std::string_view text, int& decimals, long long& exponent) {
    decimals = 0;
    exponent = 0;
    const auto separator = text.find_first_of(std::string(".,") + DecimalSeparator);
    std::size_t at = 0;
    if (separator != std::string_view::npos) {
        at = separator + 1;
        while (at < text.size() && IsDecimalDigit(text[at])) {
            ++decimals;
            ++at;
        }
    }
    const auto e = text.find_first_of("eE");
    if (e == std::string_view::npos) return;
    std::string_view power = text.substr(e + 1);
    const bool negative = power.starts_with('-');
    if (power.starts_with('-') || power.starts_with('+')) power.remove_prefix(1);
    for (const char c : power)
        if (IsDecimalDigit(c) && exponent < 1000) exponent = exponent * 10 + (c - '0');
    if (negative) exponent = -exponent;
}

} // namespace

ExactRational ExactEntry(std::string_view entry) {
    return FractionArithmetic::Read(entry);
}

RoundedNumber RoundedEntry(std::string_view entry) {
    RoundedNumber number;
    number.Value = NumberArithmetic::Read(entry);
    // A quotient is exact as typed: it has no last digit to be off by half a unit.
    if (entry.find('/') != std::string_view::npos) return number;
    long long exponent = 0;
    CountDecimals(entry, number.Decimals, exponent);
    if (number.Decimals > 0) {
        number.HalfUnit = 0.5 * std::pow(10.0, static_cast<double>(exponent - number.Decimals));
        number.Decimals = static_cast<int>(std::clamp<long long>(number.Decimals - exponent, 0, 15));
    }
    return number;
}

} // namespace tavrix
