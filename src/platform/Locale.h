// The user's decimal separator, held by the core and set by the front ends.
#pragma once

#include <string_view>

namespace tavrix {

// The decimal separator used to read number entries, to write numbers and,
// beside the point, inside expressions. The front ends set it from the user's
// locale at start; Tavrix itself never chooses one.
inline char DecimalSeparator = '.';

// The separator a locale's radix text names: its one byte, or the point when
// the locale names none or more than one byte (a multi-byte character).
char SeparatorFromRadix(std::string_view radix);

} // namespace tavrix
