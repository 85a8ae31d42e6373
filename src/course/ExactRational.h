// Exact rationals of unbounded size, the numbers of the course commands' fraction mode.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>
#include <string_view>

namespace tavrix {

// Boost.Multiprecision's rational on its own integer type: header-only, so it
// builds wherever the core builds, and kept in lowest terms after every operation.
using ExactRational = boost::multiprecision::cpp_rational;

// The most digits an integer of a fraction-mode entry may have: enough for any
// number a student types, and few enough that no working grows past a second.
inline constexpr int MaxEntryDigits = 30;

// The most digits of a numerator or denominator while a command works: every
// working of 29 by 29 one-digit integers stays within it, and no working within
// it takes a second. A larger one raises an Exception that proposes number mode.
inline constexpr int MaxWorkingDigits = 60;
void CheckWorkingSize(const ExactRational& value);

// A fraction-mode entry: an integer of up to MaxEntryDigits digits, or one over
// another. The forms StrToInt reads (hexadecimal among them) are read by it, with
// its message for a malformed text; a zero denominator raises "Division by zero".
ExactRational RationalEntry(std::string_view entry);

// "n" or "n/d" in lowest terms, as fractions are written everywhere.
void AppendRational(std::string& out, const ExactRational& value);

} // namespace tavrix
