// Cubic and quartic factors without rational roots: whether a quartic splits
// into two rational quadratics, and the roots of an irreducible factor, real
// ones located exactly and complex ones approximately.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "eigen/Polynomial.h"
#include "eigen/RealRoots.h"

namespace tavrix::eigen {

// Two quadratics with rational coefficients whose product is the quartic p
// (which has no rational roots), when there are such.
std::optional<std::pair<Polynomial, Polynomial>> SplitQuartic(const Polynomial& quartic);

struct ApproximateRoot {
    // A real root: its isolating interval, narrowed as needed by whoever writes it.
    bool Real = true;
    RootInterval Interval;
    // A complex root (the one of a pair with Im > 0; its conjugate is the other):
    // both parts to within 10^-30.
    ExactRational Re;
    ExactRational Im;
};

// The roots of a square-free p of degree 3 or 4 without rational roots: the
// real ones in increasing order, then one of each complex pair. Method: the
// real roots by Sturm isolation; a complex pair of a cubic, or of a quartic
// with two real roots, from the quadratic left when p is divided by the real
// roots narrowed to 10^-40 (an error far below the digits shown); a quartic
// without real roots by Ferrari's resolvent cubic U³ + 2pU² + (p² - 4r)U - q²,
// whose largest root, narrowed to 10^-50, gives the two real quadratic factors.
std::vector<ApproximateRoot> ApproximateRoots(const Polynomial& p);

} // namespace tavrix::eigen
