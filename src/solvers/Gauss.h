// Gauss elimination with the matrix printed at every row operation and row exchange.
#pragma once

#include <string>

namespace tavrix {

// Solve the system of MatrixSize unknowns written in `text` (spaces removed):
// a forward pass, a backward pass, a division by the diagonal, then the
// answers "X[ i ]= ..." and a separator line. A zero pivot of the forward pass
// changes places with the first row below it that has a non-zero entry in its
// column ("стр.k <-> стр.r" and the block); where there is none, and at a zero
// pivot or diagonal entry of the later passes, "Матрица сингулярна" and the
// verdict from the ranks end the run.
void NumberGauss(const std::string& text);
void FractionGauss(const std::string& text);

} // namespace tavrix
