// Non-negative integers of any size in 32-bit limbs.
#include "platform/BigNumber.h"

#include <bit>

namespace tavrix {

// Relies on the top limb being nonzero: limbs {0, 1} give 32 + 1 = 33 bits.
std::int64_t BigNumber::BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<std::int64_t>(limbs_.size() - 1) * 32 + static_cast<std::int64_t>(std::bit_width(limbs_.back()));
}

bool BigNumber::Bit(std::int64_t index) const {
    if (index < 0) return false;
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && (limbs_[limb] >> (index % 32) & 1u) != 0;
}

bool BigNumber::AnyBitBelow(std::int64_t count) const {
    for (std::size_t i = 0; i < limbs_.size() && static_cast<std::int64_t>(i) * 32 < count; ++i) {
        const std::int64_t bits = count - static_cast<std::int64_t>(i) * 32;
        // For count 40 the first limb is tested whole and the second under the mask 0xFF. A full
        // limb is handled apart because shifting a 32-bit value by 32 is undefined.
        const std::uint32_t mask = bits >= 32 ? ~0u : (1u << bits) - 1;
        if ((limbs_[i] & mask) != 0) return true;
    }
    return false;
}

std::uint64_t BigNumber::BitsFrom(std::int64_t low) const {
    std::uint64_t bits = 0;
    for (int i = 63; i >= 0; --i)
        bits = bits << 1 | (Bit(low + i) ? 1u : 0u);
    return bits;
}

// On zero the loop does not run and the addend becomes the value, which is how a number gets its
// first limb. A nonzero factor keeps the top limb nonzero, so no Trim is needed.
void BigNumber::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigNumber::MultiplyByPowerOfFive(std::int64_t exponent) {
    // The largest power of five that fits in 32 bits. Exponent 30 takes two of these steps and
    // then 5^4 = 625.
    constexpr std::uint32_t FiveTo13 = 1220703125;
    for (; exponent >= 13; exponent -= 13)
        MultiplyAdd(FiveTo13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    MultiplyAdd(rest, 0);
}

void BigNumber::ShiftLeft(std::int64_t count) {
    // Zero must stay without limbs; inserting zero limbs below would make IsZero answer false.
    if (limbs_.empty() || count == 0) return;
    const auto whole = static_cast<std::size_t>(count / 32);
    const int part = static_cast<int>(count % 32);
    // A count of 35 moves bits by 3 here and adds one zero limb below. With part 0, the shift by
    // 32 - part would be undefined.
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

void BigNumber::ShiftRight(std::int64_t count) {
    const auto whole = static_cast<std::size_t>(count / 32);
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    const int part = static_cast<int>(count % 32);
    if (part != 0) {
        // Goes upwards because each limb takes its high bits from the next one, which must still
        // be unshifted.
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0u;
            limbs_[i] = limbs_[i] >> part | high;
        }
    }
    Trim();
}

bool BigNumber::LessThan(const BigNumber& other) const {
    // More limbs means a larger number only because neither side has zero limbs at the top.
    if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size();
    for (std::size_t i = limbs_.size(); i-- > 0;)
        if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i];
    return false;
}

void BigNumber::Subtract(const BigNumber& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::int64_t difference =
            std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        // Adds 2^32 back after a borrow: 0 - 1 becomes 0xFFFFFFFF with borrow 1. A borrow left
        // after the top limb is dropped, hence the need for other <= this.
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
}

// Restores the form the other methods count on: no zero limb at the top, and zero as an empty
// vector.
void BigNumber::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

} // namespace tavrix
