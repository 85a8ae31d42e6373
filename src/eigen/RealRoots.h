// Real roots of a polynomial with rational coefficients located exactly:
// isolating intervals by Sturm's theorem, narrowed by bisection at rationals.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "eigen/Polynomial.h"
#include "exact/ExactRational.h"

namespace tavrix::eigen {

// One real root r of a square-free polynomial p: Low < r <= High with no other
// root in between, or Low == High == r when the root was met exactly.
struct RootInterval {
    ExactRational Low;
    ExactRational High;
    bool Exact() const { return Low == High; }
};

// Every real root of the square-free, non-constant p, in increasing order.
// Method: the Sturm sequence counts the roots in (a, b] exactly; the interval
// (-B, B] with Cauchy's bound B is halved at its midpoints until each piece
// holds one root. Exact arithmetic throughout, so no root is lost or doubled.
std::vector<RootInterval> IsolateRealRoots(const Polynomial& p);

// Halves the interval, keeping the sign change of p (or stopping at an exact
// root), until High - Low <= width.
void Narrow(const Polynomial& p, RootInterval& root, const ExactRational& width);

// x rounded to `decimals` digits after the point, half away from zero, as
// "-6.7082" with `separator`; the exact rounding of the exact value.
void AppendRounded(std::string& out, const ExactRational& x, int decimals, char separator);

// The root rounded to `decimals` digits: the interval is halved until both of
// its ends round alike, which for a root that is not a rational with a
// terminating decimal expansion at the rounding point makes every digit the
// correct rounding of the root. (Irreducible factors of degree 3 and 4 have no
// rational roots, so their roots are never such a point.)
std::string RoundedRoot(const Polynomial& p, RootInterval root, int decimals, char separator);

// The rational with the smallest denominator in [low, high].
ExactRational SimplestBetween(const ExactRational& low, const ExactRational& high);

// The rational roots of p (any polynomial, not zero), each once, in increasing order.
std::vector<ExactRational> RationalRoots(const Polynomial& p);

// The square-free part of p: p divided by gcd(p, p'), monic.
Polynomial SquareFree(const Polynomial& p);

// √x for x >= 0 to within `width`, from below.
ExactRational SquareRootBelow(const ExactRational& x, const ExactRational& width);

// The nearest double to x, by the exact quotient of its scaled numerator and
// denominator (no platform conversion), correctly rounded to nearest even.
double NearestDouble(const ExactRational& x);

} // namespace tavrix::eigen
