// The checks that turn floating-point faults into Tavrix's errors.
#include "platform/Extended.h"

#include "platform/Exceptions.h"

namespace tavrix {

// A NaN operand excuses a NaN result and an infinite operand an infinite one, but infinity minus
// infinity still raises invalid operation.
Extended CheckNonFinite(Extended result, Extended a, Extended b) {
    if (IsNan(result) && !IsNan(a) && !IsNan(b)) RaiseFloatInvalidOperation();
    if (IsInf(result) && IsFinite(a) && IsFinite(b)) RaiseFloatOverflow();
    return result;
}

Extended CheckNonFinite(Extended result, Extended a) {
    if (IsNan(result) && !IsNan(a)) RaiseFloatInvalidOperation();
    if (IsInf(result) && IsFinite(a)) RaiseFloatOverflow();
    return result;
}

Extended ExtDiv(Extended a, Extended b) {
    // Tested before CheckFloat, which would report 1/0 as overflow; 0/0 goes on and raises invalid
    // operation.
    if (b == 0 && a != 0 && IsFinite(a)) RaiseFloatZeroDivide();
    return CheckFloat(a / b, a, b);
}

double RoundToDouble(Extended value) {
    const double rounded = static_cast<double>(value);
    // 1e400 is finite as Extended but infinite as a double, so it raises; an infinity or NaN
    // passes through.
    if (std::isinf(rounded) && IsFinite(value)) RaiseFloatOverflow();
    return rounded;
}

} // namespace tavrix
