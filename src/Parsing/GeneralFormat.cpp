// Writing a Double in the general format: fixed or scientific by its exponent.
#include "Parsing/GeneralFormat.h"

#include <cmath>

#include "platform/DecimalDigits.h"
#include "platform/Locale.h"

namespace tavrix {

// Takes the digits as 0.d1d2... times 10^e, so a positive e counts the digits before the
// separator: 12345 with e = 4 is 1234.5. Infinity, NaN and a value with no digits left return
// early, the last as 0 without a sign.
std::string FormatGeneral(double value, int precision) {
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (std::isnan(value)) return "NAN";
    DecimalDigits number = ToDecimalDigits(value);
    RoundDecimalDigits(number, precision);
    if (number.Count == 0) return "0";
    std::string text;
    const int e = number.Exponent;
    if (e > precision || e < -3) {
        AppendScientific(text, number);
        return text;
    }
    if (number.Negative) text += '-';
    if (e <= 0) {
        text += '0';
    } else {
        // Places beyond the stored digits become zeros: 12 with e = 4 gives 1200.
        for (int i = 0; i < e; ++i)
            text += i < number.Count ? number.Digits[i] : '0';
    }
    if (number.Count > e) {
        text += DecimalSeparator;
        // Digits 12 with e = -3 give 0.00012.
        if (e < 0) text.append(static_cast<std::size_t>(-e), '0');
        const int from = e > 0 ? e : 0;
        text.append(number.Digits + from, static_cast<std::size_t>(number.Count - from));
    }
    return text;
}

} // namespace tavrix
