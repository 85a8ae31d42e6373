// Writing the exact rationals, and the bound on their size while a command works.
#include "exact/ExactRational.h"

#include <cstdint>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix {

using boost::multiprecision::cpp_int;

namespace {

// Decimal digits in pieces of up to 19, which a 64-bit word holds. Boost's own
// conversion to text goes through the streams' flags and the locale, which the
// page's module would otherwise carry for this alone.
constexpr int PieceDigits = 19;

} // namespace

void AppendInteger(std::string& out, const cpp_int& value) {
    constexpr std::uint64_t Piece = 10'000'000'000'000'000'000u; // 10^19
    if (value.sign() < 0) out += '-';
    cpp_int rest = boost::multiprecision::abs(value);
    std::string reversed;
    while (rest >= Piece) {
        auto low = static_cast<std::uint64_t>(rest % Piece);
        rest /= Piece;
        for (int i = 0; i < PieceDigits; ++i, low /= 10)
            reversed += static_cast<char>('0' + low % 10);
    }
    auto top = static_cast<std::uint64_t>(rest);
    do {
        reversed += static_cast<char>('0' + top % 10);
        top /= 10;
    } while (top != 0);
    out.append(reversed.rbegin(), reversed.rend());
}

void CheckWorkingSize(const ExactRational& value) {
    static const cpp_int limit = boost::multiprecision::pow(cpp_int(10), MaxWorkingDigits);
    if (boost::multiprecision::abs(numerator(value)) >= limit || denominator(value) >= limit)
        throw Exception("Числа в ходе решения длиннее " + IntToStr(MaxWorkingDigits) +
                        " цифр: решите эту задачу в режиме «Числа»");
}

void AppendRational(std::string& out, const ExactRational& value) {
    AppendInteger(out, numerator(value));
    if (denominator(value) != 1) {
        out += '/';
        AppendInteger(out, denominator(value));
    }
}

} // namespace tavrix
