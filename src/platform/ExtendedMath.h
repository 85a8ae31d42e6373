// Elementary functions on Extended whose faults are raised by explicit checks.
//
// Each primitive checks its operand before computing, or its result after, and
// raises the platform's floating-point faults just as ExtAdd and its kin do,
// so that the same inputs fail at every optimisation level.
//
// Sine, cosine, arctangent, 2^x and ln are correctly rounded (to nearest, ties
// to even) and computed in integer fixed point, so every target gives the same
// bits (ElementaryExpLog.cpp, ElementaryTrig.cpp: the methods and error bounds).
// e^x is 2^x of the rounded product x*log2 e, as the evaluator defines it.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace tavrix {

// Sine and cosine; from 2^63 up in magnitude both give 0, since the argument
// then carries no fractional information about its place in the period.
Extended ExtSin(Extended x);
Extended ExtCos(Extended x);

// The principal arctangent, in (-pi/2, pi/2).
Extended ExtArcTan(Extended x);

// e^x formed as 2^(x*log2 e): overflow is a fault, far below it goes silently to 0.
Extended ExtExp(Extended x);

// 2^x: from 16384 up an overflow fault, far below silently 0.
Extended ExtExp2(Extended x);

// Natural logarithm: ln 0 is a division by zero, a negative operand an invalid operation.
Extended ExtLn(Extended x);

// Square root: a negative operand is an invalid operation.
Extended ExtSqrt(Extended x);

// The nearest integer, ties to even, and the integer towards zero, as signed
// 64-bit integers; a value outside that range is an invalid operation.
std::int64_t ExtRound(Extended x);
std::int64_t ExtTrunc(Extended x);

// x minus its integer part towards zero, exact, with the sign of x.
Extended ExtFrac(Extended x);

} // namespace tavrix
