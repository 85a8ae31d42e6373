// The 36 built-in functions of the evaluator, the power operator and the constants.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Extended.h"

namespace tavrix {

// pi and pi/2 rounded to Extended (significand C90FDAA22168C235).
inline constexpr Extended Pi = 0xC.90FDAA22168C235p-2L;
inline constexpr Extended HalfPi = 0xC.90FDAA22168C235p-3L;

// Euler's number, the exponential of 1 as ExtExp forms it.
Extended EulerNumber();

// A function's upper-case name, what it means in Russian (for the help
// window's table) and its computation. Its index in FunctionNames is its
// function number; the scanner tries the names in table order.
struct FunctionEntry {
    std::string_view Name;
    std::string_view Meaning;
    Extended (*Compute)(Extended x);
};

inline constexpr int FunctionCount = 36;
extern const FunctionEntry FunctionNames[FunctionCount];

// The value of function `number` at x. Floating-point faults leave it as the
// platform's EFloatError; the explicit argument checks raise ERxParserError.
Extended ApplyFunction(int number, Extended x);

// base ^ exponent; its faults are the platform's.
Extended GeneralPower(Extended base, Extended exponent);

// base ^ n by repeated squaring; a negative n takes the reciprocal of the positive power.
Extended IntegerPower(Extended base, std::int32_t n);

} // namespace tavrix
