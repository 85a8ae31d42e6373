// The checks that turn floating-point faults into Tavrix's errors.
#include "platform/Extended.h"

#include "platform/Binary128.h"
#include "platform/Exceptions.h"

namespace tavrix {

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
    if (b == 0 && a != 0 && IsFinite(a)) RaiseFloatZeroDivide();
    return CheckFloat(a / b, a, b);
}

#ifdef TAVRIX_EXTENDED_IS_EMULATED
Extended MakeExtended(bool negative, std::uint64_t significand, int exponent) {
    return ScaleToExtended(negative, significand, exponent);
}

Extended ElementarySin(Extended x) {
    return QuadSin(x);
}
Extended ElementaryCos(Extended x) {
    return QuadCos(x);
}
Extended ElementaryArcTan(Extended x) {
    return QuadArcTan(x);
}
Extended ElementaryExp2(Extended x) {
    return QuadExp2(x);
}
Extended ElementaryLn(Extended x) {
    return QuadLn(x);
}
#else
Extended MakeExtended(bool negative, std::uint64_t significand, int exponent) {
    const Extended magnitude = std::ldexp(static_cast<Extended>(significand), exponent);
    return negative ? -magnitude : magnitude;
}

// The x87 library's functions miss the correctly rounded value now and then
// (its logarithm in about a fifth of all arguments); the binary128 library
// rounded once gives the value every other target gets too.
Extended ElementarySin(Extended x) {
    return static_cast<Extended>(Binary128Sin(x)); // one rounding, as the emulation does
}
Extended ElementaryCos(Extended x) {
    return static_cast<Extended>(Binary128Cos(x)); // one rounding, as the emulation does
}
Extended ElementaryArcTan(Extended x) {
    return static_cast<Extended>(Binary128ArcTan(x)); // one rounding, as the emulation does
}
Extended ElementaryExp2(Extended x) {
    return static_cast<Extended>(Binary128Exp2(x)); // one rounding, as the emulation does
}
Extended ElementaryLn(Extended x) {
    return static_cast<Extended>(Binary128Ln(x)); // one rounding, as the emulation does
}
#endif

double RoundToDouble(Extended value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && IsFinite(value)) RaiseFloatOverflow();
    return rounded;
}

} // namespace tavrix
