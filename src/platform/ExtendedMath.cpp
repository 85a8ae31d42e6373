// The checked elementary functions of Extended.
#include "platform/ExtendedMath.h"

#include <cmath>

#include "platform/Exceptions.h"

namespace tavrix {

namespace {

// 2^63: from here on every Extended is an integer and beyond the signed 64-bit range.
constexpr Extended TwoTo63 = 0x1p63L;

// log2 e rounded to Extended: 1.4426950408889634074.
constexpr Extended Log2E = 0xB.8AA3B295C17F0BCp-3L;

// A checked integral value as a signed 64-bit integer: [-2^63, 2^63) fits.
std::int64_t ToInt64(Extended integral) {
    if (!(integral >= -TwoTo63 && integral < TwoTo63)) RaiseFloatInvalidOperation();
    return static_cast<std::int64_t>(integral);
}

} // namespace

Extended ExtSin(Extended x) {
    if (std::fabs(x) >= TwoTo63) return 0;
    return CheckFloat(std::sin(x), x);
}

Extended ExtCos(Extended x) {
    if (std::fabs(x) >= TwoTo63) return 0;
    return CheckFloat(std::cos(x), x);
}

Extended ExtArcTan(Extended x) {
    return CheckFloat(std::atan(x), x);
}

Extended ExtExp(Extended x) {
    return CheckFloat(std::exp2(ExtMul(x, Log2E)), x);
}

Extended ExtLn(Extended x) {
    if (x == 0) RaiseFloatZeroDivide();
    if (x < 0) RaiseFloatInvalidOperation();
    return CheckFloat(std::log(x), x);
}

Extended ExtSqrt(Extended x) {
    if (x < 0) RaiseFloatInvalidOperation();
    return CheckFloat(std::sqrt(x), x);
}

std::int64_t ExtRound(Extended x) {
    Extended whole = std::trunc(x);
    const Extended rest = std::fabs(x - whole); // exact: x and whole share their leading bits
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += std::signbit(x) ? -1 : 1;
    return ToInt64(whole);
}

std::int64_t ExtTrunc(Extended x) {
    return ToInt64(std::trunc(x));
}

Extended ExtFrac(Extended x) {
    return std::copysign(x - std::trunc(x), x);
}

} // namespace tavrix
