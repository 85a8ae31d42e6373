// Extended-precision arithmetic whose faults are found by explicit checks.
//
// Faults are decided from operands and results, never from the FPU's sticky
// flags, so that they are found at every optimisation level alike:
//   a NaN from non-NaN operands      -> invalid operation,
//   an infinity from finite operands  -> overflow,
//   a finite non-zero value over zero -> division by zero.
// Underflow and inexact results are silent.
#pragma once

// The checks above rest on NaN and infinity, which -ffast-math and
// -ffinite-math-only let the compiler assume away.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "Build without -ffast-math: the floating-point fault checks need NaN and infinity"
#endif

#include <cfloat>
#include <cmath>
#include <cstdint>

#if defined(TAVRIX_EMULATED_EXTENDED) || LDBL_MANT_DIG == 113
#define TAVRIX_EXTENDED_IS_EMULATED 1
#include "platform/EmulatedExtended.h"
#ifndef TAVRIX_HAS_EMULATED_EXTENDED
#error "The emulated Extended needs 128-bit integers, which this target lacks"
#endif
#elif LDBL_MANT_DIG != 64
#error "Tavrix computes in the 80-bit extended format: long double must be that format (x86) or IEEE binary128 \
(emulated on it). This compiler's long double is neither; support for it is planned but not built."
#endif

namespace tavrix {

#ifdef TAVRIX_EXTENDED_IS_EMULATED
using Extended = EmulatedExtended;
#else
using Extended = long double;

// The helpers every Extended offers, here from the hardware and the C library.
inline bool IsNan(Extended x) {
    return std::isnan(x);
}
inline bool IsInf(Extended x) {
    return std::isinf(x);
}
inline bool IsFinite(Extended x) {
    return std::isfinite(x);
}
inline bool SignBit(Extended x) {
    return std::signbit(x);
}
inline Extended Abs(Extended x) {
    return std::fabs(x);
}
inline Extended CopySign(Extended magnitude, Extended sign) {
    return std::copysign(magnitude, sign);
}
inline Extended Truncate(Extended x) {
    return std::trunc(x);
}
// Rounding to nearest leaves the x87 rounding mode alone: truncating switches
// it twice, and each switch stalls the pipeline for longer than a short formula.
inline std::int64_t NearestInteger(Extended x) {
    return std::llrint(x);
}
inline Extended Sqrt(Extended x) {
    return std::sqrt(x);
}
#endif

// Raises the fault of a non-finite result, if its operands make it one.
Extended CheckNonFinite(Extended result, Extended a, Extended b);
Extended CheckNonFinite(Extended result, Extended a);

// Checks the result of an operation on the given operands and raises its fault.
// A finite result, the common case, is settled here without a call.
inline Extended CheckFloat(Extended result, Extended a, Extended b) {
    return IsFinite(result) ? result : CheckNonFinite(result, a, b);
}
inline Extended CheckFloat(Extended result, Extended a) {
    return IsFinite(result) ? result : CheckNonFinite(result, a);
}

inline Extended ExtAdd(Extended a, Extended b) {
    return CheckFloat(a + b, a, b);
}
inline Extended ExtSub(Extended a, Extended b) {
    return CheckFloat(a - b, a, b);
}
inline Extended ExtMul(Extended a, Extended b) {
    return CheckFloat(a * b, a, b);
}
Extended ExtDiv(Extended a, Extended b);

// Rounds to Double as storing does: a finite value beyond the Double range is an overflow.
double RoundToDouble(Extended value);

} // namespace tavrix
