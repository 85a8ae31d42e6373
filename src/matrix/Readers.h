// The matrix text format: counting the first line and reading the entries into the working storage.
#pragma once

#include <string>
#include <string_view>

#include "fraction/Fraction.h"

namespace tavrix {

// Commas before the first CR (or in the whole text when it holds none).
int CountFirstLineCommas(std::string_view text);
// Entries on the first line: the commas plus one.
int CountFirstLineFields(std::string_view text);

// Refuse a size the working storage cannot hold, before anything is read.
void CheckSquareSize(int size);
void CheckSystemSize(int unknowns);

// A number entry stored as a Double; a fraction entry stored as typed.
double NumberEntry(std::string_view entry);
Fraction FractionEntry(std::string_view entry);

// MatrixSize rows of MatrixSize entries into the matrix of the mode.
void ReadNumberMatrix(const std::string& text);
void ReadFractionMatrix(const std::string& text);
// MatrixSize rows of MatrixSize + 1 entries; the last column is copied into the vector.
void ReadNumberSystem(const std::string& text);
void ReadFractionSystem(const std::string& text, bool ReduceEntries);

} // namespace tavrix
