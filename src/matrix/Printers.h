// Printing the working matrix of either mode into the result field as one block.
#pragma once

#include "fraction/Fraction.h"

namespace tavrix {

// The N by N block of NumberMatrix, with each row's NumberRhs after a bar
// unless MatrixOnly.
void PrintNumberMatrix(bool MatrixOnly);

// The N by N block of FractionMatrix, each printed entry left reduced in place;
// unless MatrixOnly, each row's FractionRhs after a bar, and when TargetRow is
// not 0 the row NoteRow carries the note of the row operation " x-q +стр.i".
void PrintFractionMatrix(bool MatrixOnly, Fraction Factor, int TargetRow, int NoteRow);

} // namespace tavrix
