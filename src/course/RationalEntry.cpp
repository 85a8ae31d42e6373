// Reading the exact rationals of fraction-mode entries.
#include "course/RationalEntry.h"

#include <algorithm>
#include <cstdint>

#include "matrix/Readers.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix {

namespace {

using boost::multiprecision::cpp_int;

// Decimal digits after an optional sign, of any length.
bool IsDecimalInteger(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Decimal digits in pieces of up to 19, which a 64-bit word holds. Boost's
// own conversions between text and cpp_int go through the streams' flags and
// the locale, which the page's module would otherwise carry for these alone.
constexpr int PieceDigits = 19;

cpp_int FromDigits(std::string_view digits) {
    cpp_int value = 0;
    while (!digits.empty()) {
        const std::size_t length = digits.size() % PieceDigits == 0 ? PieceDigits : digits.size() % PieceDigits;
        std::uint64_t piece = 0, scale = 1;
        for (const char c : digits.substr(0, length)) {
            piece = piece * 10 + static_cast<std::uint64_t>(c - '0');
            scale *= 10;
        }
        value = value * scale + piece;
        digits.remove_prefix(length);
    }
    return value;
}

[[noreturn]] void RaiseTooLong() {
    throw EConvertError("Слишком длинное число: не более " + IntToStr(MaxEntryDigits) + " цифр");
}

cpp_int IntegerEntry(std::string_view text) {
    if (!IsDecimalInteger(text)) return cpp_int(StrToInt(text));
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    const auto digits = text.find_first_not_of('0');
    if (digits == std::string_view::npos) return 0;
    text.remove_prefix(digits);
    if (text.size() > static_cast<std::size_t>(MaxEntryDigits)) RaiseTooLong();
    const cpp_int value = FromDigits(text);
    return negative ? cpp_int(-value) : value;
}

// An integer as IntegerEntry reads it, or a decimal as its exact fraction:
// mantissa = its digits without the point, value = mantissa * 10^(exponent -
// decimals), each of the three within MaxEntryDigits.
ExactRational NumberPart(std::string_view text) {
    DecimalText number;
    if (ReadEntryForm(text, number) != EntryForm::Decimal) return ExactRational(IntegerEntry(text));
    std::string digits(number.integerDigits);
    digits += number.fractionDigits;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > static_cast<std::size_t>(MaxEntryDigits) ||
        number.fractionDigits.size() > static_cast<std::size_t>(MaxEntryDigits))
        RaiseTooLong();
    if (number.exponent > MaxEntryDigits || number.exponent < -MaxEntryDigits)
        throw EConvertError("Показатель степени после E — от -" + IntToStr(MaxEntryDigits) + " до " +
                            IntToStr(MaxEntryDigits));
    const std::int64_t scale = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
    const cpp_int power = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(scale < 0 ? -scale : scale));
    const cpp_int mantissa = FromDigits(digits);
    ExactRational value = scale >= 0 ? ExactRational(mantissa * power) : ExactRational(mantissa) / ExactRational(power);
    return number.negative ? ExactRational(-value) : value;
}

} // namespace

ExactRational RationalEntry(std::string_view entry) {
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) return NumberPart(entry);
    const ExactRational num = NumberPart(entry.substr(0, slash));
    const ExactRational den = NumberPart(entry.substr(slash + 1));
    if (den.is_zero()) RaiseDivisionByZero();
    return num / den;
}

} // namespace tavrix
