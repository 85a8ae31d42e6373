// The checked square root and the whole-number functions of Extended.
#include "platform/ExtendedMath.h"

#include "platform/Exceptions.h"

namespace tavrix {

namespace {

// 2^63: from here on every Extended is an integer and beyond the signed 64-bit range.
constexpr Extended TwoTo63 = 0x1p63L;

// A checked integral value as a signed 64-bit integer: [-2^63, 2^63) fits.
std::int64_t ToInt64(Extended integral) {
    if (!(integral >= -TwoTo63 && integral < TwoTo63)) RaiseFloatInvalidOperation();
    return static_cast<std::int64_t>(integral);
}

} // namespace

Extended ExtSqrt(Extended x) {
    if (x < 0) RaiseFloatInvalidOperation();
    return CheckFloat(Sqrt(x), x);
}

std::int64_t ExtRound(Extended x) {
    // 2^63 - 1/2 rounds to the even 2^63, beyond the range; -2^63 - 1/2 is no Extended.
    if (!(x >= -TwoTo63 && x < TwoTo63 - 0.5L)) RaiseFloatInvalidOperation();
    return NearestInteger(x);
}

std::int64_t ExtTrunc(Extended x) {
    return ToInt64(Truncate(x));
}

Extended ExtFrac(Extended x) {
    return CopySign(x - Truncate(x), x);
}

} // namespace tavrix
