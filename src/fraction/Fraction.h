// Exact fractions with 64-bit numerator and denominator, checked for overflow.
#pragma once

#include <cstdint>
#include <string>

namespace tavrix {

struct Fraction {
    std::int64_t Num = 0;
    std::int64_t Den = 0;
};

// The result register: every operation below leaves its result here. Each one
// copies its operands first, so FractionResult may itself be an operand.
inline Fraction FractionResult{};

// The four operations multiply out without reducing; each product, sum and
// difference is checked in the order written and raises "Integer overflow".
void FractionAdd(Fraction a, Fraction b);
void FractionSub(Fraction a, Fraction b);
void FractionMul(Fraction a, Fraction b);
void FractionDiv(Fraction a, Fraction b);

// Lowest terms with the sign on the numerator: zero is 0/1, x/0 (x != 0) is
// 1/0, 0/0 raises "Division by zero", a component of -2^63 "Integer overflow".
void FractionNormalize(Fraction f);

// "n" when the denominator is 1, else "n/d"; the value is written as it stands.
std::string FractionToStr(Fraction f);
void AppendFraction(std::string& out, Fraction f);

// The binary greatest common divisor of two non-negative integers.
std::int64_t Gcd64(std::int64_t a, std::int64_t b);

} // namespace tavrix
