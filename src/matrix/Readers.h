// The matrix text format: counting the first line and reading the entries into the working storage.
//
// Entries as an exercise sheet writes them. A line that holds a semicolon
// separates its entries by semicolons, and there a comma is the decimal comma
// ("0,2; 0,5; 1,9" is a row of three); any other line separates them by
// commas. Inside an entry the point is always a decimal point, and so is the
// user's decimal separator. In fraction mode a decimal is its exact fraction
// ("0.2" is 1/5, "15E-1" is 3/2); in number mode a fraction is the quotient
// ("1/2" is 0.5).
#pragma once

#include <string>
#include <string_view>

#include "fraction/Fraction.h"
#include "platform/Conversions.h"

namespace tavrix {

// The separator of a line's entries: ';' where the line holds one, else ','.
char EntrySeparatorOf(std::string_view line);

// A decimal point inside an entry: '.', ',' (which reaches an entry only from
// a line of semicolons) and the user's decimal separator.
bool IsEntryPoint(char c);

// What an entry's text is as a number: an integer (an optional sign and
// digits), a decimal (an optional sign, digits with one decimal point, at least
// one digit, then optionally "E" or "e", an optional sign and digits), or
// another form (hexadecimal, a malformed text), which the integer reading
// takes or refuses. For a decimal, `number` holds its parts; an exponent of
// more than six digits is held as +-1000000.
enum class EntryForm { Other, Integer, Decimal };
EntryForm ReadEntryForm(std::string_view entry, DecimalText& number);

// Separators (commas, or semicolons where the line holds one) before the first
// CR, or in the whole text when it holds none.
int CountFirstLineCommas(std::string_view text);
// Entries on the first line: the separators plus one.
int CountFirstLineFields(std::string_view text);

// Refuse a size the working storage cannot hold, before anything is read.
void CheckSquareSize(int size);
void CheckSystemSize(int unknowns);

// A number-mode entry as a Double: a decimal read as StrToFloat reads it (the
// nearest Double, its messages for a malformed text and an overflow), or one
// over another, divided in extended precision and rounded once to Double (so
// within half an ulp of Double and 2^-11 ulp more of the true quotient;
// exact "1/2" gives exactly 0.5). A zero denominator raises "Floating point
// division by zero". Every command's number mode reads its entries with it.
double NumberEntry(std::string_view entry);
// A fraction-mode entry of the four original commands: an integer as StrToInt
// reads it, stored as typed ("6/8" stays 6/8); a decimal as its exact fraction
// in lowest terms, which must fit in 64 bits ("Integer overflow" otherwise).
Fraction FractionEntry(std::string_view entry);

// MatrixSize rows of MatrixSize entries into the matrix of the mode.
void ReadNumberMatrix(const std::string& text);
void ReadFractionMatrix(const std::string& text);
// MatrixSize rows of MatrixSize + 1 entries; the last column is copied into the vector.
void ReadNumberSystem(const std::string& text);
void ReadFractionSystem(const std::string& text, bool ReduceEntries);

} // namespace tavrix
