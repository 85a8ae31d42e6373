// Square roots in lowest terms and their exact decimal rounding.
#include "geometry/RootNumber.h"

#include <cstdint>

#include "platform/Exceptions.h"

namespace tavrix::geometry {

using boost::multiprecision::cpp_int;

namespace {

const char* const TooLargeRadicand = "Слишком большое подкоренное число: выберите режим «Числа»";

// Splits n (at most 10^18) into s²·f with f square-free: trial division by 2, 3
// and 6k ± 1 up to 10^6 leaves a cofactor r with no factor below 10^6, so r is
// 1, a prime, a product of two distinct primes (square-free all three) or the
// square of a prime, which an integer square root tells.
void SplitSquare(std::uint64_t n, std::uint64_t& square, std::uint64_t& free) {
    square = 1;
    free = 1;
    const auto takeFactor = [&](std::uint64_t p) {
        int count = 0;
        while (n % p == 0) {
            n /= p;
            ++count;
        }
        for (int i = 0; i + 1 < count; i += 2)
            square *= p;
        if (count % 2 != 0) free *= p;
    };
    takeFactor(2);
    takeFactor(3);
    for (std::uint64_t p = 5; p <= 1000000 && p * p <= n; p += 6) {
        takeFactor(p);
        takeFactor(p + 2);
    }
    if (n == 1) return;
    const auto root = static_cast<std::uint64_t>(boost::multiprecision::sqrt(cpp_int(n)));
    if (root * root == n && root > 1000000) {
        square *= root;
        return;
    }
    free *= n;
}

cpp_int Gcd(const cpp_int& a, const cpp_int& b) {
    return boost::multiprecision::gcd(a, b);
}

} // namespace

RootNumber RootNumber::SquareRoot(const ExactRational& radicand) {
    // √(n/m) = √(n·m)/m.
    if (radicand.sign() <= 0) return RootNumber();
    const cpp_int n = numerator(radicand);
    const cpp_int m = denominator(radicand);
    const cpp_int product = n * m;
    static const cpp_int limit = boost::multiprecision::pow(cpp_int(10), 18);
    if (product > limit) throw Exception(TooLargeRadicand);
    std::uint64_t square = 0;
    std::uint64_t free = 0;
    SplitSquare(static_cast<std::uint64_t>(product), square, free);
    RootNumber root;
    root.coefficient_ = ExactRational(cpp_int(square)) / ExactRational(m);
    root.radicand_ = root.coefficient_.is_zero() ? cpp_int(1) : cpp_int(free);
    return root;
}

RootNumber RootNumber::operator*(const RootNumber& other) const {
    // √d1·√d2 = g·√((d1/g)(d2/g)) with g = gcd(d1, d2): both square-free, so the
    // two quotients are coprime and square-free, and so is their product.
    const cpp_int g = Gcd(radicand_, other.radicand_);
    RootNumber product;
    product.coefficient_ = coefficient_ * other.coefficient_ * ExactRational(g);
    product.radicand_ = product.coefficient_.is_zero() ? cpp_int(1) : (radicand_ / g) * (other.radicand_ / g);
    return product;
}

RootNumber RootNumber::operator/(const RootNumber& other) const {
    // 1/(q√d) = (1/(q·d))·√d.
    RootNumber inverse;
    inverse.coefficient_ = 1 / (other.coefficient_ * ExactRational(other.radicand_));
    inverse.radicand_ = other.radicand_;
    return *this * inverse;
}

RootNumber RootNumber::operator-() const {
    RootNumber negated = *this;
    negated.coefficient_ = -coefficient_;
    return negated;
}

cpp_int RootNumber::ScaledMagnitude(int bits) const {
    // floor(|p|/q·√d·2^b) = floor(floor(√(p²·d·4^b))/q): dividing by the integer q
    // after flooring the root changes nothing.
    const cpp_int p = boost::multiprecision::abs(numerator(coefficient_));
    const cpp_int q = denominator(coefficient_);
    const cpp_int radicand = p * p * radicand_ << (2 * bits);
    return boost::multiprecision::sqrt(radicand) / q;
}

std::string RootNumber::Approximate(int decimals, char separator) const {
    // x = |value|·10^k; the rounding half away from zero is floor(x + 1/2) =
    // floor((floor(2x) + 1)/2), and floor(2x) = floor(√(4·p²·d·10^2k))/q, exact.
    const cpp_int p = boost::multiprecision::abs(numerator(coefficient_));
    const cpp_int q = denominator(coefficient_);
    const cpp_int scale = boost::multiprecision::pow(cpp_int(10), decimals);
    const cpp_int square = 4 * p * p * radicand_ * scale * scale;
    const cpp_int twice = boost::multiprecision::sqrt(square) / q;
    const cpp_int rounded = (twice + 1) / 2;
    std::string digits;
    AppendRational(digits, ExactRational(rounded));
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string out;
    if (Sign() < 0 && rounded != 0) out += '-';
    out.append(digits, 0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out += separator;
        out.append(digits, digits.size() - static_cast<std::size_t>(decimals));
    }
    return out;
}

void AppendRoot(std::string& out, const RootNumber& value) {
    if (value.IsRational()) {
        AppendRational(out, value.Coefficient());
        return;
    }
    const cpp_int p = numerator(value.Coefficient());
    const cpp_int q = denominator(value.Coefficient());
    if (p < 0) out += '-';
    const cpp_int magnitude = boost::multiprecision::abs(p);
    if (magnitude != 1) AppendRational(out, ExactRational(magnitude));
    out += "√";
    AppendRational(out, ExactRational(value.Radicand()));
    if (q != 1) {
        out += '/';
        AppendRational(out, ExactRational(q));
    }
}

} // namespace tavrix::geometry
