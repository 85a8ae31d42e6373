// Decimal text to Extended against the C library's reading of the same text
// into the x87 format (correctly rounded, ties to even), bit for bit: integer
// and fraction digits, exponents across the whole range, long literals with
// runs of zeros and nines, and literals at, just above and just below a
// halfway point between two Extended values, where every digit decides.
// Built on the x87 core (fuzz_decimal) and on the emulated one
// (fuzz_decimal_emulated); the C library's reading is the x87 format's in both.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzReader.h"
#include "platform/Conversions.h"
#include "platform/Extended.h"

static_assert(LDBL_MANT_DIG == 64, "the reference is the C library's reading into the x87 format");

namespace {

std::uint64_t Compared = 0;

void Report() {
    std::printf("decimal reading: %llu operations compared\n", static_cast<unsigned long long>(Compared));
}

long double AsHardware(tavrix::Extended value) {
#ifdef TAVRIX_EXTENDED_IS_EMULATED
    return static_cast<long double>(value.Carrier()); // exact: the value is on the 80-bit grid
#else
    return value;
#endif
}

// Reads integer.fraction x 10^exponent with the core and with the C library and compares the bits.
void Compare(const std::string& integer, const std::string& fraction, int exponent, bool negative) {
    tavrix::DecimalText text;
    text.negative = negative;
    text.integerDigits = integer;
    text.fractionDigits = fraction;
    text.exponent = exponent;
    tavrix::Extended value = 0;
    const bool overflow = tavrix::DecimalToExtended(text, value) == tavrix::DecimalStatus::Overflow;
    const std::string written =
        (negative ? "-" : "") + (integer.empty() ? "0" : integer) + "." + fraction + "e" + std::to_string(exponent);
    const long double expected = std::strtold(written.c_str(), nullptr);
    const long double got = overflow ? HUGE_VALL : AsHardware(value);
    ++Compared;
    // The ten bytes of the x87 format: the sign of a zero counts.
    if (overflow != std::isinf(expected) || (!overflow && std::memcmp(&expected, &got, 10) != 0)) {
        std::fprintf(stderr, "decimal %.200s... (%zu characters): C library %La, core %La\n", written.c_str(),
                     written.size(), expected, got);
        std::abort();
    }
}

// Up to 13,000 digits: the first ones from the input, then a run of one digit, then maybe a last one.
std::string Digits(Reader& in) {
    const auto shape = static_cast<unsigned>(in.Take(1));
    const std::size_t given = shape % 48;
    std::string digits;
    for (std::size_t i = 0; i < given; ++i)
        digits += static_cast<char>('0' + in.Take(1) % 10);
    if ((shape & 0x40) != 0) {
        const std::size_t run = in.Take(2) % 13000;
        digits.append(run, (shape & 0x80) != 0 ? '9' : '0');
        digits += static_cast<char>('0' + in.Take(1) % 10);
    }
    return digits;
}

// Random digits on both sides of the point, any exponent of the range.
void CompareDigits(Reader& in) {
    const bool negative = (in.Take(1) & 1) != 0;
    const std::string integer = Digits(in), fraction = Digits(in);
    const int exponent = static_cast<int>(static_cast<std::int16_t>(in.Take(2)) % 5200);
    Compare(integer, fraction, exponent, negative);
}

// The decimal digits of the integer `digits` times 2^power, or times 5^-power
// when the power is negative.
std::string ScaleDecimal(const std::string& digits, int power) {
    std::vector<int> little; // least significant first
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        little.push_back(*it - '0');
    const int factor = power >= 0 ? 2 : 5;
    for (int i = 0; i < std::abs(power); ++i) {
        int carry = 0;
        for (int& digit : little) {
            const int product = digit * factor + carry;
            digit = product % 10;
            carry = product / 10;
        }
        for (; carry != 0; carry /= 10)
            little.push_back(carry % 10);
    }
    std::string scaled;
    for (auto it = little.rbegin(); it != little.rend(); ++it)
        scaled += static_cast<char>('0' + *it);
    return scaled;
}

// A halfway point between two Extended values, (2s + 1) x 2^power for a 64-bit
// significand s, read exactly, just above it and just below it, also with a
// long tail of digits.
void CompareHalfway(Reader& in) {
    const std::uint64_t significand = in.Take(8) | std::uint64_t{1} << 63;
    const int power = static_cast<int>(static_cast<std::int16_t>(in.Take(2)) % 1100) - 64;
    const auto variant = static_cast<unsigned>(in.Take(1));
    const std::size_t tail = in.Take(2) % 13000;
    std::string odd = ScaleDecimal(std::to_string(significand), 1);
    ++odd.back(); // an even number's last digit is at most 8
    // (2s + 1) x 5^n / 10^n for a negative power -n: its last n digits are the fraction.
    std::string all = ScaleDecimal(odd, power);
    const std::size_t fractionDigits = power < 0 ? static_cast<std::size_t>(-power) : 0;
    if (all.size() < fractionDigits) all.insert(0, fractionDigits - all.size(), '0');
    std::string integer = all.substr(0, all.size() - fractionDigits);
    std::string fraction = all.substr(all.size() - fractionDigits);
    switch (variant % 3) {
    case 0: // the halfway point itself, perhaps with trailing zeros
        fraction.append(tail, '0');
        break;
    case 1: // just above it
        fraction.append(tail, '0');
        fraction += '1';
        break;
    default: { // just below it: one less in the last place, then nines
        std::string& last = fraction.empty() ? integer : fraction;
        std::size_t i = last.size();
        while (i > 0 && last[i - 1] == '0')
            last[--i] = '9';
        if (i > 0) --last[i - 1];
        fraction.append(tail, '9');
        break;
    }
    }
    Compare(integer, fraction, 0, (variant & 0x80) != 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(Report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    while (in.Size > 0) {
        if ((in.Take(1) & 1) == 0)
            CompareDigits(in);
        else
            CompareHalfway(in);
    }
    return 0;
}
