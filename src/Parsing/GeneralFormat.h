// The general number format of the expression answer.
#pragma once

#include <string>

namespace tavrix {

// `value` with `precision` significant digits: fixed where the decimal exponent
// allows, scientific ("1.5E-5") otherwise, "INF" or "-INF" for infinities, and
// the user's decimal separator.
std::string FormatGeneral(double value, int precision);

} // namespace tavrix
