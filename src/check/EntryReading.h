// The check command's entries: exact in fraction mode, and in number mode a
// value with the rounding its written decimals allow.
#pragma once

#include <string_view>

#include "course/ExactRational.h"

namespace tavrix {

// An integer, a decimal read as the exact decimal fraction ("0.25" is 1/4), or
// one of them over another; at most MaxEntryDigits digits in each number.
ExactRational ExactEntry(std::string_view entry);

// A number entry and how far it may be from the value it stands for: half a
// unit of its last decimal ("2.35" stands for anything in [2.345, 2.355]), and
// nothing for an integer or a quotient of two entries ("1/3"), which are exact.
struct RoundedNumber {
    double Value = 0;
    double HalfUnit = 0;
    // The decimals written, for a value that should have been written instead.
    int Decimals = 0;
};
RoundedNumber RoundedEntry(std::string_view entry);

} // namespace tavrix
