// The significant decimal digits of a Double, the common first step of both number formats.
#pragma once

#include <string>

namespace tavrix {

// |value| = 0.d1 d2 ... dCount x 10^Exponent, d1 not zero; Count = 0 means zero.
struct DecimalDigits {
    bool Negative = false;
    int Count = 0;
    int Exponent = 0;
    char Digits[20] = {};
};

// |value| written with 18 significant digits, rounded to nearest.
DecimalDigits ToDecimalDigits(double value);

// Keeps the first `keep` digits: when the next digit is 5 or more they go up by
// one unit in their last place (all nines, or keep = 0, give the single digit 1
// and a larger exponent). Trailing zeros are dropped; a negative keep, or no
// digit left, makes the value zero.
void RoundDecimalDigits(DecimalDigits& number, int keep);

// The scientific form of both formats: a minus sign for a negative value, d1,
// the decimal separator and the further digits if any, then "E" and the power
// of ten (e.g. "1.2E2", "-4.6E3", "1E-5").
void AppendScientific(std::string& out, const DecimalDigits& number);

} // namespace tavrix
