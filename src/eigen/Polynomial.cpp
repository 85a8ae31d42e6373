// Polynomial arithmetic over the rationals and the way a polynomial in λ is written.
#include "eigen/Polynomial.h"
#include "eigen/Index.h"

#include <stdexcept>
#include <utility>

namespace tavrix::eigen {

Polynomial::Polynomial(std::vector<ExactRational> coefficients) : coefficients_(std::move(coefficients)) {
    // The arithmetic below builds its results through this constructor, so cancelled leading terms
    // are removed here and Degree, IsZero and Leading can rely on a non-zero last coefficient.
    Trim();
}

Polynomial Polynomial::DiagonalEntry(const ExactRational& a) {
    return Polynomial({a, ExactRational(-1)});
}

Polynomial Polynomial::Constant(const ExactRational& c) {
    return Polynomial({c});
}

void Polynomial::Trim() {
    while (!coefficients_.empty() && coefficients_.back().is_zero())
        coefficients_.pop_back();
}

ExactRational Polynomial::At(int k) const {
    // Zero outside the stored range lets operator+ add polynomials of different degrees without
    // treating the shorter one separately.
    if (k < 0 || k >= static_cast<int>(coefficients_.size())) return 0;
    return coefficients_[static_cast<std::size_t>(k)];
}

Polynomial Polynomial::operator+(const Polynomial& other) const {
    std::vector<ExactRational> sum(std::max(coefficients_.size(), other.coefficients_.size()));
    for (std::size_t k = 0; k < sum.size(); ++k)
        sum[k] = At(static_cast<int>(k)) + other.At(static_cast<int>(k));
    return Polynomial(std::move(sum));
}

Polynomial Polynomial::operator-(const Polynomial& other) const {
    return *this + other * ExactRational(-1);
}

Polynomial Polynomial::operator*(const Polynomial& other) const {
    // The zero polynomial has no coefficients, and for two of them the unsigned size below, 0 + 0
    // - 1, would wrap round.
    if (IsZero() || other.IsZero()) return {};
    std::vector<ExactRational> product(coefficients_.size() + other.coefficients_.size() - 1);
    for (std::size_t i = 0; i < coefficients_.size(); ++i)
        for (std::size_t j = 0; j < other.coefficients_.size(); ++j)
            product[i + j] += coefficients_[i] * other.coefficients_[j];
    return Polynomial(std::move(product));
}

Polynomial Polynomial::operator*(const ExactRational& factor) const {
    std::vector<ExactRational> product = coefficients_;
    for (ExactRational& c : product)
        c *= factor;
    return Polynomial(std::move(product));
}

ExactRational Polynomial::Evaluate(const ExactRational& x) const {
    ExactRational value = 0;
    // Horner's scheme from the leading coefficient down: λ² - 3λ + 2 at 4 goes 1, then 1·4 - 3 =
    // 1, then 1·4 + 2 = 6. The zero polynomial gives 0.
    for (auto it = coefficients_.rbegin(); it != coefficients_.rend(); ++it)
        value = value * x + *it;
    return value;
}

Polynomial Polynomial::Derivative() const {
    std::vector<ExactRational> derivative;
    for (std::size_t k = 1; k < coefficients_.size(); ++k)
        derivative.push_back(coefficients_[k] * static_cast<int>(k));
    return Polynomial(std::move(derivative));
}

// Long division from the top power down. For λ² - 1 by λ - 1 the first factor is 1 and leaves λ -
// 1, the second is 1 and leaves 0, so the quotient is λ + 1. The outputs are assigned only after
// the last read of the operands.
void Polynomial::Divide(const Polynomial& divisor, Polynomial& quotient, Polynomial& remainder) const {
    if (divisor.IsZero()) throw std::logic_error("polynomial division by zero");
    std::vector<ExactRational> rest = coefficients_;
    const int shift = Degree() - divisor.Degree();
    // A dividend of lower degree than the divisor gives an empty quotient and comes back whole as
    // the remainder.
    std::vector<ExactRational> q(shift >= 0 ? static_cast<std::size_t>(shift) + 1 : 0);
    for (int k = shift; k >= 0; --k) {
        // Exact division makes the subtraction below cancel the current top coefficient
        // completely; these zeros are trimmed when the remainder is built.
        const ExactRational factor = rest[Index(k) + Index(divisor.Degree())] / divisor.Leading();
        q[static_cast<std::size_t>(k)] = factor;
        for (int j = 0; j <= divisor.Degree(); ++j)
            rest[Index(k) + Index(j)] -= factor * divisor.coefficients_[static_cast<std::size_t>(j)];
    }
    quotient = Polynomial(std::move(q));
    remainder = Polynomial(std::move(rest));
}

Polynomial Gcd(Polynomial a, Polynomial b) {
    // Euclid's algorithm: the remainder's degree falls with each step, so the loop ends. With b
    // zero from the start the result is a made monic.
    while (!b.IsZero()) {
        Polynomial q, r;
        a.Divide(b, q, r);
        a = std::move(b);
        b = std::move(r);
    }
    // Two zero polynomials have the gcd zero, which must bypass Monic because it has no leading
    // coefficient to divide by.
    return a.IsZero() ? a : Monic(a);
}

Polynomial Monic(const Polynomial& p) {
    return p * (ExactRational(1) / p.Leading());
}

void AppendPower(std::string& out, int k) {
    out += "λ";
    // Superscripts exist here for 2 to 4 only; k = 1 is a bare λ, and so would be a power above 4,
    // so the degree must not exceed 4.
    if (k == 2) out += "²";
    if (k == 3) out += "³";
    if (k == 4) out += "⁴";
}

void AppendPolynomial(std::string& out, const Polynomial& p, NumberWriter write) {
    if (p.IsZero()) {
        out += '0';
        return;
    }
    bool first = true;
    for (int k = p.Degree(); k >= 0; --k) {
        ExactRational c = p.At(k);
        if (c.is_zero()) continue;
        const bool negative = c.sign() < 0;
        // The sign is written here as part of the separator, so the writer gets a positive value.
        if (negative) c = -c;
        if (first)
            out += negative ? "-" : "";
        else
            out += negative ? " - " : " + ";
        first = false;
        if (k == 0) {
            write(out, c);
            continue;
        }
        if (c != 1) {
            std::string text;
            write(text, c);
            // Parentheses depend on the text written, not on the value: 1/2 needs them before λ,
            // while a writer that gives no slash gets none.
            const bool fraction = text.find('/') != std::string::npos;
            if (fraction) out += '(';
            out += text;
            if (fraction) out += ')';
        }
        AppendPower(out, k);
    }
}

std::string PolynomialText(const Polynomial& p, NumberWriter write) {
    std::string text;
    AppendPolynomial(text, p, write);
    return text;
}

void AppendEntry(std::string& out, const Polynomial& p, NumberWriter write) {
    const ExactRational a = p.At(0);
    if (p.Degree() < 1) {
        write(out, a);
        return;
    }
    // A zero diagonal element is left out to give -λ, whereas a zero constant entry above is still
    // written.
    if (!a.is_zero()) write(out, a);
    out += "-λ";
}

} // namespace tavrix::eigen
