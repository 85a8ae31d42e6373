// The matrix algebra commands, called by every front end through the command table.
#pragma once

namespace tavrix {

// Named matrices and an expression or a matrix equation, every operation a step.
void RunMatrixAlgebraCommand();
// The inverse of a square matrix of order 1 to 4 by its algebraic complements.
void RunInverseByComplementsCommand();
// The determinant of order 1 to 6 by expansion along a row or a column.
void RunDeterminantByExpansionCommand();

} // namespace tavrix
