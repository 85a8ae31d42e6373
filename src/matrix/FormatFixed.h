// The fixed number format in which the matrix commands write every Double.
#pragma once

#include <string>

namespace tavrix {

// `value` with `precision` significant digits kept and exactly `decimals`
// digits after the decimal separator; scientific when the integer part needs
// more than `precision` digits. A zero is never negative.
std::string FormatFixed(double value, int precision, int decimals);
void AppendFormatFixed(std::string& out, double value, int precision, int decimals);

// The same text, always made from the 18 significant digits of `value`;
// AppendFormatFixed takes a shorter route wherever it gives the same text.
void AppendFormatFixedByDigits(std::string& out, double value, int precision, int decimals);

} // namespace tavrix
