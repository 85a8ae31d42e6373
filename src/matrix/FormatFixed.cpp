// Writing a Double in the fixed format of the matrix commands.
#include "matrix/FormatFixed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/DecimalDigits.h"
#include "platform/Extended.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

// 10^0 to 10^8, exact in Extended.
constexpr Extended PowersOfTen[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L};
constexpr int MaxQuickDecimals = 4;
constexpr int MaxQuickPrecision = 8;

// The quick route, for a value whose rounding keeps whole units of
// 10^-decimals: when |value| < (10^precision - 1) / 10^decimals, the
// exponent E of its 18 digits satisfies E + decimals <= precision.
// |value| * 10^decimals is exact in Extended (53 bits of the Double and at
// most 10 of 5^4), so the units and the remainder are exact. Rounding the 18
// digits goes up exactly when the remainder is at least one half, except when
// the value lies so close below a half unit that its 18 digits round onto it
// (closer than 10^(precision - 18) units); near a half the route gives up.
bool AppendFixedUnits(std::string& out, double value, int precision, int decimals) {
    if (decimals < 0 || decimals > MaxQuickDecimals || precision < 1 || precision > MaxQuickPrecision) return false;
    const Extended scaled = Abs(static_cast<Extended>(value)) * PowersOfTen[decimals];
    if (!(scaled < PowersOfTen[precision] - 1)) return false; // also infinities and NaN
    std::uint64_t units = static_cast<std::uint64_t>(scaled);
    const Extended remainder = scaled - static_cast<Extended>(units);
    if (Abs(remainder - 0.5L) < 0x1p-24L) return false;
    if (remainder > 0.5L) ++units;

    const auto scale = static_cast<std::uint64_t>(PowersOfTen[decimals]);
    char text[32];
    char* p = text;
    if (units != 0 && std::signbit(value)) *p++ = '-';
    p = std::to_chars(p, text + sizeof text, units / scale).ptr;
    if (decimals > 0) {
        *p++ = DecimalSeparator;
        std::uint64_t fraction = units % scale;
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    out.append(text, p);
    return true;
}

} // namespace

void AppendFormatFixedByDigits(std::string& out, double value, int precision, int decimals) {
    DecimalDigits number = ToDecimalDigits(value);
    if (number.Count > 0) RoundDecimalDigits(number, std::min(number.Exponent + decimals, precision));
    const int e = number.Exponent;
    if (number.Count > 0 && e > precision) {
        AppendScientific(out, number);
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

void AppendFormatFixed(std::string& out, double value, int precision, int decimals) {
    if (!AppendFixedUnits(out, value, precision, decimals)) AppendFormatFixedByDigits(out, value, precision, decimals);
}

std::string FormatFixed(double value, int precision, int decimals) {
    std::string text;
    AppendFormatFixed(text, value, precision, decimals);
    return text;
}

} // namespace tavrix
