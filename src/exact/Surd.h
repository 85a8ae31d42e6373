// Exact numbers a + b·√d: the lengths, cosines and areas of vector algebra and the
// roots of characteristic polynomials, written as the course writes them.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

#include "exact/ExactRational.h"

namespace tavrix {

// The largest radicand, after its denominators are cleared, that fraction mode takes:
// its square factors are found by trial division within a few milliseconds.
inline constexpr std::uint64_t MaxRadicand = 1'000'000'000'000'000'000u; // 10^18

// a + b·√d with a, b rational and d a square-free integer other than 0 and 1; a
// negative d stands for i·√|d|. A rational value has b = 0 and d = 0. Every value
// is kept in this normal form, so equal values have equal parts.
class Surd {
public:
    Surd() = default;
    Surd(ExactRational rational) : a_(std::move(rational)) {} // NOLINT(google-explicit-constructor)

    // √q in lowest terms, the root never in a denominator: √45 = 3√5, √(2/3) = √6/3,
    // √(-14) = i√14. A radicand beyond MaxRadicand once its denominator is cleared
    // raises an Exception that proposes number mode.
    static Surd SquareRoot(const ExactRational& radicand);
    // a + b·√d for any integer d, brought to the normal form (d's square factors
    // moved into b). The same limit on |d| as SquareRoot.
    static Surd Make(ExactRational a, ExactRational b, const boost::multiprecision::cpp_int& d);

    const ExactRational& Rational() const { return a_; }
    const ExactRational& Coefficient() const { return b_; }
    const boost::multiprecision::cpp_int& Radicand() const { return d_; }
    bool IsRational() const { return d_ == 0; }
    bool IsZero() const { return d_ == 0 && a_ == 0; }
    bool IsReal() const { return d_ >= 0; }

    // Field arithmetic. A sum or difference needs one radicand (or a rational
    // operand); a product or quotient also takes two values without rational
    // parts, b1√d1 · b2√d2 = b1·b2·√(d1·d2). Anything else, and a division by
    // zero, is the caller's fault: std::logic_error.
    Surd operator+(const Surd& other) const;
    Surd operator-(const Surd& other) const;
    Surd operator-() const;
    Surd operator*(const Surd& other) const;
    Surd operator/(const Surd& other) const;
    bool operator==(const Surd& other) const = default;

    // The exact sign of a real value: -1, 0 or 1 (std::logic_error for a complex one).
    int Sign() const;

    // The value rounded to `decimals` digits after the separator, half away from
    // zero, correctly for every value (the irrational part is compared exactly,
    // never through a floating-point approximation): "6.7082", "-0.5000". A
    // complex value as its real and imaginary parts: "3.0000 + 3.7417i".
    std::string Approximate(int decimals, char separator) const;

private:
    ExactRational a_;
    ExactRational b_;
    boost::multiprecision::cpp_int d_;
};

// As the course writes it, the root never in a denominator: "3√5", "-√5", "√6/3",
// "3√105/2", "-5√2/7", "2 + √3", "5/2 - √33/2", "3 + i√14", "-1/2 + i√3/2", "-i".
void AppendSurd(std::string& out, const Surd& value);
std::string SurdText(const Surd& value);

} // namespace tavrix
