// What the console program takes from the user's system settings at start.
#pragma once

namespace tavrix::cli {

// Sets the C library's locale from the environment, and returns the decimal
// separator of the user's locale: on Windows from the user's regional settings
// (which the console program's C library does not follow), elsewhere from the
// locale just set.
char UserDecimalSeparator();

// Standard input and output carry the bytes as they are: on Windows the C
// library would otherwise turn each LF written into CR LF and stop reading
// at a Ctrl+Z byte. Nothing to do elsewhere.
void UseBinaryStandardStreams();

} // namespace tavrix::cli
