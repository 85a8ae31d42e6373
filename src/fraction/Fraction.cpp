// Fraction arithmetic: multiply out, check every step, reduce only on request.
#include "fraction/Fraction.h"

#include <limits>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix {

namespace {

// Only for values above -2^63, which has no 64-bit magnitude: FractionNormalize
// refuses that one before it takes magnitudes.
std::int64_t Abs64(std::int64_t x) {
    return x < 0 ? -x : x;
}

std::int64_t Mul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) RaiseIntegerOverflow();
    return r;
}

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) RaiseIntegerOverflow();
    return r;
}

std::int64_t Sub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) RaiseIntegerOverflow();
    return r;
}

} // namespace

// Each operation writes the denominator before a later product can overflow,
// as the register's content after a failure is left unspecified.
void FractionAdd(Fraction a, Fraction b) {
    FractionResult.Den = Mul(a.Den, b.Den);
    const std::int64_t p = Mul(a.Num, b.Den);
    const std::int64_t q = Mul(b.Num, a.Den);
    FractionResult.Num = Add(p, q);
}

void FractionSub(Fraction a, Fraction b) {
    FractionResult.Den = Mul(a.Den, b.Den);
    const std::int64_t p = Mul(a.Num, b.Den);
    const std::int64_t q = Mul(b.Num, a.Den);
    FractionResult.Num = Sub(p, q);
}

void FractionMul(Fraction a, Fraction b) {
    FractionResult.Den = Mul(a.Den, b.Den);
    FractionResult.Num = Mul(a.Num, b.Num);
}

void FractionDiv(Fraction a, Fraction b) {
    FractionResult.Num = Mul(a.Num, b.Den);
    FractionResult.Den = Mul(a.Den, b.Num);
}

std::int64_t Gcd64(std::int64_t a, std::int64_t b) {
    std::int64_t x = b, y = a, k = 1;
    while (x != 0 && y != 0) {
        const bool xEven = x % 2 == 0, yEven = y % 2 == 0;
        if (xEven && yEven) {
            k *= 2;
            x /= 2;
            y /= 2;
        } else if (xEven) {
            x /= 2;
        } else if (yEven) {
            y /= 2;
        } else if (x >= y) {
            x -= y;
        } else {
            y -= x;
        }
    }
    return x == 0 ? k * y : k * x;
}

void FractionNormalize(Fraction f) {
    constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();
    // -2^63 has no 64-bit magnitude for the gcd.
    if (f.Num == Smallest || f.Den == Smallest) RaiseIntegerOverflow();
    Fraction r = f;
    const std::int64_t g = Gcd64(Abs64(r.Num), Abs64(r.Den));
    if (g == 0) RaiseDivisionByZero();
    r.Num /= g;
    r.Den /= g;
    if (r.Den != 0 && r.Num % r.Den == 0) {
        r.Num /= r.Den;
        r.Den = 1;
    }
    if (r.Num != 0 && r.Den % r.Num == 0) {
        r.Den /= r.Num;
        r.Num = 1;
    }
    if (r.Den < 0 && r.Num != 0) {
        r.Num = -r.Num;
        r.Den = -r.Den;
    }
    FractionResult = r;
}

void AppendFraction(std::string& out, Fraction f) {
    AppendInt(out, f.Num);
    if (f.Den != 1) {
        out += '/';
        AppendInt(out, f.Den);
    }
}

std::string FractionToStr(Fraction f) {
    std::string text;
    AppendFraction(text, f);
    return text;
}

} // namespace tavrix
