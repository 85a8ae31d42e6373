// Exact rationals of unbounded size, the numbers of every command's fraction mode
// beyond the original four, and their decimal notation.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

namespace tavrix {

// Boost.Multiprecision's rational on its own integer type: header-only, so it
// builds wherever the core builds, and kept in lowest terms after every operation.
using ExactRational = boost::multiprecision::cpp_rational;

// The most digits of a numerator or denominator while a command works: every
// working of 29 by 29 one-digit integers stays within it, and no working within
// it takes a second. A larger one raises an Exception that proposes number mode.
inline constexpr int MaxWorkingDigits = 60;
void CheckWorkingSize(const ExactRational& value);

// An integer in decimal digits, with its minus sign.
void AppendInteger(std::string& out, const boost::multiprecision::cpp_int& value);

// "n" or "n/d" in lowest terms, as fractions are written everywhere.
void AppendRational(std::string& out, const ExactRational& value);

} // namespace tavrix
