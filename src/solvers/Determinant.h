// Determinants of 2 by 2 and 3 by 3 matrices with their written-out expansion.
#pragma once

#include <string>

#include "fraction/Fraction.h"

namespace tavrix {

// The reduced determinant of the last fraction-mode call.
inline Fraction DetResult{};

// Which determinant an expansion is, for the typeset faces: Δ, or Cramer's
// Δk (Column k), and whether it is the determinant of a system (Cramer's Δ),
// whose expansion ends «≠ 0» there when it is not zero.
struct DetName {
    int Column = 0;
    bool System = false;
};

// Each routine reads the text into the working matrix unless MatrixLoaded,
// prints the matrix, then appends the expansion " = ... = value", which the
// typeset faces show as Δ = … = value.
double NumberDet2(const std::string& text, bool MatrixLoaded, DetName name = {});
double NumberDet3(const std::string& text, bool MatrixLoaded, DetName name = {});
void FractionDet2(const std::string& text, bool MatrixLoaded, DetName name = {});
void FractionDet3(const std::string& text, bool MatrixLoaded, DetName name = {});

} // namespace tavrix
