// The five correctly rounded functions by name, and Extended values as hexadecimal
// bit patterns, for the proof against MPFR and the bit-for-bit check on each target.
#pragma once

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/Elementary.h"
#include "platform/ExtendedMath.h"

namespace tavrix::proof {

using TryFunction = bool (*)(Extended, elementary::Precision, Extended&);

struct Function {
    const char* Name;
    TryFunction Try;
    Extended (*Public)(Extended); // what the expression evaluator calls
};

inline Extended Exp2Unchecked(Extended x) {
    return elementary::CorrectlyRounded<elementary::TryExp2, elementary::TryExp2>(x);
}
inline Extended LnUnchecked(Extended x) {
    return elementary::CorrectlyRounded<elementary::TryLn, elementary::TryLn>(x);
}

inline constexpr Function Functions[] = {
    {"sin", elementary::TrySin, ExtSin},        {"cos", elementary::TryCos, ExtCos},
    {"atan", elementary::TryArcTan, ExtArcTan}, {"exp2", elementary::TryExp2, Exp2Unchecked},
    {"ln", elementary::TryLn, LnUnchecked},
};

inline const Function* FindFunction(std::string_view name) {
    for (const Function& f : Functions)
        if (name == f.Name) return &f;
    return nullptr;
}

// "s:eeee:ssssssssssssssss": sign, exponent (of the top significand bit, 4 hex
// digits offset by 0x8000) and the 64-bit significand; "nan", "inf", "-inf", "0", "-0".
inline std::string ToHex(Extended x) {
    const ExtendedParts p = SplitExtended(x);
    char text[40];
    if (!p.Finite) return p.Significand != 0 ? "nan" : p.Negative ? "-inf" : "inf";
    if (p.Significand == 0) return p.Negative ? "-0" : "0";
    std::snprintf(text, sizeof text, "%c:%04X:%016" PRIX64, p.Negative ? '-' : '+', 0x8000 + p.Exponent, p.Significand);
    return text;
}

inline bool FromHex(std::string_view text, Extended& x) {
    const Extended zero = 0;
    if (text == "nan") return (x = zero / zero), true;
    if (text == "inf" || text == "-inf") return (x = (text[0] == '-' ? -1 : 1) / zero), true;
    if (text == "0" || text == "-0") return (x = text[0] == '-' ? -zero : zero), true;
    unsigned exponent = 0;
    std::uint64_t significand = 0;
    char sign = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%c:%4X:%16" SCNx64, &sign, &exponent, &significand) != 3) return false;
    int e = static_cast<int>(exponent) - 0x8000 - 63; // of the lowest significand bit
    // A subnormal is written with its significand shifted up; put it back on the grid.
    while (e < -16445) {
        significand >>= 1;
        ++e;
    }
    x = JoinExtended(sign == '-', significand, e);
    return true;
}

} // namespace tavrix::proof
