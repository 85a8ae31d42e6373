// The exception classes of Tavrix: every failure a user can meet is one of these.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tavrix {

// The base of every error Tavrix raises: it carries the text the error box shows.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// An entry that is not a number or an integer of the accepted form.
class EConvertError : public Exception {
    using Exception::Exception;
};

// A 64-bit integer product, sum or difference that does not fit.
class EIntegerOverflow : public Exception {
    using Exception::Exception;
};

// An integer division by zero (normalising 0/0).
class EDivisionByZero : public Exception {
    using Exception::Exception;
};

// The three floating-point faults: overflow, division by zero, invalid operation.
class EFloatError : public Exception {
    using Exception::Exception;
};
class EFloatOverflow : public EFloatError {
    using EFloatError::EFloatError;
};
class EFloatZeroDivide : public EFloatError {
    using EFloatError::EFloatError;
};
class EFloatInvalidOperation : public EFloatError {
    using EFloatError::EFloatError;
};

inline constexpr std::string_view MsgInvalidFloat = "'%s' is not a valid floating point value";
inline constexpr std::string_view MsgInvalidInteger = "'%s' is not a valid integer value";
inline constexpr std::string_view MsgIntegerOverflow = "Integer overflow";
inline constexpr std::string_view MsgDivisionByZero = "Division by zero";
inline constexpr std::string_view MsgFloatOverflow = "Floating point overflow";
inline constexpr std::string_view MsgFloatZeroDivide = "Floating point division by zero";
inline constexpr std::string_view MsgFloatInvalidOperation = "Invalid floating point operation";

[[noreturn]] void RaiseInvalidFloat(std::string_view text);
[[noreturn]] void RaiseInvalidInteger(std::string_view text);
[[noreturn]] void RaiseIntegerOverflow();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseFloatOverflow();
[[noreturn]] void RaiseFloatZeroDivide();
[[noreturn]] void RaiseFloatInvalidOperation();

// The text of the error box for a message: a full stop is added when the last
// character sorts after "." (a letter or a digit), not after "." or ")".
std::string ErrorBoxText(std::string_view message);

} // namespace tavrix
