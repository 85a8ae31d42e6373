// The eigenvalues and eigenvectors command, called by every front end through the command table.
#pragma once

namespace tavrix {

// A square matrix of order 2 to 4: the characteristic polynomial and its roots,
// the eigenvectors of each root, and whether the matrix is diagonalisable.
void RunEigenCommand();

} // namespace tavrix
