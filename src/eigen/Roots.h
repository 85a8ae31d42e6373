// The roots of the characteristic equation as the course finds them, recorded
// step by step: the factors kept outside, rational roots tried among the
// divisors, Horner's scheme, quadratics by their discriminant, and cubic and
// quartic factors without rational roots approximately.
#pragma once

#include <vector>

#include "eigen/Characteristic.h"
#include "eigen/Polynomial.h"
#include "eigen/RealRoots.h"
#include "exact/Surd.h"
#include "worked/Formula.h"

namespace tavrix::eigen {

enum class RootKind {
    Exact,   // rational, or a + b·√d (complex when d < 0)
    Real,    // a real root of an irreducible cubic or quartic, located exactly
    Complex, // a complex root of such a factor, approximately
};

struct Root {
    RootKind Kind = RootKind::Exact;
    Surd Value;
    // Real: the irreducible factor and the root's isolating interval.
    Polynomial Factor;
    RootInterval Interval;
    // Every kind: the real and imaginary parts to within 10^-30, for ordering
    // and for the approximate texts of complex roots.
    ExactRational Re;
    ExactRational Im;
    int Multiplicity = 1;
};

// Records the working of the roots of c and gives the distinct roots in the
// order they are numbered: decreasing, complex ones by their real part with
// the one of positive imaginary part first.
std::vector<Root> WorkRoots(const Characteristic& c);

// The distinct roots of p silently, every one as a Real or Complex root (the
// number mode's way): p's square-free factors by gcd with the derivative give
// the multiplicities, and their roots are found as above.
std::vector<Root> NumericRoots(const Polynomial& p);

// "λ1 = 6", "λ2 = 2 + √3 ≈ 3.7321 (кратность 2)", "λ3 ≈ 28.3179", "λ4 ≈ 1.2345 - 0.6789i"
// as a formula of the record; the number mode writes every root as its nearest Double.
worked::Expr RootExpr(const Root& root, int index, bool withApproximation, bool numbers = false);
// The approximate value as written after "≈": "28.3179", "1.2345 + 0.6789i".
std::string ApproximateText(const Root& root);

// The Real root's nearest Double.
double RootDouble(const Root& root);

} // namespace tavrix::eigen
