// The numbers and names that the working of lines and planes shares: the
// common factor of an equation's coefficients, the arcsine of an angle, the
// names of the axes and the reading of point names in a task's argument.
#pragma once

#include <string>
#include <vector>

#include "exact/ExactRational.h"
#include "exact/Surd.h"
#include "geometry/Numbers.h"

namespace tavrix::geometry::flat {

inline const char* const Axes[4] = {"x", "y", "z", "t"};

// The factor f for which c/f has integer entries without a common factor, the
// first non-zero one positive (1 when all are zero).
ExactRational CommonFactor(const std::vector<ExactRational>& c);
// Number mode: the same where the coefficients are decimals of at most six places, else ±1.
Real CommonFactor(const std::vector<Real>& c);

// A quotient by the common factor that is an integer but for the last bits of
// its rounding is that integer: within 10^-12 of it relative. Exact values stand.
ExactRational Snapped(const ExactRational& value);
Real Snapped(Real value);

// The angle of sine `s` (0 ≤ s ≤ 1): π/6, or arcsin(√6/3) ≈ 54.74°; in number mode its degrees.
worked::Expr Arcsine(const Surd& s);
worked::Expr Arcsine(Real s);

// Whether `text` is `count` point names one after another (ABC), and which.
bool IsPointName(const std::string& text, std::size_t count, std::vector<std::string>* names = nullptr);
bool StartsWith(const std::string& text, const char* prefix);

} // namespace tavrix::geometry::flat
