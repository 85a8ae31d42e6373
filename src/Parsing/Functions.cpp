// The computations of the built-in functions and of the power operator.
//
// Each formula is formed in a fixed order with checked operations, because the
// order decides which fault a doubtful argument meets. The explicit argument
// checks come before anything is computed.
#include "Parsing/Functions.h"

#include "Parsing/Parsing.h"
#include "Parsing/RXTConst.h"
#include "platform/ExtendedMath.h"

namespace tavrix {

namespace {

// Beyond this |x| the hyperbolic tangent is +-1 in Extended, and (e^x)^2 would overflow.
constexpr Extended TanhLimit = 0xB.171C7AB26A294B5p+9L; // 5678.22249441322 rounded to 64 bits

constexpr Extended LargestIntegerExponent = 2147483647;

// Divides by a sine or cosine that must not be exactly zero.
Extended DivideByCircular(Extended dividend, Extended divisor) {
    if (divisor == 0) RaiseParserError(RXTConst::MsgDivisionByZero);
    return ExtDiv(dividend, divisor);
}

// x / sqrt(1 - x*x), the argument of the arctangent in arcsine and arccosine.
Extended ArcSinRatio(Extended x) {
    return ExtDiv(x, ExtSqrt(ExtSub(1, ExtMul(x, x))));
}

// 1 / (x * sqrt(1 - (1/x)^2)), the argument of the arctangent in arcsecant and arccosecant.
Extended ArcSecRatio(Extended x) {
    const Extended inverse = ExtDiv(1, x);
    return ExtDiv(1, ExtMul(x, ExtSqrt(ExtSub(1, ExtMul(inverse, inverse)))));
}

} // namespace

Extended EulerNumber() {
    static const Extended e = ExtExp(1);
    return e;
}

const FunctionEntry FunctionNames[FunctionCount] = {
    {"ARCTG", "арктангенс", [](Extended x) { return ExtArcTan(x); }},
    {"COS", "косинус", [](Extended x) { return ExtCos(x); }},
    {"SIN", "синус", [](Extended x) { return ExtSin(x); }},
    {"TG", "тангенс",
     [](Extended x) {
         const Extended c = ExtCos(x);
         return DivideByCircular(ExtSin(x), c);
     }},
    {"ABS", "модуль (абсолютная величина)", [](Extended x) { return Abs(x); }},
    {"EXP", "экспонента, e в степени x", [](Extended x) { return ExtExp(x); }},
    {"LN", "натуральный логарифм",
     [](Extended x) {
         if (x <= 0) RaiseParserError(RXTConst::MsgLogArgument);
         return ExtLn(x);
     }},
    {"LG", "десятичный логарифм",
     [](Extended x) {
         if (x <= 0) RaiseParserError(RXTConst::MsgLogArgument);
         return ExtDiv(ExtLn(x), ExtLn(10));
     }},
    {"SQRT", "квадратный корень",
     [](Extended x) {
         if (x < 0) RaiseParserError(RXTConst::MsgSqrtArgument);
         return ExtSqrt(x);
     }},
    {"SQR", "квадрат", [](Extended x) { return ExtMul(x, x); }},
    // INT rounds to nearest like ROUND; TRUNC is the one that cuts towards zero.
    {"INT", "ближайшее целое (как ROUND)", [](Extended x) { return static_cast<Extended>(ExtRound(x)); }},
    {"FRAC", "дробная часть", [](Extended x) { return ExtFrac(x); }},
    {"TRUNC", "целая часть (отбрасывание дробной части)",
     [](Extended x) { return static_cast<Extended>(ExtTrunc(x)); }},
    {"ROUND", "ближайшее целое, половина — к чётному", [](Extended x) { return static_cast<Extended>(ExtRound(x)); }},
    // At x = +-1 the ratio would divide by zero; the limits are the exact values.
    {"ARCSIN", "арксинус",
     [](Extended x) {
         if (x == 1) return HalfPi;
         if (x == -1) return -HalfPi;
         return ExtArcTan(ArcSinRatio(x));
     }},
    {"ARCCOS", "арккосинус",
     [](Extended x) {
         if (x == 1) return Extended(0);
         if (x == -1) return Pi;
         return ExtSub(HalfPi, ExtArcTan(ArcSinRatio(x)));
     }},
    // A zero argument is returned itself, so a negative zero stays negative.
    {"SIGN", "знак числа (−1, 0 или 1)",
     [](Extended x) {
         if (x > 0) return Extended(1);
         if (x < 0) return Extended(-1);
         return x;
     }},
    {"NOT", "побитовое отрицание целой части", [](Extended x) { return static_cast<Extended>(~ExtTrunc(x)); }},
    {"CTG", "котангенс",
     [](Extended x) {
         const Extended s = ExtSin(x);
         return DivideByCircular(ExtCos(x), s);
     }},
    {"SC", "секанс", [](Extended x) { return DivideByCircular(1, ExtCos(x)); }},
    {"CSC", "косеканс", [](Extended x) { return DivideByCircular(1, ExtSin(x)); }},
    {"SH", "гиперболический синус",
     [](Extended x) {
         const Extended h = ExtDiv(ExtExp(x), 2);
         return ExtSub(h, ExtDiv(0.25L, h));
     }},
    {"CH", "гиперболический косинус",
     [](Extended x) {
         const Extended h = ExtDiv(ExtExp(x), 2);
         return ExtAdd(h, ExtDiv(0.25L, h));
     }},
    {"TH", "гиперболический тангенс",
     [](Extended x) {
         if (x > TanhLimit) return Extended(1);
         if (x < -TanhLimit) return Extended(-1);
         const Extended e = ExtExp(x);
         const Extended q = ExtMul(e, e);
         return ExtDiv(ExtSub(q, 1), ExtAdd(q, 1));
     }},
    {"CTH", "гиперболический котангенс",
     [](Extended x) {
         const Extended up = ExtExp(x), down = ExtExp(-x);
         return ExtDiv(ExtAdd(up, down), ExtSub(up, down));
     }},
    {"SCH", "гиперболический секанс", [](Extended x) { return ExtDiv(2, ExtAdd(ExtExp(x), ExtExp(-x))); }},
    {"CSCH", "гиперболический косеканс", [](Extended x) { return ExtDiv(2, ExtSub(ExtExp(x), ExtExp(-x))); }},
    {"ARCCTG", "арккотангенс", [](Extended x) { return ExtSub(HalfPi, ExtArcTan(x)); }},
    {"ARCSC", "арксеканс", [](Extended x) { return ExtSub(HalfPi, ExtArcTan(ArcSecRatio(x))); }},
    {"ARCCSC", "арккосеканс", [](Extended x) { return ExtArcTan(ArcSecRatio(x)); }},
    {"ARCSH", "обратный гиперболический синус",
     [](Extended x) { return ExtLn(ExtAdd(ExtSqrt(ExtAdd(ExtMul(x, x), 1)), x)); }},
    {"ARCCH", "обратный гиперболический косинус",
     [](Extended x) { return ExtLn(ExtAdd(ExtSqrt(ExtSub(ExtMul(x, x), 1)), x)); }},
    {"ARCTH", "обратный гиперболический тангенс",
     [](Extended x) { return ExtDiv(ExtLn(ExtDiv(ExtAdd(x, 1), ExtSub(1, x))), 2); }},
    {"ARCCTH", "обратный гиперболический котангенс",
     [](Extended x) { return ExtDiv(ExtLn(ExtDiv(ExtAdd(x, 1), ExtSub(x, 1))), 2); }},
    {"ARCSCH", "обратный гиперболический секанс",
     [](Extended x) {
         const Extended inverse = ExtDiv(1, x);
         return ExtLn(ExtAdd(inverse, ExtMul(ExtSqrt(ExtSub(inverse, 1)), ExtSqrt(ExtAdd(inverse, 1)))));
     }},
    {"ARCCSCH", "обратный гиперболический косеканс",
     [](Extended x) {
         const Extended inverse = ExtDiv(1, x);
         return ExtLn(ExtAdd(inverse, ExtSqrt(ExtAdd(ExtDiv(1, ExtMul(x, x)), 1))));
     }},
};

Extended ApplyFunction(int number, Extended x) {
    return FunctionNames[number].Compute(x);
}

Extended GeneralPower(Extended base, Extended exponent) {
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    if (Abs(exponent) <= LargestIntegerExponent) {
        // Whole exponents found by rounding to nearest, which leaves the x87
        // rounding mode alone: truncating switches it twice, and each switch
        // stalls the pipeline for longer than the rest of a short power.
        const std::int64_t whole = NearestInteger(exponent);
        if (static_cast<Extended>(whole) == exponent) return IntegerPower(base, static_cast<std::int32_t>(whole));
    }
    return ExtExp(ExtMul(exponent, ExtLn(base)));
}

Extended IntegerPower(Extended base, std::int32_t n) {
    if (n == 0) return 1;
    // |n| as unsigned, so that -2^31 has a magnitude too.
    std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    Extended result = 1, square = base;
    for (;;) {
        const bool bit = m & 1;
        m >>= 1;
        if (bit) result = ExtMul(result, square);
        if (m == 0) break;
        square = ExtMul(square, square);
    }
    return n < 0 ? ExtDiv(1, result) : result;
}

} // namespace tavrix
