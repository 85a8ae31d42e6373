// Raising the platform errors with their fixed messages, and the error-box text.
#include "platform/Exceptions.h"

#include "platform/Utf8.h"

namespace tavrix {

namespace {

// Every raiser throws its own exception class with an owned copy of a fixed message, so none
// returns. The two conversion errors first go through Substitute, which puts the rejected text
// where the pattern has its first %s; the pattern must contain one.
std::string Substitute(std::string_view pattern, std::string_view text) {
    std::string message;
    const auto at = pattern.find("%s");
    message.reserve(pattern.size() + text.size());
    // With "'%s' is not a valid integer value", at is 1: the opening quote, the text, then
    // everything from index 3.
    message.append(pattern.substr(0, at)).append(text).append(pattern.substr(at + 2));
    return message;
}

} // namespace

void RaiseInvalidFloat(std::string_view text) {
    throw EConvertError(Substitute(MsgInvalidFloat, text));
}
void RaiseInvalidInteger(std::string_view text) {
    throw EConvertError(Substitute(MsgInvalidInteger, text));
}
void RaiseIntegerOverflow() {
    throw EIntegerOverflow(std::string(MsgIntegerOverflow));
}
void RaiseDivisionByZero() {
    throw EDivisionByZero(std::string(MsgDivisionByZero));
}
void RaiseFloatOverflow() {
    throw EFloatOverflow(std::string(MsgFloatOverflow));
}
void RaiseFloatZeroDivide() {
    throw EFloatZeroDivide(std::string(MsgFloatZeroDivide));
}
void RaiseFloatInvalidOperation() {
    throw EFloatInvalidOperation(std::string(MsgFloatInvalidOperation));
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // The empty test comes first, so LastCodePoint always has a character to read.
    if (!text.empty() && LastCodePoint(text) > U'.') text += '.';
    return text;
}

} // namespace tavrix
