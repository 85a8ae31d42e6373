// Reading the check command's entries in either mode.
#include "check/EntryReading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

using boost::multiprecision::cpp_int;

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDecimalDigit);
}

[[noreturn]] void RaiseTooLong() {
    throw EConvertError("Слишком длинное число: не более " + IntToStr(MaxEntryDigits) + " цифр");
}

ExactRational ExactNumber(std::string_view text) {
    const auto separator = text.find(DecimalSeparator);
    if (separator == std::string_view::npos) return RationalEntry(text);
    std::string_view body = text;
    const bool negative = body.starts_with('-');
    if (body.starts_with('-') || body.starts_with('+')) body.remove_prefix(1);
    const auto point = body.find(DecimalSeparator);
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction = body.substr(point + 1);
    // Any other form is refused with the message of the integer reading.
    if (!AllDigits(whole) || !AllDigits(fraction) || (whole.empty() && fraction.empty())) return RationalEntry(text);
    std::string digits(whole);
    digits += fraction;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > static_cast<std::size_t>(MaxEntryDigits) ||
        fraction.size() > static_cast<std::size_t>(MaxEntryDigits))
        RaiseTooLong();
    const cpp_int num = digits.empty() ? cpp_int(0) : cpp_int(digits);
    const cpp_int den = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(fraction.size()));
    ExactRational value(num, den);
    return negative ? ExactRational(-value) : value;
}

// The decimals written after the separator and the power of ten after "E".
void CountDecimals(std::string_view text, int& decimals, long long& exponent) {
    decimals = 0;
    exponent = 0;
    const auto separator = text.find(DecimalSeparator);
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
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) return ExactNumber(entry);
    const ExactRational num = ExactNumber(entry.substr(0, slash));
    const ExactRational den = ExactNumber(entry.substr(slash + 1));
    if (den.is_zero()) RaiseDivisionByZero();
    return num / den;
}

RoundedNumber RoundedEntry(std::string_view entry) {
    RoundedNumber number;
    const auto slash = entry.find('/');
    if (slash != std::string_view::npos) {
        const double num = StrToFloat(entry.substr(0, slash));
        const double den = StrToFloat(entry.substr(slash + 1));
        if (den == 0) RaiseDivisionByZero();
        number.Value = num / den;
        if (!std::isfinite(number.Value)) RaiseFloatOverflow();
        return number;
    }
    number.Value = StrToFloat(entry);
    long long exponent = 0;
    CountDecimals(entry, number.Decimals, exponent);
    if (number.Decimals > 0) {
        number.HalfUnit = 0.5 * std::pow(10.0, static_cast<double>(exponent - number.Decimals));
        number.Decimals = static_cast<int>(std::clamp<long long>(number.Decimals - exponent, 0, 15));
    }
    return number;
}

} // namespace tavrix
