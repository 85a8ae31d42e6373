// Decimal and hexadecimal text to numbers and back, with std::from_chars and std::to_chars.
#include "platform/Conversions.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cstdlib>

#include "platform/Exceptions.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

// Beyond these decimal exponents of the leading digit a value is surely
// outside the extended range (about 3.4E-4932 .. 1.19E4932, subnormals to 3.6E-4951).
constexpr std::int64_t MaxLeadingExponent = 4933;
constexpr std::int64_t MinLeadingExponent = -4952;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// 10^0 .. 10^27: 5^27 still fits in 64 bits, so each is exact in Extended.
constexpr int MaxExactPower = 27;
constexpr auto ExactPowersOfTen = [] {
    std::array<Extended, MaxExactPower + 1> powers{};
    Extended power = 1;
    for (Extended& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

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

// The subnormal value nearest to a decimal text. std::from_chars reports every
// result below the normal range as out of range without giving it, so the C
// library reads it, in a "C" locale of its own, whatever the process locale is.
Extended ReadSubnormal(const std::string& text, Extended zero) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    if (cLocale == nullptr) return zero;
    return strtold_l(text.c_str(), nullptr, cLocale);
}

} // namespace

DecimalStatus DecimalToExtended(const DecimalText& number, Extended& value) {
    if (TryExactDecimal(number, value)) return DecimalStatus::Ok;
    const Extended zero = number.negative ? -0.0L : 0.0L;
    std::string digits;
    digits.reserve(number.integerDigits.size() + number.fractionDigits.size());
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
    std::string text;
    text.reserve(digits.size() - first + 16);
    if (number.negative) text += '-';
    text += digits[first];
    text += '.';
    text.append(digits, first + 1);
    text += 'e';
    AppendInt(text, leading);
    Extended parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc::result_out_of_range) {
        if (leading > 0) return DecimalStatus::Overflow;
        parsed = ReadSubnormal(text, zero);
    }
    value = parsed;
    return DecimalStatus::Ok;
}

bool TryStrToExtended(std::string_view text, char separator, Extended& value) {
    std::size_t pos = 0;
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    DecimalText number;
    if (at(pos) == '+' || at(pos) == '-') number.negative = text[pos++] == '-';
    const std::size_t integerStart = pos;
    while (IsDigit(at(pos)))
        ++pos;
    number.integerDigits = text.substr(integerStart, pos - integerStart);
    bool hasSeparator = false;
    if (pos < text.size() && text[pos] == separator) {
        hasSeparator = true;
        const std::size_t fractionStart = ++pos;
        while (IsDigit(at(pos)))
            ++pos;
        number.fractionDigits = text.substr(fractionStart, pos - fractionStart);
    }
    if (number.integerDigits.empty() && !hasSeparator) return false;
    if (at(pos) == 'E' || at(pos) == 'e') {
        ++pos;
        bool negativeExponent = false;
        if (at(pos) == '+' || at(pos) == '-') negativeExponent = text[pos++] == '-';
        std::int64_t exponent = 0;
        while (IsDigit(at(pos)) && exponent < 500)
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

bool TryHexToInt32(std::string_view digits, std::int32_t& value) {
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t bits = 0;
    for (char c : digits) {
        const int digit = HexValue(c);
        if (digit < 0) return false;
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(bits);
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::size_t pos = 0;
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        pos = 1;
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        pos = 2;
    if (pos > 0) {
        std::int32_t value = 0;
        if (!TryHexToInt32(text.substr(pos), value)) RaiseInvalidInteger(text);
        return value;
    }
    // from_chars takes "-" but not "+"; a "+" must be followed by a digit, not a second sign.
    std::string_view digits = text;
    if (!digits.empty() && digits[0] == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || !IsDigit(digits[0])) RaiseInvalidInteger(text);
    }
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (error != std::errc() || end != digits.data() + digits.size()) RaiseInvalidInteger(text);
    return result;
}

void AppendInt(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

std::string IntToStr(std::int64_t value) {
    std::string text;
    AppendInt(text, value);
    return text;
}

} // namespace tavrix
