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

// Until the course reader reads decimals itself: a plain decimal it refuses is
// read here as the exact decimal fraction, with the same limit on its digits.
// Once the reader takes decimals this is never reached.
std::optional<ExactRational> PlainDecimal(std::string_view text) {
    std::string_view body = text;
    const bool negative = body.starts_with('-');
    if (body.starts_with('-') || body.starts_with('+')) body.remove_prefix(1);
    const auto point = body.find_first_of(".,");
    if (point == std::string_view::npos || body.find('.', point + 1) != std::string_view::npos) return std::nullopt;
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction = body.substr(point + 1);
    const auto digits = [](std::string_view t) { return std::all_of(t.begin(), t.end(), IsDecimalDigit); };
    if (!digits(whole) || !digits(fraction) || (whole.empty() && fraction.empty())) return std::nullopt;
    std::string all(whole);
    all += fraction;
    all.erase(0, std::min(all.find_first_not_of('0'), all.size()));
    if (all.size() > static_cast<std::size_t>(MaxEntryDigits) ||
        fraction.size() > static_cast<std::size_t>(MaxEntryDigits))
        throw EConvertError("Слишком длинное число: не более " + IntToStr(MaxEntryDigits) + " цифр");
    ExactRational value = all.empty() ? ExactRational(0) : RationalEntry(all);
    value /= boost::multiprecision::pow(boost::multiprecision::cpp_int(10), static_cast<unsigned>(fraction.size()));
    return negative ? ExactRational(-value) : value;
}

ExactRational ExactPart(std::string_view text) {
    try {
        return FractionArithmetic::Read(text);
    } catch (const EConvertError&) {
        if (auto decimal = PlainDecimal(text)) return *decimal;
        throw;
    }
}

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
    // The reader's own quotient, unless a side is a decimal it does not yet read.
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) return ExactPart(entry);
    try {
        return FractionArithmetic::Read(entry);
    } catch (const EConvertError&) {
        const ExactRational den = ExactPart(entry.substr(slash + 1));
        const ExactRational num = ExactPart(entry.substr(0, slash));
        if (den.is_zero()) RaiseDivisionByZero();
        return num / den;
    }
}

RoundedNumber RoundedEntry(std::string_view entry) {
    RoundedNumber number;
    const auto slash = entry.find('/');
    if (slash != std::string_view::npos) {
        // A quotient is exact; until the number reader takes quotients its two sides are read by it one by one.
        try {
            number.Value = NumberArithmetic::Read(entry);
        } catch (const EConvertError&) {
            const double num = NumberArithmetic::Read(entry.substr(0, slash));
            const double den = NumberArithmetic::Read(entry.substr(slash + 1));
            if (den == 0) RaiseDivisionByZero();
            number.Value = num / den;
        }
        if (!std::isfinite(number.Value)) RaiseFloatOverflow();
        return number;
    }
    number.Value = NumberArithmetic::Read(entry);
    long long exponent = 0;
    CountDecimals(entry, number.Decimals, exponent);
    if (number.Decimals > 0) {
        number.HalfUnit = 0.5 * std::pow(10.0, static_cast<double>(exponent - number.Decimals));
        number.Decimals = static_cast<int>(std::clamp<long long>(number.Decimals - exponent, 0, 15));
    }
    return number;
}

} // namespace tavrix
