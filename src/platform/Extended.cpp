// The checks that turn floating-point faults into Tavrix's errors.
#include "platform/Extended.h"

#include "platform/Exceptions.h"

namespace tavrix {

Extended CheckNonFinite(Extended result, Extended a, Extended b) {
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) RaiseFloatInvalidOperation();
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) RaiseFloatOverflow();
    return result;
}

Extended CheckNonFinite(Extended result, Extended a) {
    if (std::isnan(result) && !std::isnan(a)) RaiseFloatInvalidOperation();
    if (std::isinf(result) && std::isfinite(a)) RaiseFloatOverflow();
    return result;
}

Extended ExtDiv(Extended a, Extended b) {
    if (b == 0 && a != 0 && std::isfinite(a)) RaiseFloatZeroDivide();
    return CheckFloat(a / b, a, b);
}

Extended MakeExtended(bool negative, std::uint64_t significand, int exponent) {
    const Extended magnitude = std::ldexp(static_cast<Extended>(significand), exponent);
    return negative ? -magnitude : magnitude;
}

double RoundToDouble(Extended value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && std::isfinite(value)) RaiseFloatOverflow();
    return rounded;
}

} // namespace tavrix
