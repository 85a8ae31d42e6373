// Polynomials in λ with exact rational coefficients, as the characteristic
// polynomial and its factors are worked with and written.
#pragma once

#include <string>
#include <vector>

#include "exact/ExactRational.h"

namespace tavrix::eigen {

// Coefficients from the free term up; the highest is never zero (the zero
// polynomial has none).
class Polynomial {
public:
    Polynomial() = default;
    explicit Polynomial(std::vector<ExactRational> coefficients);
    // a - λ, the diagonal entry of A - λE.
    static Polynomial DiagonalEntry(const ExactRational& a);
    static Polynomial Constant(const ExactRational& c);

    int Degree() const { return static_cast<int>(coefficients_.size()) - 1; }
    bool IsZero() const { return coefficients_.empty(); }
    // The coefficient of λ^k, zero beyond the degree.
    ExactRational At(int k) const;
    const ExactRational& Leading() const { return coefficients_.back(); }
    const std::vector<ExactRational>& Coefficients() const { return coefficients_; }

    Polynomial operator+(const Polynomial& other) const;
    Polynomial operator-(const Polynomial& other) const;
    Polynomial operator*(const Polynomial& other) const;
    Polynomial operator*(const ExactRational& factor) const;
    bool operator==(const Polynomial& other) const = default;

    ExactRational Evaluate(const ExactRational& x) const;
    Polynomial Derivative() const;
    // Quotient and remainder of the division by a non-zero divisor.
    void Divide(const Polynomial& divisor, Polynomial& quotient, Polynomial& remainder) const;

private:
    void Trim();
    std::vector<ExactRational> coefficients_;
};

Polynomial Gcd(Polynomial a, Polynomial b);
// The polynomial made monic (leading coefficient 1).
Polynomial Monic(const Polynomial& p);

// How a coefficient is written: AppendRational in fraction mode, the nearest
// Double's final-value text in number mode.
using NumberWriter = void (*)(std::string& out, const ExactRational& value);

// "λ" raised to k as written: "λ", "λ²", "λ³", "λ⁴".
void AppendPower(std::string& out, int k);
// "-λ³ + 6λ² - 11λ + 6", a fractional coefficient as "(1/2)λ"; "0" for zero.
void AppendPolynomial(std::string& out, const Polynomial& p, NumberWriter write = AppendRational);
std::string PolynomialText(const Polynomial& p, NumberWriter write = AppendRational);
// A linear or constant entry as the block A - λE writes it: "6-λ", "-λ", "1/2-λ", "4".
void AppendEntry(std::string& out, const Polynomial& p, NumberWriter write = AppendRational);

} // namespace tavrix::eigen
