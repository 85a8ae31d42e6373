// The check command's entries, read by the course commands' reader of the mode;
// in number mode with the rounding that the written decimals allow.
#pragma once

#include <string_view>

#include "exact/ExactRational.h"

namespace tavrix {

// A fraction-mode entry, as every command after the original four reads it.
ExactRational ExactEntry(std::string_view entry);

// A number entry and how far it may be from the value it stands for: half a
// unit of its last decimal ("2.35" stands for anything in [2.345, 2.355]), and
// nothing for an integer or a quotient ("1/3"), which are exact.
struct RoundedNumber {
    double Value = 0;
    double HalfUnit = 0;
    // The decimals written, for a value that should have been written instead.
    int Decimals = 0;
};
RoundedNumber RoundedEntry(std::string_view entry);

} // namespace tavrix
