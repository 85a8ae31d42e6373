// Taking a Double apart into 18 significant digits and rounding them.
#include "platform/DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/BitCast.h"
#include "platform/Conversions.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

// The exact decimal value of a double is an integer of at most 767 digits times
// a power of ten (m x 5^1074 x 10^-1074 for the smallest subnormals); in limbs
// of nine decimal digits, least significant first.
class ExactDecimal {
public:
    explicit ExactDecimal(std::uint64_t value) {
        while (value != 0) {
            limbs_[count_++] = static_cast<std::uint32_t>(value % LimbBase);
            value /= LimbBase;
        }
    }

    void MultiplyByPowerOfTwo(int exponent) {
        constexpr int Step = 29; // a limb below 2^30 times 2^29 stays below 2^59
        for (; exponent >= Step; exponent -= Step)
            MultiplyBy(std::uint32_t{1} << Step);
        MultiplyBy(std::uint32_t{1} << exponent);
    }

    void MultiplyByPowerOfFive(int exponent) {
        constexpr std::uint32_t FiveTo13 = 1220703125;
        for (; exponent >= 13; exponent -= 13)
            MultiplyBy(FiveTo13);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 5;
        MultiplyBy(rest);
    }

    // Writes the decimal digits, most significant first, without leading zeros;
    // returns how many.
    int Write(char* out) const {
        int length = 0;
        for (int i = count_ - 1; i >= 0; --i) {
            char limb[LimbDigits];
            std::uint32_t rest = limbs_[i];
            for (int j = LimbDigits - 1; j >= 0; --j) {
                limb[j] = static_cast<char>('0' + rest % 10);
                rest /= 10;
            }
            int first = 0;
            if (i == count_ - 1)
                while (first < LimbDigits - 1 && limb[first] == '0')
                    ++first;
            for (int j = first; j < LimbDigits; ++j)
                out[length++] = limb[j];
        }
        return length;
    }

    static constexpr int MaxDigits = 774;

private:
    static constexpr std::uint32_t LimbBase = 1000000000;
    static constexpr int LimbDigits = 9;

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < count_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % LimbBase);
            carry = product / LimbBase;
        }
        while (carry != 0) {
            limbs_[count_++] = static_cast<std::uint32_t>(carry % LimbBase);
            carry /= LimbBase;
        }
    }

    std::uint32_t limbs_[(MaxDigits + LimbDigits - 1) / LimbDigits] = {};
    int count_ = 0;
};

constexpr int SignificantDigits = 18;

} // namespace

DecimalDigits ToDecimalDigits(double value) {
    DecimalDigits number;
    number.Negative = std::signbit(value);
    if (value == 0 || !std::isfinite(value)) return number;
    // |value| = significand x 2^exponent, written out exactly in decimal and
    // rounded once, so that no C library's conversion decides a digit.
    const auto bits = BitCast<std::uint64_t>(value);
    const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    exponent += zeros;
    ExactDecimal exact(significand);
    int powerOfTen = 0;
    if (exponent >= 0) {
        exact.MultiplyByPowerOfTwo(exponent);
    } else {
        exact.MultiplyByPowerOfFive(-exponent); // m x 2^-k = m x 5^k x 10^-k
        powerOfTen = exponent;
    }
    char digits[ExactDecimal::MaxDigits];
    const int length = exact.Write(digits);
    number.Exponent = length + powerOfTen;
    number.Count = std::min(length, SignificantDigits);
    std::copy(digits, digits + number.Count, number.Digits);
    if (length > SignificantDigits) {
        // Correctly rounded: to nearest, an exact half to the even digit.
        const char next = digits[SignificantDigits];
        const bool rest = std::any_of(digits + SignificantDigits + 1, digits + length, [](char c) { return c != '0'; });
        const bool odd = (number.Digits[SignificantDigits - 1] - '0') % 2 != 0;
        if (next > '5' || (next == '5' && (rest || odd))) {
            int i = SignificantDigits - 1;
            while (i >= 0 && number.Digits[i] == '9')
                number.Digits[i--] = '0';
            if (i < 0) {
                number.Digits[0] = '1';
                ++number.Exponent;
            } else {
                ++number.Digits[i];
            }
        }
    }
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
