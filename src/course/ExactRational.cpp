// Reading and writing the exact rationals of the course commands.
#include "course/ExactRational.h"

#include <algorithm>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix {

namespace {

using boost::multiprecision::cpp_int;

// Decimal digits after an optional sign, of any length.
bool IsDecimalInteger(std::string_view text) {
    // Only one sign is taken off, so "+-5" is not a decimal integer, and neither is a sign alone.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

cpp_int IntegerEntry(std::string_view text) {
    if (!IsDecimalInteger(text)) return cpp_int(StrToInt(text));
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    // Leading zeros go before the digits are counted, and because cpp_int reads a string starting
    // with 0 as octal: "012" must give 12, not 10.
    const auto digits = text.find_first_not_of('0');
    // Nothing but zeros, as in "000", has no first significant digit to cut to.
    if (digits == std::string_view::npos) return 0;
    text.remove_prefix(digits);
    if (text.size() > static_cast<std::size_t>(MaxEntryDigits))
        throw EConvertError("Слишком длинное число: не более " + IntToStr(MaxEntryDigits) + " цифр");
    const cpp_int value{std::string(text)};
    return negative ? cpp_int(-value) : value;
}

} // namespace

ExactRational RationalEntry(std::string_view entry) {
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) return ExactRational(IntegerEntry(entry));
    const cpp_int num = IntegerEntry(entry.substr(0, slash));
    // Everything after the first slash is the denominator, so for "1/2/3" the text "2/3" fails the
    // decimal test and goes to StrToInt.
    const cpp_int den = IntegerEntry(entry.substr(slash + 1));
    // A negative denominator is accepted: "3/-6" becomes -1/2.
    if (den == 0) RaiseDivisionByZero();
    // Divided rather than constructed from the pair, which must not have a negative denominator.
    return ExactRational(num) / ExactRational(den);
}

void CheckWorkingSize(const ExactRational& value) {
    // The limit, a one followed by MaxWorkingDigits zeros, is the smallest number that is too
    // long, hence the >= below. It is computed once, on the first call.
    static const cpp_int limit = boost::multiprecision::pow(cpp_int(10), MaxWorkingDigits);
    if (boost::multiprecision::abs(numerator(value)) >= limit || denominator(value) >= limit)
        throw Exception("Числа в ходе решения длиннее " + IntToStr(MaxWorkingDigits) +
                        " цифр: решите эту задачу в режиме «Числа»");
}

void AppendRational(std::string& out, const ExactRational& value) {
    out += numerator(value).str();
    // The sign is carried by the numerator, so a denominator never prints a minus.
    if (denominator(value) != 1) {
        out += '/';
        out += denominator(value).str();
    }
}

} // namespace tavrix
