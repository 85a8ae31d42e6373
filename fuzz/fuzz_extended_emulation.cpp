// The binary128 emulation of Extended against the x87 unit, bit for bit: every
// arithmetic operation, the square root, the whole-number conversions, rounding
// to Double, building a value from significand and power of two, and the
// elementary functions against MPFR. Decimal text has its own target,
// fuzz_decimal, which also runs on the emulated core.
// Operands are raw bit patterns or built near the edges: subnormals, the
// overflow threshold, sparse significands whose products and sums fall
// exactly halfway.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Functions.h"
#include "FuzzReader.h"
#include "MpfrReference.h"
#include "platform/EmulatedExtended.h"
#include "platform/Extended.h"

static_assert(LDBL_MANT_DIG == 64, "the comparison needs the x87 format in hardware");

namespace {

using tavrix::EmulatedExtended;
using Hardware = long double;

std::uint64_t Compared = 0;

void Report() {
    std::printf("extended emulation: %llu operations compared\n", static_cast<unsigned long long>(Compared));
}

[[noreturn]] void Differ(const char* what, Hardware a, Hardware b, Hardware expected, EmulatedExtended got) {
    std::fprintf(stderr, "%s(%La, %La): x87 %La, emulation %La\n", what, a, b, expected,
                 static_cast<Hardware>(got.Carrier()));
    std::abort();
}

bool Same(Hardware expected, EmulatedExtended got) {
    ++Compared;
    if (std::isnan(expected)) return tavrix::IsNan(got);
    return static_cast<Hardware>(got.Carrier()) == expected && std::signbit(expected) == tavrix::SignBit(got);
}

EmulatedExtended Emulated(Hardware x) {
    return EmulatedExtended::FromCarrier(static_cast<tavrix::ExtendedCarrier>(x)); // exact
}

Hardware FromParts(bool negative, int biased, std::uint64_t significand) {
    // x87 encodings: the explicit leading bit is set exactly when the exponent is not zero.
    if (biased != 0)
        significand |= std::uint64_t{1} << 63;
    else
        significand &= ~(std::uint64_t{1} << 63);
    unsigned char bytes[sizeof(Hardware)] = {};
    const auto signExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biased & 0x7FFF));
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    Hardware value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Hardware Operand(Reader& in, Hardware previous) {
    const auto mode = static_cast<unsigned>(in.Take(1));
    const bool negative = (mode & 0x80) != 0;
    switch (mode & 7u) {
    case 0: // any pattern
        return FromParts(negative, static_cast<int>(in.Take(2) & 0x7FFF), in.Take(8));
    case 1: // the subnormal range and just above it
        return FromParts(negative, static_cast<int>(in.Take(1) % 3), in.Take(8));
    case 2: // next to the overflow threshold
        return FromParts(negative, 0x7FFE - static_cast<int>(in.Take(1) % 4), ~in.Take(1));
    case 3: // a sparse significand: a few bits set, so results land on halves exactly
    {
        std::uint64_t significand = std::uint64_t{1} << 63;
        for (int i = 0; i < 3; ++i)
            significand |= std::uint64_t{1} << (in.Take(1) % 64);
        return FromParts(negative, 0x3FFF + static_cast<int>(static_cast<std::int8_t>(in.Take(1))), significand);
    }
    case 4: // the previous operand scaled to its own last bits, for sums exactly halfway
    {
        const int shift = 62 + static_cast<int>(in.Take(1) % 6);
        return negative ? -std::ldexp(previous, -shift) : std::ldexp(previous, -shift);
    }
    case 5: // a small whole number, or one next to a half
        return static_cast<Hardware>(static_cast<std::int16_t>(in.Take(2))) / 2;
    case 6: // near 2^63, the edge of the whole-number conversions
        return FromParts(negative, 0x3FFF + 62 + static_cast<int>(in.Take(1) % 3), ~in.Take(1));
    default: // exponent near one, any significand
        return FromParts(negative, 0x3FFF + static_cast<int>(static_cast<std::int8_t>(in.Take(1))), in.Take(8));
    }
}

void CompareArithmetic(Hardware a, Hardware b) {
    const EmulatedExtended x = Emulated(a), y = Emulated(b);
    if (!Same(a + b, x + y)) Differ("add", a, b, a + b, x + y);
    if (!Same(a - b, x - y)) Differ("sub", a, b, a - b, x - y);
    if (!Same(a * b, x * y)) Differ("mul", a, b, a * b, x * y);
    if (!Same(a / b, x / y)) Differ("div", a, b, a / b, x / y);
    if (!Same(std::sqrt(a), tavrix::Sqrt(x))) Differ("sqrt", a, 0, std::sqrt(a), tavrix::Sqrt(x));
    if (!Same(std::trunc(a), tavrix::Truncate(x))) Differ("trunc", a, 0, std::trunc(a), tavrix::Truncate(x));
    ++Compared;
    if (static_cast<double>(a) != static_cast<double>(x) && !std::isnan(a)) Differ("double", a, 0, a, x);
    if (std::fabs(a) < 0x1p62L) {
        ++Compared;
        if (std::llrint(a) != tavrix::NearestInteger(x)) Differ("nearest", a, 0, a, x);
        if (static_cast<std::int64_t>(a) != static_cast<std::int64_t>(x)) Differ("int64", a, 0, a, x);
    }
}

// sin, cos, arctan, 2^x and ln against MPFR's correctly rounded values: the fast
// precision when it decides, the accurate one, and the function the evaluator calls.
void CompareElementary(Hardware a) {
    for (const tavrix::proof::Function& f : tavrix::proof::Functions) {
        const tavrix::Extended want = tavrix::proof::Reference(f.Name, a);
        tavrix::Extended fast, accurate;
        const bool decided = f.Try(a, tavrix::elementary::Precision::Fast, fast);
        f.Try(a, tavrix::elementary::Precision::Accurate, accurate);
        const tavrix::Extended used = f.Public(a);
        ++Compared;
        const std::string expected = tavrix::proof::ToHex(want);
        if ((decided && tavrix::proof::ToHex(fast) != expected) || tavrix::proof::ToHex(accurate) != expected ||
            tavrix::proof::ToHex(used) != expected) {
            std::fprintf(stderr, "%s(%La): MPFR %La, fast %La%s, accurate %La, used %La\n", f.Name, a, want, fast,
                         decided ? "" : " (undecided)", accurate, used);
            std::abort();
        }
    }
}

// significand x 2^exponent built exactly in hardware, rounded once in the emulation.
void CompareScale(std::uint64_t significand, int exponent, bool negative) {
    const Hardware magnitude = std::ldexp(static_cast<Hardware>(significand), exponent);
    // ldexp rounds a second time below the normal range; compare only where it is exact.
    if (std::fabs(magnitude) >= 0x1p-16382L || std::ldexp(magnitude, -exponent) == static_cast<Hardware>(significand)) {
        const Hardware expected = negative ? -magnitude : magnitude;
        if (!Same(expected, tavrix::ScaleToExtended(negative, significand, exponent)))
            Differ("scale", static_cast<Hardware>(significand), exponent, expected,
                   tavrix::ScaleToExtended(negative, significand, exponent));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(Report);
    tavrix::proof::UseExtendedRange();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    Hardware previous = 1;
    while (in.Size > 0) {
        const auto what = static_cast<unsigned>(in.Take(1)) % 8u;
        const Hardware a = Operand(in, previous);
        const Hardware b = Operand(in, a);
        previous = b;
        if (what < 5) {
            CompareArithmetic(a, b);
            CompareArithmetic(b, a);
        } else if (what == 5) {
            CompareElementary(a);
        } else {
            CompareScale(in.Take(8), static_cast<int>(static_cast<std::int16_t>(in.Take(2))) % 16500,
                         (in.Take(1) & 1) != 0);
        }
    }
    return 0;
}
