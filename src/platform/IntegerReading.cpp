// Reading signed 32-bit integers: hexadecimal bit patterns and signed decimal text.
#include <charconv>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix {

namespace {

// Turns text into signed 32-bit integers. StrToInt looks for a hexadecimal prefix first and gives
// the digits after it to TryHexToInt32, which reports failure by its result; text without a prefix
// goes to std::from_chars as decimal. Each failure ends in RaiseInvalidInteger with the whole
// text, prefix or sign included.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

bool TryHexToInt32(std::string_view digits, std::int32_t& value) {
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t bits = 0;
    for (char c : digits) {
        const int digit = HexValue(c);
        if (digit < 0) return false;
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    // The bits are kept as they are, so FFFFFFFF gives -1 and 80000000 the lowest value; eight
    // digits fill the 32 bits exactly.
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
        if (digits.empty() || !IsDecimalDigit(digits[0])) RaiseInvalidInteger(text);
    }
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // Unread text counts as an error as well: "12a" stops at the a.
    if (error != std::errc() || end != digits.data() + digits.size()) RaiseInvalidInteger(text);
    return result;
}

} // namespace tavrix
