// The checked elementary functions of Extended.
#include "platform/ExtendedMath.h"

#include "platform/Exceptions.h"

namespace tavrix {

namespace {

// 2^63: from here on every Extended is an integer and beyond the signed 64-bit range.
constexpr Extended TwoTo63 = 0x1p63L;

// log2 e rounded to Extended: 1.4426950408889634074.
constexpr Extended Log2E = 0xB.8AA3B295C17F0BCp-3L;

// e^x is below half the smallest subnormal from about x = -11400 on.
constexpr Extended ExpZeroBelow = -16384;

// A checked integral value as a signed 64-bit integer: [-2^63, 2^63) fits.
std::int64_t ToInt64(Extended integral) {
    if (!(integral >= -TwoTo63 && integral < TwoTo63)) RaiseFloatInvalidOperation();
    return static_cast<std::int64_t>(integral);
}

// pi/2 in three parts (Cody and Waite): the first two carry 40 bits each, so k
// times either is exact for k below 2^24, and together they hold about 144 bits.
constexpr Extended HalfPi1 = 0xC90FDAA221p-39L;
constexpr Extended HalfPi2 = 0xD18469898Dp-80L;
constexpr Extended HalfPi3 = -0xEBA3F91F1976B7EEp-146L;
constexpr Extended TwoOverPi = 0xA2F9836E4E44152Ap-64L;
constexpr Extended QuarterPi = 0xC.90FDAA22168C235p-4L;
// Up to here the reduction below is exact enough; beyond it the library reduces.
constexpr Extended ReductionLimit = 0x1p20L;
// Added and taken away again, it rounds a value below 2^62 to an integer.
constexpr Extended IntegerShift = 0x1.8p63L;

// x = k*pi/2 + Rest with |Rest| about pi/4 at most. The library's sine and
// cosine take their short path on Rest; on x itself they would run a
// multi-precision reduction that is slower by far and not needed here.
struct QuarterTurns {
    Extended Rest;
    unsigned Quadrant; // k mod 4
};

QuarterTurns ReduceQuarterTurns(Extended x) {
    const Extended k = (x * TwoOverPi + IntegerShift) - IntegerShift;
    const Extended rest = ((x - k * HalfPi1) - k * HalfPi2) - k * HalfPi3;
    return {rest, static_cast<unsigned>(NearestInteger(k) & 3)};
}

bool NeedsReduction(Extended x) {
    const Extended magnitude = Abs(x);
    return magnitude > QuarterPi && magnitude < ReductionLimit;
}

// sin(rest + quadrant * pi/2), from the sine or cosine of the short rest.
Extended SinInQuadrant(Extended rest, unsigned quadrant) {
    switch (quadrant & 3u) {
    case 0:
        return ElementarySin(rest);
    case 1:
        return ElementaryCos(rest);
    case 2:
        return -ElementarySin(rest);
    default:
        return -ElementaryCos(rest);
    }
}

} // namespace

Extended ExtSin(Extended x) {
    if (Abs(x) >= TwoTo63) return 0;
    if (NeedsReduction(x)) {
        const auto [rest, quadrant] = ReduceQuarterTurns(x);
        return SinInQuadrant(rest, quadrant);
    }
    return CheckFloat(ElementarySin(x), x);
}

// cos x = sin(x + pi/2): one quarter turn further on.
Extended ExtCos(Extended x) {
    if (Abs(x) >= TwoTo63) return 0;
    if (NeedsReduction(x)) {
        const auto [rest, quadrant] = ReduceQuarterTurns(x);
        return SinInQuadrant(rest, quadrant + 1);
    }
    return CheckFloat(ElementaryCos(x), x);
}

Extended ExtArcTan(Extended x) {
    return CheckFloat(ElementaryArcTan(x), x);
}

Extended ExtExp(Extended x) {
    // Far below the range e^x is 0; taking such an x times log2 e first could
    // overflow and turn a silent underflow into a fault.
    if (x < ExpZeroBelow) return 0;
    return CheckFloat(ElementaryExp2(ExtMul(x, Log2E)), x);
}

Extended ExtLn(Extended x) {
    if (x == 0) RaiseFloatZeroDivide();
    if (x < 0) RaiseFloatInvalidOperation();
    return CheckFloat(ElementaryLn(x), x);
}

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
