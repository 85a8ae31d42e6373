// Decimal and hexadecimal text to numbers and back. Decimal text is read exactly
// with integers of any size, so the result never depends on the C library or its locale.
#include "platform/Conversions.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

// Beyond these decimal exponents of the leading digit a value is surely
// outside the extended range (about 3.4E-4932 .. 1.19E4932, subnormals to 3.6E-4951).
constexpr std::int64_t MaxLeadingExponent = 4933;
constexpr std::int64_t MinLeadingExponent = -4952;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// 10^0 .. 10^27: 5^27 still fits in 64 bits, so each is exact in Extended.
constexpr int MaxExactPower = 27;
constexpr Extended ExactPowersOfTen[MaxExactPower + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// The common short literal without the text round trip: when its significant
// digits fit in 64 bits and its power of ten is exact, one multiplication or
// division is the only rounding, so the result is the correctly rounded value.
bool TryExactDecimal(const DecimalText& number, Extended& value) {
    constexpr int MaxExactDigits = 19; // below 10^19 < 2^64
    std::uint64_t significand = 0;
    int count = 0;
    const auto accumulate = [&](std::string_view part) {
        for (const char c : part) {
            if (count == 0 && c == '0') continue;
            if (++count > MaxExactDigits) return false;
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return true;
    };
    if (!accumulate(number.integerDigits) || !accumulate(number.fractionDigits)) return false;
    const std::int64_t scale = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
    if (scale < -MaxExactPower || scale > MaxExactPower) return false;
    const Extended digits = static_cast<Extended>(significand);
    const Extended magnitude = scale >= 0 ? digits * ExactPowersOfTen[static_cast<std::size_t>(scale)]
                                          : digits / ExactPowersOfTen[static_cast<std::size_t>(-scale)];
    value = number.negative ? -magnitude : magnitude;
    return true;
}

// A non-negative integer of any size, in 32-bit limbs, least significant
// first; just the operations the exact conversion below needs.
class BigNumber {
public:
    bool IsZero() const { return limbs_.empty(); }

    std::int64_t BitLength() const {
        if (limbs_.empty()) return 0;
        return static_cast<std::int64_t>(limbs_.size() - 1) * 32 +
               static_cast<std::int64_t>(std::bit_width(limbs_.back()));
    }

    bool Bit(std::int64_t index) const {
        const auto limb = static_cast<std::size_t>(index / 32);
        return limb < limbs_.size() && (limbs_[limb] >> (index % 32) & 1u) != 0;
    }

    // Whether any of the bits below `count` is set.
    bool AnyBitBelow(std::int64_t count) const {
        for (std::size_t i = 0; i < limbs_.size() && static_cast<std::int64_t>(i) * 32 < count; ++i) {
            const std::int64_t bits = count - static_cast<std::int64_t>(i) * 32;
            const std::uint32_t mask = bits >= 32 ? ~0u : (1u << bits) - 1;
            if ((limbs_[i] & mask) != 0) return true;
        }
        return false;
    }

    // The 64 bits from bit `low` upwards.
    std::uint64_t BitsFrom(std::int64_t low) const {
        std::uint64_t bits = 0;
        for (int i = 63; i >= 0; --i)
            bits = bits << 1 | (Bit(low + i) ? 1u : 0u);
        return bits;
    }

    // this = this * factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOfFive(std::int64_t exponent) {
        constexpr std::uint32_t FiveTo13 = 1220703125;
        for (; exponent >= 13; exponent -= 13)
            MultiplyAdd(FiveTo13, 0);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 5;
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(std::int64_t count) {
        if (limbs_.empty() || count == 0) return;
        const auto whole = static_cast<std::size_t>(count / 32);
        const int part = static_cast<int>(count % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = limb << part | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0u);
    }

    void ShiftRightOne() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0u;
            limbs_[i] = limbs_[i] >> 1 | high;
        }
        Trim();
    }

    bool LessThan(const BigNumber& other) const {
        if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size();
        for (std::size_t i = limbs_.size(); i-- > 0;)
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i];
        return false;
    }

    // this -= other, for other <= this
    void Subtract(const BigNumber& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference =
                std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// Beyond this many significant digits the rest only tells whether the value
// lies above the digits kept: no Extended value nor halfway point between two
// of them has this many significant digits (about 11500 at most), so a final
// digit 1 in place of the rest rounds the same way.
constexpr std::size_t MaxSignificantDigits = 12000;

// The smallest subnormal is 2^-16445; the largest finite value is below 2^16384.
constexpr std::int64_t LowestBitExponent = -16445;
constexpr std::int64_t HighestExponent = 16383;
constexpr int SignificandBits = 64;

// number x 2^exponent plus a sticky bit below it (`inexact`), rounded to
// nearest, ties to even, onto the Extended grid: 64 significant bits, none
// below 2^-16445. False when the result is beyond the range.
bool RoundToExtended(const BigNumber& number, std::int64_t exponent, bool inexact, bool negative, Extended& value) {
    const std::int64_t length = number.BitLength();
    if (length == 0) {
        value = MakeExtended(negative, 0, 0);
        return true;
    }
    const std::int64_t top = exponent + length - 1;
    const std::int64_t lowest = std::max(top - (SignificandBits - 1), LowestBitExponent);
    std::int64_t drop = lowest - exponent;
    std::uint64_t kept = 0;
    std::int64_t lowestKept = lowest;
    if (drop <= 0) {
        // Every bit fits; the value is exact (the sticky bit is only set by
        // callers that carry at least 66 bits, which always drop some).
        lowestKept = exponent;
        kept = number.BitsFrom(0);
    } else {
        kept = drop >= length ? 0 : number.BitsFrom(drop);
        const bool half = number.Bit(drop - 1);
        const bool below = inexact || number.AnyBitBelow(drop - 1);
        if (half && (below || (kept & 1u) != 0)) {
            ++kept;
            if (kept == 0) { // carried out of 64 bits: 2^64 = 2^63 x 2
                kept = std::uint64_t{1} << 63;
                ++lowestKept;
            }
        }
    }
    if (kept != 0 && lowestKept + static_cast<std::int64_t>(std::bit_width(kept)) - 1 > HighestExponent) return false;
    value = MakeExtended(negative, kept, static_cast<int>(lowestKept));
    return true;
}

// The correctly rounded value of digits x 10^scale: an exact product when the
// scale is positive, else a quotient carried to at least 66 bits with a sticky bit
// for the remainder.
bool ExactDecimalToExtended(std::string_view digits, std::int64_t scale, bool negative, Extended& value) {
    BigNumber number;
    std::size_t i = 0;
    for (; i + 9 <= digits.size(); i += 9) {
        std::uint32_t chunk = 0;
        for (std::size_t j = i; j < i + 9; ++j)
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
        number.MultiplyAdd(1000000000, chunk);
    }
    for (; i < digits.size(); ++i)
        number.MultiplyAdd(10, static_cast<std::uint32_t>(digits[i] - '0'));
    if (scale >= 0) {
        number.MultiplyByPowerOfFive(scale);
        return RoundToExtended(number, scale, false, negative, value);
    }
    BigNumber divisor;
    divisor.MultiplyAdd(1, 1);
    divisor.MultiplyByPowerOfFive(-scale);
    // digits x 2^shift / 5^-scale has 67 or 68 bits.
    const std::int64_t shift = std::max<std::int64_t>(0, 67 + divisor.BitLength() - number.BitLength());
    number.ShiftLeft(shift);
    const std::int64_t quotientBits = number.BitLength() - divisor.BitLength() + 1;
    divisor.ShiftLeft(quotientBits - 1);
    BigNumber quotient;
    for (std::int64_t bit = quotientBits - 1; bit >= 0; --bit) {
        const bool set = !number.LessThan(divisor);
        if (set) number.Subtract(divisor);
        quotient.MultiplyAdd(2, set ? 1u : 0u);
        divisor.ShiftRightOne();
    }
    return RoundToExtended(quotient, scale - shift, !number.IsZero(), negative, value);
}

} // namespace

DecimalStatus DecimalToExtended(const DecimalText& number, Extended& value) {
    if (TryExactDecimal(number, value)) return DecimalStatus::Ok;
    const Extended zero = MakeExtended(number.negative, 0, 0);
    std::string digits;
    digits.reserve(number.integerDigits.size() + number.fractionDigits.size() + 1);
    digits.append(number.integerDigits).append(number.fractionDigits);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        value = zero;
        return DecimalStatus::Ok;
    }
    // Decimal exponent of the leading significant digit: value = d.ddd x 10^leading.
    const std::int64_t leading =
        static_cast<std::int64_t>(number.integerDigits.size()) - static_cast<std::int64_t>(first) - 1 + number.exponent;
    if (leading > MaxLeadingExponent) return DecimalStatus::Overflow;
    if (leading < MinLeadingExponent) {
        value = zero;
        return DecimalStatus::Ok;
    }
    digits.erase(0, first);
    if (digits.size() > MaxSignificantDigits) {
        const bool rest = digits.find_first_not_of('0', MaxSignificantDigits) != std::string::npos;
        digits.resize(MaxSignificantDigits);
        if (rest) digits += '1';
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::int64_t scale = leading - static_cast<std::int64_t>(digits.size()) + 1;
    return ExactDecimalToExtended(digits, scale, number.negative, value) ? DecimalStatus::Ok : DecimalStatus::Overflow;
}

bool TryStrToExtended(std::string_view text, char separator, Extended& value) {
    std::size_t pos = 0;
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    DecimalText number;
    if (at(pos) == '+' || at(pos) == '-') number.negative = text[pos++] == '-';
    const std::size_t integerStart = pos;
    while (IsDigit(at(pos)))
        ++pos;
    number.integerDigits = text.substr(integerStart, pos - integerStart);
    bool hasSeparator = false;
    if (pos < text.size() && text[pos] == separator) {
        hasSeparator = true;
        const std::size_t fractionStart = ++pos;
        while (IsDigit(at(pos)))
            ++pos;
        number.fractionDigits = text.substr(fractionStart, pos - fractionStart);
    }
    if (number.integerDigits.empty() && !hasSeparator) return false;
    if (at(pos) == 'E' || at(pos) == 'e') {
        ++pos;
        bool negativeExponent = false;
        if (at(pos) == '+' || at(pos) == '-') negativeExponent = text[pos++] == '-';
        std::int64_t exponent = 0;
        while (IsDigit(at(pos)) && exponent < 500)
            exponent = exponent * 10 + (text[pos++] - '0');
        number.exponent = negativeExponent ? -exponent : exponent;
    }
    if (pos != text.size()) return false;
    return DecimalToExtended(number, value) == DecimalStatus::Ok;
}

double StrToFloat(std::string_view text) {
    Extended value = 0;
    if (!TryStrToExtended(text, DecimalSeparator, value)) RaiseInvalidFloat(text);
    return RoundToDouble(value);
}

bool TryHexToInt32(std::string_view digits, std::int32_t& value) {
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t bits = 0;
    for (char c : digits) {
        const int digit = HexValue(c);
        if (digit < 0) return false;
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(bits);
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::size_t pos = 0;
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        pos = 1;
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        pos = 2;
    if (pos > 0) {
        std::int32_t value = 0;
        if (!TryHexToInt32(text.substr(pos), value)) RaiseInvalidInteger(text);
        return value;
    }
    // from_chars takes "-" but not "+"; a "+" must be followed by a digit, not a second sign.
    std::string_view digits = text;
    if (!digits.empty() && digits[0] == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || !IsDigit(digits[0])) RaiseInvalidInteger(text);
    }
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (error != std::errc() || end != digits.data() + digits.size()) RaiseInvalidInteger(text);
    return result;
}

void AppendInt(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

std::string IntToStr(std::int64_t value) {
    std::string text;
    AppendInt(text, value);
    return text;
}

} // namespace tavrix
