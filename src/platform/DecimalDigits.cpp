// Taking a Double apart into 18 significant digits and rounding them.
#include "platform/DecimalDigits.h"

#include <charconv>
#include <cmath>

#include "platform/Conversions.h"
#include "platform/Locale.h"

namespace tavrix {

DecimalDigits ToDecimalDigits(double value) {
    DecimalDigits number;
    number.Negative = std::signbit(value);
    if (value == 0 || !std::isfinite(value)) return number;
    // "d.ddddddddddddddddde+XX": 18 significant digits, correctly rounded.
    char text[40];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 17);
    const char* p = text;
    number.Digits[number.Count++] = *p++;
    ++p; // the point
    while (*p != 'e')
        number.Digits[number.Count++] = *p++;
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    number.Exponent = exponent + 1;
    while (number.Count > 0 && number.Digits[number.Count - 1] == '0')
        --number.Count;
    return number;
}

void RoundDecimalDigits(DecimalDigits& number, int keep) {
    if (keep < 0) {
        number.Count = 0;
        return;
    }
    if (keep >= number.Count) return;
    const bool up = number.Digits[keep] >= '5';
    number.Count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.Digits[i] == '9')
            --i;
        if (i < 0) {
            number.Digits[0] = '1';
            number.Count = 1;
            ++number.Exponent;
        } else {
            ++number.Digits[i];
            number.Count = i + 1;
        }
    }
    while (number.Count > 0 && number.Digits[number.Count - 1] == '0')
        --number.Count;
}

void AppendScientific(std::string& out, const DecimalDigits& number) {
    if (number.Negative) out += '-';
    out += number.Digits[0];
    if (number.Count > 1) {
        out += DecimalSeparator;
        out.append(number.Digits + 1, static_cast<std::size_t>(number.Count - 1));
    }
    out += 'E';
    AppendInt(out, number.Exponent - 1);
}

} // namespace tavrix
