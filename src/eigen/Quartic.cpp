// Ferrari's resolvent, deflation by narrowed real roots, and quadratics solved to rationals.
#include "eigen/Quartic.h"
#include "eigen/Index.h"

namespace tavrix::eigen {

namespace {

using boost::multiprecision::cpp_int;

ExactRational Tolerance(int digits) {
    return ExactRational(1) / ExactRational(boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(digits)));
}

// The monic quartic in y = x + s, s = a3/4: y⁴ + p·y² + q·y + r (p, q, r returned).
void Depressed(const Polynomial& monic, ExactRational& p, ExactRational& q, ExactRational& r, ExactRational& s) {
    s = monic.At(3) / 4;
    // x = y - s: the coefficients of the shifted polynomial by repeated synthetic division.
    std::vector<ExactRational> c = monic.Coefficients();
    const ExactRational shift = -s;
    // Pass k leaves c[k] final. The leading 1 is never changed, and c[3] gains -s in each of the
    // four passes, so a3 - 4s = 0 and the cubic term vanishes. The input must have degree exactly
    // 4, since c[4] is read.
    for (int k = 0; k <= 3; ++k)
        for (int j = 3; j >= k; --j)
            c[Index(j)] += shift * c[Index(j) + 1];
    p = c[2];
    q = c[1];
    r = c[0];
}

bool RationalSquareRoot(const ExactRational& x, ExactRational& root) {
    if (x.sign() < 0) return false;
    // A fraction in lowest terms is a square only if its numerator and denominator both are: 9/4
    // gives 3/2, while 1/2 fails on its denominator. The integer roots are rounded down, hence the
    // check by squaring.
    const cpp_int n = sqrt(numerator(x));
    const cpp_int d = sqrt(denominator(x));
    if (n * n != numerator(x) || d * d != denominator(x)) return false;
    root = ExactRational(n) / ExactRational(d);
    return true;
}

// The complex pair of a·x² + b·x + c with a negative discriminant, Im > 0.
ApproximateRoot ComplexOfQuadratic(const ExactRational& a, const ExactRational& b, const ExactRational& c) {
    ApproximateRoot root;
    root.Real = false;
    root.Re = -b / (2 * a);
    const ExactRational discriminant = 4 * a * c - b * b;
    // The root is taken from below and divided by |2a|, which keeps Im non-negative whatever the
    // sign of a. For x² + 2x + 5 the value is 16, so Im = 4/2 = 2 and Re = -1.
    root.Im = SquareRootBelow(discriminant > 0 ? discriminant : ExactRational(0), Tolerance(40)) / abs(2 * a);
    return root;
}

} // namespace

std::optional<std::pair<Polynomial, Polynomial>> SplitQuartic(const Polynomial& quartic) {
    const Polynomial monic = Monic(quartic);
    ExactRational p, q, r, s;
    Depressed(monic, p, q, r, s);
    // Matching (y² + uy + v)(y² - uy + w) with the depressed quartic gives v + w = p + u², w - v =
    // q/u and vw = r; eliminating v and w leaves this cubic in U = u². For x⁴ + 4 it is U³ - 16U,
    // and its root 4 gives u = 2, v = w = 2.
    const Polynomial resolvent({-q * q, p * p - 4 * r, 2 * p, ExactRational(1)});
    for (const ExactRational& big : RationalRoots(resolvent)) {
        ExactRational u, v, w;
        if (big.sign() > 0) {
            if (!RationalSquareRoot(big, u)) continue;
            v = (p + big - q / u) / 2;
            w = (p + big + q / u) / 2;
        } else if (big.is_zero() && q.is_zero()) {
            // With u = 0 the quartic is a quadratic in y², so v and w have the sum p and the
            // product r.
            ExactRational root;
            if (!RationalSquareRoot(p * p - 4 * r, root)) continue;
            v = (p - root) / 2;
            w = (p + root) / 2;
        } else {
            continue;
        }
        // y² + u·y + v and y² - u·y + w, with y = x + s.
        const Polynomial first({s * s + u * s + v, 2 * s + u, ExactRational(1)});
        const Polynomial second({s * s - u * s + w, 2 * s - u, ExactRational(1)});
        // The exact product confirms the split. The leading coefficient goes back into the first
        // factor, so that the pair multiplies to the given quartic and not to its monic form.
        if (first * second == monic) return std::pair{first * quartic.Leading(), second};
    }
    return std::nullopt;
}

std::vector<ApproximateRoot> ApproximateRoots(const Polynomial& p) {
    std::vector<ApproximateRoot> roots;
    const std::vector<RootInterval> real = IsolateRealRoots(p);
    roots.reserve(real.size() + 2);
    for (const RootInterval& interval : real)
        roots.push_back({true, interval, {}, {}});
    if (static_cast<int>(real.size()) == p.Degree()) return roots;

    if (static_cast<int>(real.size()) == p.Degree() - 2) {
        Polynomial rest = p;
        // The interval is a copy, so the ones already placed in the result keep their width. Each
        // is narrowed against p itself, not against the quotient, which carries the error of
        // earlier divisions.
        for (RootInterval interval : real) {
            Narrow(p, interval, Tolerance(40));
            Polynomial quotient, remainder;
            // Low only approximates the root, so the remainder need not be zero and is dropped.
            rest.Divide(Polynomial({-interval.Low, ExactRational(1)}), quotient, remainder);
            rest = quotient;
        }
        roots.push_back(ComplexOfQuadratic(rest.At(2), rest.At(1), rest.At(0)));
        return roots;
    }

    // A quartic without real roots.
    const Polynomial monic = Monic(p);
    ExactRational dp, dq, dr, s;
    Depressed(monic, dp, dq, dr, s);
    const Polynomial resolvent({-dq * dq, dp * dp - 4 * dr, 2 * dp, ExactRational(1)});
    std::vector<RootInterval> resolventRoots = IsolateRealRoots(SquareFree(resolvent));
    // For two complex pairs one root of the resolvent is the square of a pair's real sum, and the
    // others are not positive, so the last of the increasing list is the one with a real u.
    RootInterval largest = resolventRoots.back();
    Narrow(SquareFree(resolvent), largest, Tolerance(50));
    const ExactRational big = largest.Low;
    ExactRational u, v, w;
    if (big.sign() > 0) {
        u = SquareRootBelow(big, Tolerance(45));
        v = (dp + big - dq / u) / 2;
        w = (dp + big + dq / u) / 2;
    } else {
        // Here the largest root is taken as zero and u keeps its initial 0, so both quadratics
        // lack a linear term.
        const ExactRational root = SquareRootBelow(dp * dp - 4 * dr, Tolerance(45));
        v = (dp - root) / 2;
        w = (dp + root) / 2;
    }
    const ExactRational minusU = -u;
    for (const auto& [b, c] : {std::pair{u, v}, std::pair{minusU, w}}) {
        ApproximateRoot root = ComplexOfQuadratic(1, b, c);
        // The quadratics are in y = x + s, so the real part is moved back by s; the imaginary part
        // is unaffected.
        root.Re -= s;
        roots.push_back(root);
    }
    return roots;
}

} // namespace tavrix::eigen
