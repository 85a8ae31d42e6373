// Gauss elimination without row exchanges, with the matrix printed at every row operation.
#pragma once

#include <string>

namespace tavrix {

// Solve the system of MatrixSize unknowns written in `text` (spaces removed):
// a forward pass, a backward pass, a division by the diagonal, then the
// answers "X[ i ]= ..." and a separator line. A zero pivot or diagonal entry
// prints "Матрица сингулярна" and ends the run at the end of its pass.
void NumberGauss(const std::string& text);
void FractionGauss(const std::string& text);

} // namespace tavrix
