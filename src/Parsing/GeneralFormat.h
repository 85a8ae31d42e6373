// The general number format of the expression answer.
#pragma once

#include <string>

namespace tavrix {

// The significant digits of an answer: the expression's value, and the final
// values of the course commands' number mode, so that a student can check them.
inline constexpr int AnswerDigits = 15;

// `value` with `precision` significant digits: fixed where the decimal exponent
// allows, scientific ("1.5E-5") otherwise, "INF" or "-INF" for infinities, and
// the user's decimal separator.
std::string FormatGeneral(double value, int precision);

} // namespace tavrix
