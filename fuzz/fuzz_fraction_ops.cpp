// A byte-driven chain of fraction operations checked against 128-bit arithmetic.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "FuzzGuard.h"
#include "fraction/Fraction.h"

namespace {

// Reads the input as a chain of fraction operations, each step working on the value the previous
// ones left. For the four arithmetic operations Reference works out in 128 bits the exact fraction
// and whether every step fits 64 bits; any disagreement aborts, which the fuzzer reports as a
// crash. Normalisation has no reference and is checked for its own properties instead. Results
// come back through the shared FractionResult, so each is read before the next call.
__extension__ using Int128 = __int128;

// Two 64-bit factors multiply to at most 2^126 in magnitude, so the products tested here are
// exact.
bool Fits(Int128 v) {
    return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

// Whether the operation overflows in some step, redone exactly in 128 bits, and its result.
bool Reference(int op, tavrix::Fraction a, tavrix::Fraction b, tavrix::Fraction& out) {
    const Int128 an = a.Num, ad = a.Den, bn = b.Num, bd = b.Den;
    if (op == 2) {
        if (!Fits(ad * bd) || !Fits(an * bn)) return false;
        // Left unreduced, because the fields are compared one by one: 1/2 * 2/3 must give 2/6, not
        // 1/3.
        out = {static_cast<std::int64_t>(an * bn), static_cast<std::int64_t>(ad * bd)};
        return true;
    }
    if (op == 3) {
        if (!Fits(an * bd) || !Fits(ad * bn)) return false;
        out = {static_cast<std::int64_t>(an * bd), static_cast<std::int64_t>(ad * bn)};
        return true;
    }
    // Each intermediate has to fit, even where the final sum or difference would be small.
    if (!Fits(ad * bd) || !Fits(an * bd) || !Fits(bn * ad)) return false;
    const Int128 num = op == 0 ? an * bd + bn * ad : an * bd - bn * ad;
    if (!Fits(num)) return false;
    out = {static_cast<std::int64_t>(num), static_cast<std::int64_t>(ad * bd)};
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each step: one byte of operation, then 16 bytes of operand.
    tavrix::Fraction value{1, 1};
    while (size >= 17) {
        const int op = data[0] % 5;
        tavrix::Fraction operand;
        // Copied bytewise, since the input pointer need not be aligned for 64-bit reads.
        std::memcpy(&operand.Num, data + 1, 8);
        std::memcpy(&operand.Den, data + 9, 8);
        data += 17, size -= 17;
        if (op == 4) {
            tavrix::fuzz::Guarded([&] {
                tavrix::FractionNormalize(operand);
                // A copy, because the second normalisation writes FractionResult again.
                const tavrix::Fraction r = tavrix::FractionResult;
                // Normalised: positive denominator unless x/0, and normalising again changes nothing.
                if (r.Den < 0 || (r.Den == 0 && r.Num != 1)) std::abort();
                tavrix::FractionNormalize(r);
                if (tavrix::FractionResult.Num != r.Num || tavrix::FractionResult.Den != r.Den) std::abort();
                value = r;
            });
            continue;
        }
        tavrix::Fraction expected;
        const bool fits = Reference(op, value, operand, expected);
        bool overflow = false;
        try {
            switch (op) {
            case 0:
                tavrix::FractionAdd(value, operand);
                break;
            case 1:
                tavrix::FractionSub(value, operand);
                break;
            case 2:
                tavrix::FractionMul(value, operand);
                break;
            default:
                tavrix::FractionDiv(value, operand);
            }
        } catch (const tavrix::EIntegerOverflow&) {
            overflow = true;
        }
        if (overflow == fits) std::abort(); // a missed or a false overflow
        if (fits) {
            if (tavrix::FractionResult.Num != expected.Num || tavrix::FractionResult.Den != expected.Den) std::abort();
            // After an overflow the chain goes on from the last value that fitted.
            value = expected;
        }
    }
    return 0;
}
