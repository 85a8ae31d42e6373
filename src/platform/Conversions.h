// Text <-> number conversions, independent of the C library's locale: decimal
// reading (DecimalReading.cpp), integer reading (IntegerReading.cpp) and
// integer formatting (IntegerFormatting.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Extended.h"

namespace tavrix {

// One of the digits 0 to 9; never the C library's isdigit, which follows its locale.
inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number taken apart: sign, the digits before and after the point,
// and the power of ten written after "E".
struct DecimalText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;
};

enum class DecimalStatus { Ok, Overflow };

// The extended value nearest to a decimal number (ties to even). A value beyond
// the extended range gives Overflow; one far below it reads as zero.
DecimalStatus DecimalToExtended(const DecimalText& number, Extended& value);

// A number entry: an optional sign, digits with at most one decimal separator
// (at least one digit or the separator), then optionally "E" or "e", an
// optional sign and exponent digits, read only while the exponent stays below
// 500. False when the text has another form or is beyond the extended range.
bool TryStrToExtended(std::string_view text, char separator, Extended& value);

// A number entry stored as a Double: "'%s' is not a valid floating point value"
// for a malformed text, "Floating point overflow" beyond the Double range.
double StrToFloat(std::string_view text);

// A signed 32-bit integer: an optional sign and decimal digits, or, without a
// sign, 1 to 8 hexadecimal digits after "$", "x", "X", "0x" or "0X" taken as
// the bit pattern. "'%s' is not a valid integer value" otherwise.
std::int32_t StrToInt(std::string_view text);

// 1 to 8 hexadecimal digits (either case) taken as the bit pattern of a signed
// 32-bit integer: "FFFFFFFF" is -1. False for any other text.
bool TryHexToInt32(std::string_view digits, std::int32_t& value);

// Plain signed decimal text of an integer.
std::string IntToStr(std::int64_t value);
void AppendInt(std::string& out, std::int64_t value);

} // namespace tavrix
