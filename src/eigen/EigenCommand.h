// The eigenvalues and eigenvectors command, called by every front end through the command table.
#pragma once

#include <string>
#include <vector>

#include "eigen/Roots.h"
#include "exact/ExactRational.h"
#include "exact/Surd.h"

namespace tavrix {

namespace eigen {

// The vectors found for one root: exactly in the root's field, or in number
// mode for a root located approximately (none for a complex one of those).
struct Eigenspace {
    int Count = 0;
    std::vector<std::vector<ExactRational>> Rational;
    std::vector<std::vector<Surd>> Exact;
    std::vector<std::vector<double>> Approximate;
};

struct EigenRun {
    std::vector<Root> Roots;
    std::vector<Eigenspace> Spaces;
};

// The fraction mode's whole working for A, n by n row after row, recorded with
// the bound window services; the roots in their order and the space of each.
EigenRun WorkEigen(const std::vector<ExactRational>& a, int n);

} // namespace eigen

// A square matrix of order 2 to 4: the characteristic polynomial and its roots,
// the eigenvectors of each root, and whether the matrix is diagonalisable.
void RunEigenCommand();

} // namespace tavrix
