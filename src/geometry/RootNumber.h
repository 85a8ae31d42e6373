// The exact values of the vector tasks in fraction mode: a rational times the
// square root of a square-free integer, the root in lowest terms.
#pragma once

#include <string>

#include "course/ExactRational.h"

namespace tavrix::geometry {

// q·√d with d square-free and positive; d == 1 for a rational. Lengths, cosines,
// projections, areas and heights of vectors with rational coordinates are all
// of this form.
class RootNumber {
public:
    RootNumber() = default;
    RootNumber(ExactRational rational) : coefficient_(std::move(rational)) {} // NOLINT: a rational is one
    // √q in lowest terms (√45 = 3√5, √(2/3) = √6/3); q ≥ 0. The radicand after
    // clearing denominators may have at most 18 digits, as an exact root needs
    // its square-free part, which is found by trial division.
    static RootNumber SquareRoot(const ExactRational& radicand);
    // q·√d for a square-free d > 0.
    RootNumber(ExactRational coefficient, boost::multiprecision::cpp_int squareFree)
        : coefficient_(std::move(coefficient)), radicand_(coefficient_.is_zero() ? 1 : std::move(squareFree)) {}

    const ExactRational& Coefficient() const { return coefficient_; }
    const boost::multiprecision::cpp_int& Radicand() const { return radicand_; }
    bool IsRational() const { return radicand_ == 1 || coefficient_.is_zero(); }
    bool IsZero() const { return coefficient_.is_zero(); }
    int Sign() const { return coefficient_.sign(); }

    RootNumber operator*(const RootNumber& other) const;
    // Divides by a non-zero value.
    RootNumber operator/(const RootNumber& other) const;
    RootNumber operator-() const;
    bool operator==(const RootNumber& other) const = default;
    // The square, a rational.
    ExactRational Square() const { return coefficient_ * coefficient_ * ExactRational(radicand_); }

    // The value rounded to `decimals` digits, half away from zero, with `separator`.
    std::string Approximate(int decimals, char separator) const;
    // floor(|value| · 2^bits), exact.
    boost::multiprecision::cpp_int ScaledMagnitude(int bits) const;

private:
    ExactRational coefficient_;
    boost::multiprecision::cpp_int radicand_ = 1;
};

// "3√5", "-√5", "√6/3", "3√105/2", "-5√2/7"; a rational as AppendRational writes it.
void AppendRoot(std::string& out, const RootNumber& value);

} // namespace tavrix::geometry
