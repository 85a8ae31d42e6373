// The reader of fraction-mode entries for every command after the original four.
#pragma once

#include <string_view>

#include "exact/ExactRational.h"

namespace tavrix {

// The most digits an integer of a fraction-mode entry may have: enough for any
// number a student types, and few enough that no working grows past a second.
inline constexpr int MaxEntryDigits = 30;

// A fraction-mode entry of every command after the original four: an integer
// of up to MaxEntryDigits digits, a decimal as its exact fraction ("0.2" is
// 1/5, "-1.25" is -5/4, "15E-1" is 3/2; its point as matrix/Readers.h says),
// or one of them over another ("0.5/3" is 1/6). A decimal's mantissa (its
// digits without the point and leading zeros), its decimals and its exponent
// are each within MaxEntryDigits. The forms StrToInt reads (hexadecimal among
// them) are read by it, with its message for a malformed text; a zero
// denominator raises "Division by zero". Its messages are written here only:
// a command that reads an exact number calls this, on an entry that
// SplitTypedMatrix (course/TypedMatrix.h) or the command's own syntax has cut out.
ExactRational RationalEntry(std::string_view entry);

} // namespace tavrix
