// Determinants of 2 by 2 and 3 by 3 matrices with their written-out expansion.
#pragma once

#include <string>

#include "fraction/Fraction.h"

namespace tavrix {

// The reduced determinant of the last fraction-mode call.
inline Fraction DetResult{};

// Each routine reads the text into the working matrix unless MatrixLoaded,
// prints the matrix, then appends the expansion " = ... = value". The
// determinant of a system (System, Cramer's Δ) ends «≠ 0» in the typeset
// faces when it is not zero; the text is the same.
double NumberDet2(const std::string& text, bool MatrixLoaded, bool System = false);
double NumberDet3(const std::string& text, bool MatrixLoaded, bool System = false);
void FractionDet2(const std::string& text, bool MatrixLoaded, bool System = false);
void FractionDet3(const std::string& text, bool MatrixLoaded, bool System = false);

} // namespace tavrix
