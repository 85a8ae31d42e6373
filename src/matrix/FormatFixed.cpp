// Writing a Double in the fixed format of the matrix commands.
#include "matrix/FormatFixed.h"

#include <algorithm>

#include "platform/Conversions.h"
#include "platform/DecimalDigits.h"
#include "platform/Locale.h"

namespace tavrix {

void AppendFormatFixed(std::string& out, double value, int precision, int decimals) {
    DecimalDigits number = ToDecimalDigits(value);
    if (number.Count > 0) RoundDecimalDigits(number, std::min(number.Exponent + decimals, precision));
    const int e = number.Exponent;
    if (number.Count > 0 && e > precision) {
        if (number.Negative) out += '-';
        out += number.Digits[0];
        if (number.Count > 1) {
            out += DecimalSeparator;
            out.append(number.Digits + 1, number.Count - 1);
        }
        out += 'E';
        AppendInt(out, e - 1);
        return;
    }
    if (number.Count > 0 && number.Negative) out += '-';
    // The digit at place i (1-based from d1), or 0 past the kept digits.
    const auto digit = [&](int i) { return i >= 1 && i <= number.Count ? number.Digits[i - 1] : '0'; };
    if (number.Count == 0 || e <= 0) {
        out += '0';
    } else {
        for (int i = 1; i <= e; ++i)
            out += digit(i);
    }
    if (decimals > 0) {
        out += DecimalSeparator;
        for (int i = 1; i <= decimals; ++i)
            out += number.Count == 0 ? '0' : digit(e + i);
    }
}

std::string FormatFixed(double value, int precision, int decimals) {
    std::string text;
    AppendFormatFixed(text, value, precision, decimals);
    return text;
}

} // namespace tavrix
