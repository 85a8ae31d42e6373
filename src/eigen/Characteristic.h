// The characteristic polynomial det(A - λE) expanded as the course expands it,
// recorded step by step, with a factor (a-λ) kept outside where a line allows it.
#pragma once

#include <vector>

#include "eigen/Polynomial.h"
#include "exact/ExactRational.h"
#include "worked/Solution.h"

namespace tavrix::eigen {

struct Characteristic {
    // det(A - λE) collected.
    Polynomial Whole;
    // The a of each factor (a-λ) kept outside, and what is left: Whole = Π(a-λ)·Rest.
    std::vector<ExactRational> Outside;
    Polynomial Rest;
};

// A, n by n row after row (n from 2 to 4). Records A - λE, the expansion of
// det(A - λE), its check against det A and tr A, and the characteristic equation.
Characteristic WorkCharacteristic(const std::vector<ExactRational>& a, int n, NumberWriter write, worked::Numbers kind);

// det A by exact elimination, recorded nowhere.
ExactRational Determinant(std::vector<ExactRational> a, int n);

} // namespace tavrix::eigen
