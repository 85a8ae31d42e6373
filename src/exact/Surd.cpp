// The arithmetic, the normal form and the notation of a + b·√d.
#include "exact/Surd.h"

#include <stdexcept>

#include "platform/Exceptions.h"

namespace tavrix {

namespace {

using boost::multiprecision::cpp_int;

[[noreturn]] void RaiseTooLarge() {
    throw Exception("Слишком большое подкоренное число: выберите режим «Числа»");
}

// n = Root² · Free with Free square-free, for 0 < n <= MaxRadicand. Trial division
// by 2 and the odd numbers p while p³ <= the rest (at most 10^6 divisions); what
// remains then has at most two prime factors, all beyond p, so it is a square
// exactly when it is the square of one prime.
struct SquareParts {
    std::uint64_t Root = 1;
    std::uint64_t Free = 1;
};
SquareParts SplitSquare(std::uint64_t n) {
    SquareParts parts;
    std::uint64_t rest = n;
    for (std::uint64_t p = 2; p * p * p <= rest; p += p == 2 ? 1 : 2) {
        if (rest % p != 0) continue;
        int exponent = 0;
        while (rest % p == 0) {
            rest /= p;
            ++exponent;
        }
        for (int k = 0; k < exponent / 2; ++k)
            parts.Root *= p;
        if (exponent % 2 != 0) parts.Free *= p;
    }
    const auto root = static_cast<std::uint64_t>(boost::multiprecision::sqrt(cpp_int(rest)));
    if (rest > 1 && root * root == rest)
        parts.Root *= root;
    else
        parts.Free *= rest;
    return parts;
}

// floor(q) for a rational q of either sign.
cpp_int Floor(const ExactRational& q) {
    const cpp_int& num = numerator(q);
    const cpp_int& den = denominator(q);
    cpp_int quotient = num / den; // towards zero
    if (num.sign() < 0 && quotient * den != num) --quotient;
    return quotient;
}

// Writes b·√d alone (b non-zero, d square-free, d != 0, 1): "3√5", "-√6/3", "i√14", "-i", "2i/3".
void AppendRadicalTerm(std::string& out, const ExactRational& b, const cpp_int& d) {
    if (b < 0) out += '-';
    const cpp_int num = boost::multiprecision::abs(numerator(b));
    if (num != 1) AppendRational(out, ExactRational(num));
    if (d < 0) out += 'i';
    if (d != -1) {
        out += "\u221A";
        AppendRational(out, ExactRational(boost::multiprecision::abs(d)));
    }
    if (denominator(b) != 1) {
        out += '/';
        AppendRational(out, ExactRational(denominator(b)));
    }
}

// round(x·10^decimals), half away from zero, for a real x: the estimate from the
// integer square root is within two of the answer, and each step is decided by an
// exact sign, so the result is exact whatever the size of the parts.
cpp_int RoundScaled(const Surd& x, int decimals) {
    const ExactRational scale(boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(decimals)));
    Surd y = x * Surd(scale);
    const bool negative = y.Sign() < 0;
    if (negative) y = -y;
    const ExactRational half(1, 2);
    if (y.IsRational()) return negative ? cpp_int(-Floor(y.Rational() + half)) : Floor(y.Rational() + half);
    const ExactRational square = y.Coefficient() * y.Coefficient() * ExactRational(y.Radicand());
    cpp_int root = boost::multiprecision::sqrt(Floor(square));
    cpp_int n = Floor(y.Rational() + half) + (y.Coefficient() > 0 ? root : cpp_int(-root - 1));
    const Surd shifted = y + Surd(half);
    while ((shifted - Surd(ExactRational(n))).Sign() < 0)
        --n;
    while ((shifted - Surd(ExactRational(n + 1))).Sign() >= 0)
        ++n;
    return negative ? cpp_int(-n) : n;
}

void AppendScaled(std::string& out, const cpp_int& n, int decimals, char separator) {
    std::string digits;
    AppendRational(digits, ExactRational(boost::multiprecision::abs(n)));
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    if (n < 0) out += '-';
    out.append(digits, 0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out += separator;
        out.append(digits, digits.size() - static_cast<std::size_t>(decimals));
    }
}

} // namespace

Surd Surd::Make(ExactRational a, ExactRational b, const cpp_int& d) {
    Surd value;
    value.a_ = std::move(a);
    if (b == 0 || d == 0) return value;
    const cpp_int magnitude = boost::multiprecision::abs(d);
    if (magnitude > MaxRadicand) RaiseTooLarge();
    const SquareParts parts = SplitSquare(static_cast<std::uint64_t>(magnitude));
    b *= ExactRational(cpp_int(parts.Root));
    if (parts.Free == 1 && d > 0) {
        value.a_ += b;
        return value;
    }
    value.b_ = std::move(b);
    value.d_ = d < 0 ? cpp_int(-cpp_int(parts.Free)) : cpp_int(parts.Free);
    return value;
}

Surd Surd::SquareRoot(const ExactRational& radicand) {
    if (radicand == 0) return {};
    // √(n/m) = √(n·m)/m.
    const cpp_int cleared = numerator(radicand) * denominator(radicand);
    if (boost::multiprecision::abs(cleared) > MaxRadicand) RaiseTooLarge();
    return Make(ExactRational(0), ExactRational(cpp_int(1), denominator(radicand)), cleared);
}

Surd Surd::operator-() const {
    Surd value = *this;
    value.a_ = -value.a_;
    value.b_ = -value.b_;
    return value;
}

Surd Surd::operator+(const Surd& other) const {
    if (!IsRational() && !other.IsRational() && d_ != other.d_)
        throw std::logic_error("Surd: a sum of two different radicands");
    Surd value;
    value.a_ = a_ + other.a_;
    value.b_ = b_ + other.b_;
    value.d_ = IsRational() ? other.d_ : d_;
    if (value.b_ == 0) value.d_ = 0;
    return value;
}

Surd Surd::operator-(const Surd& other) const {
    return *this + -other;
}

Surd Surd::operator*(const Surd& other) const {
    if (other.IsRational() || IsRational()) {
        const Surd& radical = IsRational() ? other : *this;
        const ExactRational& factor = IsRational() ? a_ : other.a_;
        if (factor == 0) return {};
        Surd value = radical;
        value.a_ *= factor;
        value.b_ *= factor;
        return value;
    }
    if (d_ == other.d_) {
        Surd value;
        value.a_ = a_ * other.a_ + b_ * other.b_ * ExactRational(d_);
        value.b_ = a_ * other.b_ + other.a_ * b_;
        value.d_ = value.b_ == 0 ? cpp_int(0) : d_;
        return value;
    }
    if (a_ != 0 || other.a_ != 0) throw std::logic_error("Surd: a product of two different radicands");
    // √d1·√d2 = √(d1·d2), but i√|d1|·i√|d2| = -√(d1·d2). With g = gcd(d1, d2) the
    // product d1·d2/g² of two square-free numbers is square-free.
    const cpp_int g = gcd(boost::multiprecision::abs(d_), boost::multiprecision::abs(other.d_));
    const cpp_int d = (d_ / g) * (other.d_ / g);
    ExactRational b = b_ * other.b_ * ExactRational(g);
    if (d_ < 0 && other.d_ < 0) b = -b;
    if (d == 1) return Surd(b);
    if (boost::multiprecision::abs(d) > MaxRadicand) RaiseTooLarge();
    Surd value;
    value.b_ = std::move(b);
    value.d_ = d;
    return value;
}

Surd Surd::operator/(const Surd& other) const {
    if (other.IsZero()) throw std::logic_error("Surd: division by zero");
    // 1/(a + b√d) = (a - b√d)/(a² - b²d); the norm is not zero, d being no square.
    const ExactRational norm = other.a_ * other.a_ - other.b_ * other.b_ * ExactRational(other.d_);
    Surd inverse;
    inverse.a_ = other.a_ / norm;
    inverse.b_ = -other.b_ / norm;
    inverse.d_ = other.d_;
    return *this * inverse;
}

int Surd::Sign() const {
    if (d_ < 0) throw std::logic_error("Surd: the sign of a complex value");
    const int sa = a_.sign();
    const int sb = b_.sign();
    if (sa == 0) return sb;
    if (sb == 0 || sa == sb) return sa;
    return a_ * a_ > b_ * b_ * ExactRational(d_) ? sa : sb;
}

std::string Surd::Approximate(int decimals, char separator) const {
    std::string out;
    if (IsReal()) {
        AppendScaled(out, RoundScaled(*this, decimals), decimals, separator);
        return out;
    }
    AppendScaled(out, RoundScaled(Surd(a_), decimals), decimals, separator);
    const Surd imaginary = Make(ExactRational(0), b_, -d_);
    const cpp_int n = RoundScaled(imaginary, decimals);
    out += n < 0 ? " - " : " + ";
    AppendScaled(out, boost::multiprecision::abs(n), decimals, separator);
    out += 'i';
    return out;
}

void AppendSurd(std::string& out, const Surd& value) {
    if (value.IsRational()) {
        AppendRational(out, value.Rational());
        return;
    }
    if (value.Rational() == 0) {
        AppendRadicalTerm(out, value.Coefficient(), value.Radicand());
        return;
    }
    AppendRational(out, value.Rational());
    out += value.Coefficient() < 0 ? " - " : " + ";
    AppendRadicalTerm(out, abs(value.Coefficient()), value.Radicand());
}

std::string SurdText(const Surd& value) {
    std::string out;
    AppendSurd(out, value);
    return out;
}

} // namespace tavrix
