// The character level of the evaluator: preparing the text and scanning operands.
#include <cstdint>
#include <limits>

#include "Parsing/Functions.h"
#include "Parsing/Parsing.h"
#include "Parsing/RXTConst.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

// Position is a 32-bit index that must reach one past the end marker.
constexpr std::size_t MaxTextLength = std::numeric_limits<std::int32_t>::max() - 2;

// A whole number of at most this many digits is below 10^19 < 2^64.
constexpr std::int32_t MaxExactWholeDigits = 19;

// Exponent digits stop counting here: any larger exponent is out of range all the same.
constexpr std::int64_t ExponentCeiling = 1'000'000'000;

bool IsHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The end marker is never a point, whatever separator a front end has set.
bool IsDecimalPoint(char c) {
    return c == '.' || (c == DecimalSeparator && c != '\0');
}

bool IsDecimalBody(char c) {
    return IsDecimalDigit(c) || c == 'E' || c == 'e' || IsDecimalPoint(c);
}

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// What may follow a number or a constant: the end, a closing bracket or an operator.
bool IsOperandFollower(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code <= 32 || c == ')' || c == '*' || c == '+' || c == '-' || c == '/' || c == '^';
}

} // namespace

void TRxMathParser::PrepareSource(std::string_view text) {
    if (text.size() > MaxTextLength) RaiseParserError(RXTConst::MsgSyntaxError);
    // Written through a pointer: this loop runs over every character of the entry.
    Source.resize(text.size() + 2);
    char* const begin = Source.data();
    char* out = begin;
    std::int64_t balance = 0, deepest = 0;
    for (const char c : text) {
        if (c == '(') {
            if (++balance > deepest) deepest = balance;
        } else if (c == ')') {
            --balance;
        }
        if (static_cast<unsigned char>(c) > 32) {
            // A leading sign acts on a zero put in front of it.
            if (out == begin && (c == '+' || c == '-')) *out++ = '0';
            *out++ = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    *out++ = '\0';
    Source.resize(static_cast<std::size_t>(out - begin));
    if (balance != 0) RaiseParserError(RXTConst::MsgMissingBracket);
    // Every level of recursion opens a bracket, so the deepest bracket bounds the recursion.
    if (deepest > MaxNestingDepth) RaiseParserError(RXTConst::MsgNestingTooDeep);
    Position = 1;
}

// number = ( hexadecimal | decimal ) , & follower ;
bool TRxMathParser::ScanNumber(Extended& value) {
    const std::int32_t start = Position;
    const bool valid = CurrentChar() == '$' ? ScanHexNumber(value) : ScanDecimalNumber(value);
    if (valid && IsOperandFollower(CurrentChar())) return true;
    value = 0;
    Position = start;
    return false;
}

// "$" and 1 to 8 hexadecimal digits: a 32-bit two's-complement pattern.
bool TRxMathParser::ScanHexNumber(Extended& value) {
    Advance();
    const std::int32_t start = Position;
    while (IsHexDigit(CurrentChar()))
        Advance();
    std::int32_t bits = 0;
    if (!TryHexToInt32(std::string_view(Source).substr(static_cast<std::size_t>(start) - 1,
                                                       static_cast<std::size_t>(Position - start)),
                       bits))
        return false;
    value = bits;
    return true;
}

// [sign] mantissa [E [sign] digits], the mantissa being digits with at most one
// decimal point, or the point alone. The literal must not run on into a further
// point, digit or "E".
bool TRxMathParser::ScanDecimalNumber(Extended& value) {
    DecimalText number;
    const auto view = [&](std::int32_t from) {
        return std::string_view(Source).substr(static_cast<std::size_t>(from) - 1,
                                               static_cast<std::size_t>(Position - from));
    };
    const char first = CurrentChar();
    if (first == '+' || first == '-') {
        number.negative = first == '-';
        Advance();
    }
    const std::int32_t integerStart = Position;
    std::uint64_t whole = 0; // wraps past 19 digits, and is then not used
    while (IsDecimalDigit(CurrentChar())) {
        whole = whole * 10 + static_cast<std::uint64_t>(CurrentChar() - '0');
        Advance();
    }
    // The most common literal, a whole number below 10^19 with nothing after
    // its digits, is exact in Extended: the value the general reading gives.
    if (Position > integerStart && Position - integerStart <= MaxExactWholeDigits && !IsDecimalBody(CurrentChar())) {
        value = static_cast<Extended>(whole);
        if (number.negative) value = -value;
        return true;
    }
    number.integerDigits = view(integerStart);
    bool point = false;
    if (IsDecimalPoint(CurrentChar())) {
        point = true;
        Advance();
        const std::int32_t fractionStart = Position;
        while (IsDecimalDigit(CurrentChar()))
            Advance();
        number.fractionDigits = view(fractionStart);
    }
    if (number.integerDigits.empty() && !point) return false;
    if (CurrentChar() == 'E' || CurrentChar() == 'e') {
        Advance();
        bool negativeExponent = false;
        if (CurrentChar() == '+' || CurrentChar() == '-') {
            negativeExponent = CurrentChar() == '-';
            Advance();
        }
        if (!IsDecimalDigit(CurrentChar())) return false;
        std::int64_t exponent = 0;
        for (; IsDecimalDigit(CurrentChar()); Advance())
            if (exponent < ExponentCeiling) exponent = exponent * 10 + (CurrentChar() - '0');
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    if (IsDecimalBody(CurrentChar())) return false;
    if (DecimalToExtended(number, value) == DecimalStatus::Overflow) RaiseFloatOverflow();
    return true;
}

// constant = ( "E" | "PI" ) , & follower ;
bool TRxMathParser::ScanConstant(Extended& value) {
    if (CurrentChar() == 'E' && IsOperandFollower(CharAt(1))) {
        value = EulerNumber();
        Advance();
        return true;
    }
    if (CurrentChar() == 'P' && CharAt(1) == 'I' && IsOperandFollower(CharAt(2))) {
        value = Pi;
        Position += 2;
        return true;
    }
    return false;
}

// function = one of the names of FunctionNames , & "(" ;
// A name counts only when "(" follows it directly, which tells "SQRT(" from
// "SQR(" and "SCH(" from "SC(".
bool TRxMathParser::ScanFunctionName(int& number) {
    if (!IsNameStart(CurrentChar())) return false;
    const std::string_view rest = std::string_view(Source).substr(static_cast<std::size_t>(Position) - 1);
    for (int i = 0; i < FunctionCount; ++i) {
        const std::string_view name = FunctionNames[i].Name;
        if (rest[0] == name[0] && rest.starts_with(name) && rest[name.size()] == '(') {
            number = i;
            Position += static_cast<std::int32_t>(name.size());
            return true;
        }
    }
    return false;
}

} // namespace tavrix
