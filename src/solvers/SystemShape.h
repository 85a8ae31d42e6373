// What the Gauss and Cramer commands ask of the entry before they read it, and
// what they say of a system that has no single solution.
#pragma once

#include <string>
#include <string_view>

namespace tavrix {

// The rows of an entry text as the course commands count them: its lines, less
// the empty lines at its end.
long long CountEntryRows(std::string_view text);

// Refuses, before anything is appended, a matrix of a determinant whose rows
// differ in number from its `columns`, or in length from the first, with the
// message that names both counts as the course commands give it.
void CheckSquareRows(const std::string& text, int columns);

// Refuses, before anything is appended, a system whose rows differ in number
// from its `unknowns` (the commas of the first line), or whose rows differ in
// length from the first, with the message that names both counts.
void CheckSystemRows(const std::string& text, int unknowns);

// The greatest magnitude that the number-mode working of the system in the
// working storage (MatrixSize unknowns) counts as zero in `column`, by the
// rule of the course commands applied to what was typed in that column: 1E-12
// times its largest magnitude, so that only an exact zero counts in a column
// typed as zeros.
double NumberColumnZeroThreshold(int column);

// Whether `det`, the determinant of the MatrixSize by MatrixSize matrix in the
// number-mode working storage, counts as zero: at most 1E-12 (the course
// commands' scale) times the product of the rows' sums of magnitudes. That
// product bounds every term of the expansion, so what the rounding of the
// typed entries and of the sum leaves of a zero determinant stays below it.
bool NumberDeterminantCountsAsZero(double det);

// The verdict of a square system whose matrix is singular, from the ranks of
// its matrix and of its augmented matrix as the investigation of a system finds
// them (in the current mode, the working not shown): «Система несовместна»
// when they differ, else «Система имеет бесконечно много решений». A system of
// full rank (number mode counts nearly zero values as zero there) gets no line.
void RecordSingularSystemVerdict(const std::string& text);

} // namespace tavrix
