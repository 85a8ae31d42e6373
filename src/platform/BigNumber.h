// Non-negative integers of any size: just the arithmetic that reads decimal text exactly.
#pragma once

#include <cstdint>
#include <vector>

namespace tavrix {

// A non-negative integer of any size, in 32-bit limbs, least significant first.
class BigNumber {
public:
    bool IsZero() const { return limbs_.empty(); }
    std::int64_t BitLength() const;
    // Bit `index`; bits below bit 0 and above the top read as 0.
    bool Bit(std::int64_t index) const;
    // Whether any of the bits below `count` is set.
    bool AnyBitBelow(std::int64_t count) const;
    // The 64 bits from bit `low` upwards.
    std::uint64_t BitsFrom(std::int64_t low) const;

    // this = this * factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyByPowerOfFive(std::int64_t exponent);
    void ShiftLeft(std::int64_t count);
    // Drops the `count` lowest bits.
    void ShiftRight(std::int64_t count);
    bool LessThan(const BigNumber& other) const;
    // this -= other, for other <= this
    void Subtract(const BigNumber& other);

private:
    void Trim();

    std::vector<std::uint32_t> limbs_;
};

} // namespace tavrix
