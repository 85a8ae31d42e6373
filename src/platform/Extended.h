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

#include <cmath>
#include <limits>

namespace tavrix {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "Extended must carry a 64-bit significand");

// Raises the fault of a non-finite result, if its operands make it one.
Extended CheckNonFinite(Extended result, Extended a, Extended b);
Extended CheckNonFinite(Extended result, Extended a);

// Checks the result of an operation on the given operands and raises its fault.
// A finite result, the common case, is settled here without a call.
inline Extended CheckFloat(Extended result, Extended a, Extended b) {
    return std::isfinite(result) ? result : CheckNonFinite(result, a, b);
}
inline Extended CheckFloat(Extended result, Extended a) {
    return std::isfinite(result) ? result : CheckNonFinite(result, a);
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
