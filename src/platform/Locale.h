// The user's decimal separator, held by the core and set by the front ends.
#pragma once

#include <string_view>

namespace tavrix {

// The decimal separator used to read number entries, to write numbers and,
// beside the point, inside expressions. The front ends set it from the user's
// locale at start; Tavrix itself never chooses one.
inline char DecimalSeparator = '.';

// Sets the decimal separator for a scope and restores the one before, also when
// an exception leaves the scope (tests change it this way only).
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator) : saved_(DecimalSeparator) { DecimalSeparator = separator; }
    ~ScopedDecimalSeparator() { DecimalSeparator = saved_; }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char saved_;
};

// The separator a locale's radix text names: its one byte, or the point when
// the locale names none or more than one byte (a multi-byte character).
char SeparatorFromRadix(std::string_view radix);

} // namespace tavrix
