// The expression evaluator: TRxMathParser, its error class and EvaluateExpression.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/Extended.h"

namespace tavrix {

// Every error the evaluator detects itself; its message comes from RXTConst.
class ERxParserError : public Exception {
    using Exception::Exception;
};

// Raises ERxParserError with the text of message `number` of RXTConst.
[[noreturn]] void RaiseParserError(int number);

// Brackets and function calls may nest this deep; deeper texts are refused
// before evaluation, so that the recursive descent never exhausts the stack.
inline constexpr int MaxNestingDepth = 1000;

// A recursive-descent evaluator for one expression text. One instance serves
// one evaluation.
class TRxMathParser {
public:
    // 1-based index of the current character of Source.
    std::int32_t Position = 1;
    // The prepared text: no character of code 0..32, ASCII letters upper-cased,
    // a "0" in front of a leading sign, and a NUL end marker.
    std::string Source;

    Extended Evaluate(std::string_view text);

    // Scanner.
    void PrepareSource(std::string_view text);
    char CurrentChar() const { return Source[static_cast<std::size_t>(Position) - 1]; }
    void Advance() { ++Position; }
    bool ScanNumber(Extended& value);
    bool ScanConstant(Extended& value);
    bool ScanFunctionName(int& number);

    // Grammar.
    Extended ParseSum();
    Extended ParseProduct();
    Extended ParsePower();
    Extended ParseOperand();

private:
    // The character `offset` places after the cursor; the end marker stops every look-ahead.
    char CharAt(std::int32_t offset) const { return Source[static_cast<std::size_t>(Position + offset) - 1]; }
    bool ScanHexNumber(Extended& value);
    bool ScanDecimalNumber(Extended& value);
};

// Evaluates an expression text with a parser of its own.
Extended EvaluateExpression(std::string_view text);

} // namespace tavrix
