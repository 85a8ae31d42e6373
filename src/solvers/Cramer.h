// Cramer's rule for systems of 2 or 3 unknowns, with every determinant written out.
#pragma once

#include <string>

namespace tavrix {

// Solve the system of MatrixSize unknowns written in `text` (spaces removed):
// "Det=" and the determinant of the coefficients, "Delta<k>=" and the
// determinant with column k replaced by the right-hand sides, then the lines
// "X[k]=Delta<k>/Det= ...". A zero determinant ends the run after its section
// with the verdict from the ranks; any other size than 2 or 3 is refused.
void NumberCramer(const std::string& text);
void FractionCramer(const std::string& text);

} // namespace tavrix
