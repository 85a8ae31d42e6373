// Finding and writing the roots of the characteristic equation.
#include "eigen/Roots.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "Parsing/GeneralFormat.h"
#include "course/CourseArithmetic.h"
#include "eigen/Formulas.h"
#include "eigen/Quartic.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "platform/Locale.h"
#include "port/WindowServices.h"

namespace tavrix::eigen {

namespace {

using boost::multiprecision::cpp_int;

// The most divisors looked for by trial division, and the most failed trials
// written before a root: enough for every characteristic polynomial of small
// integers, and a bound on the time of any other.
constexpr long long MaxTrialDivisor = 100000;
constexpr std::size_t MaxFailedTrials = 40;

// The static is built on the first call and copied out afterwards. This width, 10^-30, sets how
// finely Re and Im are computed and how far a real root's interval is narrowed before its low end
// becomes Re.
ExactRational Tiny() {
    static const ExactRational tiny = ExactRational(1) / ExactRational(boost::multiprecision::pow(cpp_int(10), 30u));
    return tiny;
}

std::string Text(const ExactRational& x) {
    std::string text;
    AppendRational(text, x);
    return text;
}

void Line(const std::string& text) {
    RecordLine(worked::LineKind::Text, text);
}

void Line(worked::Expr formula) {
    RecordFormula(std::move(formula));
}

worked::Expr Rational(const ExactRational& x) {
    return worked::Num(worked::Number::Exact(x));
}

// A value inside a written-out formula: a fraction in brackets.
worked::Expr OperandExpr(const ExactRational& x) {
    // Whole numbers go without brackets, negative ones too: -6 stays -6, while 3/2 becomes (3/2).
    return denominator(x) == 1 ? Rational(x) : worked::Fence(Rational(x));
}

// An approximate value as written: "-0.6300".
worked::Expr Rounded(const ExactRational& x) {
    // The text and the double are both taken from the exact x, so the number kept beside the text
    // "-0.6300" is not limited to four digits.
    std::string text;
    AppendRounded(text, x, 4, DecimalSeparator);
    return worked::Num(worked::Number::Decimal(text, NearestDouble(x)));
}

// The equation p = 0.
worked::Expr Equation(const Polynomial& p) {
    return worked::Chain(PolynomialExpr(p)).Equals(worked::Int(0));
}

Root ExactRoot(Surd value) {
    Root root;
    root.Value = std::move(value);
    const Surd& v = root.Value;
    if (v.IsRational()) {
        // Re is exact here; in the branch below the root is irrational and Re or Im carries a
        // rational approximation instead.
        root.Re = v.Rational();
    } else {
        // The square root is taken of |radicand|, because SquareRootBelow needs x >= 0. The sign
        // of the coefficient stays in `part`, so a + b·√d and a - b·√d land on opposite sides of
        // a, or get opposite imaginary parts when d < 0.
        const ExactRational part = v.Coefficient() * SquareRootBelow(abs(ExactRational(v.Radicand())), Tiny());
        root.Re = v.Rational() + (v.IsReal() ? part : ExactRational(0));
        root.Im = v.IsReal() ? ExactRational(0) : part;
    }
    return root;
}

// Exact roots are merged by value, so the list holds distinct ones and repeated finds raise the
// multiplicity. Working (λ - 1)(λ² - 3λ + 2) adds 1, then 2, then 1 again, which leaves 1 with
// multiplicity 2. Roots of the other kinds are appended without comparison.
void Add(std::vector<Root>& roots, Root root) {
    if (root.Kind == RootKind::Exact)
        for (Root& known : roots)
            if (known.Kind == RootKind::Exact && known.Value == root.Value) {
                known.Multiplicity += root.Multiplicity;
                return;
            }
    roots.push_back(std::move(root));
}

worked::Expr LinearExpr(const ExactRational& r) {
    if (r.is_zero()) return Lambda();
    // The sign of r is moved into the operator: r = 3 gives (λ - 3) and r = -3 gives (λ + 3), so
    // "- -3" is not written.
    return worked::Fence(worked::Sum({{'+', Lambda()}, {r.sign() > 0 ? '-' : '+', Rational(abs(r))}}));
}

// The positive divisors of |n| in increasing order, from its factors: primes
// up to the trial bound by division, and what is left taken as one more
// prime (it is one unless it has two prime factors beyond the bound, when
// the divisors made of those are missed). At most MaxDivisors of them.
constexpr std::size_t MaxDivisors = 20000;

// For n = 0 neither the loop nor the leftover adds a factor, and the result is just {1}. Solve
// takes out a zero free term before it builds any candidates.
std::vector<cpp_int> Divisors(const cpp_int& n) {
    cpp_int m = abs(n);
    std::vector<std::pair<cpp_int, int>> factors;
    // m shrinks as factors are removed, so the k² <= m test ends the search early. For 12, k = 2
    // leaves m = 3 with power 2, then 9 > 3 stops the loop and 3 is added as the leftover prime.
    for (long long k = 2; k <= MaxTrialDivisor && cpp_int(k) * k <= m; ++k) {
        int power = 0;
        while (m % k == 0) {
            m /= k;
            ++power;
        }
        if (power > 0) factors.emplace_back(k, power);
    }
    if (m > 1) factors.emplace_back(m, 1);
    std::vector<cpp_int> divisors{1};
    for (const auto& [prime, power] : factors) {
        // The count is fixed before this prime adds anything, so its powers multiply just the
        // divisors built from earlier primes and no product appears twice. For 12 the list grows
        // from {1} to {1, 2, 4}, then by 3, 6, 12.
        const std::size_t count = divisors.size();
        cpp_int scale = 1;
        for (int e = 1; e <= power && divisors.size() < MaxDivisors; ++e) {
            scale *= prime;
            for (std::size_t i = 0; i < count && divisors.size() < MaxDivisors; ++i)
                divisors.push_back(divisors[i] * scale);
        }
    }
    // Candidates relies on this increasing order: the head of each of its rows must be the
    // smallest value left there.
    std::sort(divisors.begin(), divisors.end());
    return divisors;
}

// The candidates p/q (p dividing the free term, q the leading coefficient, in
// lowest terms) by increasing magnitude, each positive one before its
// negative: a merge of the rows p/q of each q, so that only the candidates
// written are ever formed, however many divisors the two coefficients have.
class Candidates {
public:
    // Only numerators are read, so the polynomial must already have integer coefficients, and its
    // free term must not be zero. next_ takes its size from qs_, which works because qs_ is
    // declared, and so initialised, before it.
    explicit Candidates(const Polynomial& integer)
        : ps_(Divisors(numerator(integer.At(0)))), qs_(Divisors(numerator(integer.Leading()))), next_(qs_.size(), 0) {}

    // False when none is left.
    bool Next(ExactRational& value) {
        // The negative of the last value handed out is still owed. It goes out before the merge
        // moves on, which keeps the order by magnitude.
        if (negative_) {
            negative_ = false;
            value = -last_;
            return true;
        }
        for (;;) {
            std::size_t best = qs_.size();
            for (std::size_t q = 0; q < qs_.size(); ++q) {
                if (next_[q] >= ps_.size()) continue;
                // Fractions are compared by cross-multiplying, which is valid because divisors are
                // positive and avoids building a rational per row. The strict < leaves a tie with
                // the smaller q.
                if (best == qs_.size() || ps_[next_[q]] * qs_[best] < ps_[next_[best]] * qs_[q]) best = q;
            }
            if (best == qs_.size()) return false;
            // The row moves on before the gcd test, so a skipped fraction is not met again and the
            // loop makes progress.
            const cpp_int& p = ps_[next_[best]++];
            // Fractions not in lowest terms repeat a value. With p in {1, 2} and q in {1, 2} the
            // merge meets 1/2, 1/1, 2/2, 2/1; 2/2 is dropped, since 1/1 has already given 1.
            if (gcd(p, qs_[best]) != 1) continue;
            last_ = ExactRational(p) / ExactRational(qs_[best]);
            value = last_;
            negative_ = true;
            return true;
        }
    }

private:
    std::vector<cpp_int> ps_;
    std::vector<cpp_int> qs_;
    // For the row of qs_[q], the index in ps_ of the first numerator not yet taken; ps_.size()
    // means the row is used up.
    std::vector<std::size_t> next_;
    ExactRational last_;
    // True while -last_ has still to be returned.
    bool negative_ = false;
};

// "λ = 1: -1 + 6 - 11 + 6 = 0", or "... = 24 ≠ 0".
void WriteTrial(const Polynomial& p, const ExactRational& x) {
    std::vector<std::pair<char, worked::Expr>> written;
    ExactRational power = 1, sum = 0;
    std::vector<ExactRational> terms(static_cast<std::size_t>(p.Degree()) + 1);
    // Powers of x are built upwards from the free term, while the sum is written from the leading
    // term down, so the terms are stored first.
    for (int k = 0; k <= p.Degree(); ++k) {
        terms[static_cast<std::size_t>(k)] = p.At(k) * power;
        power *= x;
    }
    for (int k = p.Degree(); k >= 0; --k) {
        // A missing power is left out of the written sum. Its term is zero, so `sum` is still
        // p(x).
        if (p.At(k).is_zero()) continue;
        const ExactRational& t = terms[static_cast<std::size_t>(k)];
        sum += t;
        written.emplace_back(t.sign() < 0 ? '-' : '+', Rational(abs(t)));
    }
    auto check = worked::Chain(worked::Sum(std::move(written))).Equals(Rational(sum));
    if (!sum.is_zero()) check = std::move(check).Is(worked::Relation::NotEqual, worked::Int(0));
    Line(worked::Series(
        {worked::Chain(Lambda()).Equals(Rational(x)).Done(), worked::Text(": "), std::move(check).Done()}));
}

// Horner's scheme for p divided by (λ - r): the coefficients and the row under them.
Polynomial WriteHorner(const Polynomial& p, const ExactRational& r) {
    // Row entries run from the highest power down. For λ³ - 6λ² + 11λ - 6 and r = 1 they are 1,
    // -5, 6, 0: the quotient is λ² - 5λ + 6 and the last entry is the remainder p(r).
    const int n = p.Degree();
    std::vector<ExactRational> row(static_cast<std::size_t>(n) + 1);
    row[0] = p.Leading();
    for (int k = 1; k <= n; ++k)
        row[static_cast<std::size_t>(k)] = row[static_cast<std::size_t>(k - 1)] * r + p.At(n - k);
    // Block indices start at 1: row 1 holds the coefficients from the leading one to the free
    // term, row 2 the scheme's results.
    PrintBlock(NewBlock(2, n + 1, 0, worked::Numbers::Fractions, "Схема Горнера, λ = " + Text(r) + ":"),
               [&](std::string& s, int i, int c) {
                   AppendRational(s, i == 1 ? p.At(n - c + 1) : row[static_cast<std::size_t>(c - 1)]);
               });
    // The remainder is dropped, so r must be a root of p for p = (λ - r) · quotient to hold. The
    // entries are reversed because a Polynomial here is built from the free term up.
    std::vector<ExactRational> quotient(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        quotient[static_cast<std::size_t>(k)] = row[static_cast<std::size_t>(n - 1 - k)];
    return Polynomial(std::move(quotient));
}

// `written`: the equation p = 0 stands just above already.
void SolveQuadratic(Polynomial p, std::vector<Root>& roots, bool written = false) {
    if (!written) Line(Equation(p));
    // Changing the sign of the whole equation keeps its roots and makes 2a positive, so the first
    // root below is the one with +√d over a positive denominator.
    if (p.Leading().sign() < 0) {
        p = p * ExactRational(-1);
        Line(Equation(p));
    }
    const ExactRational a = p.At(2), b = p.At(1), c = p.At(0);
    const ExactRational square = b * b, fourAC = 4 * a * c;
    const ExactRational d = square - fourAC;
    // Throws an Exception once the numerator or denominator of D reaches the working limit, before
    // D is written or its square root is taken.
    CheckWorkingSize(d);
    // The sign of 4ac goes into the operator: with b² = 25 and 4ac = -24 the line reads D = 25 +
    // 24 = 49.
    Line(worked::Chain(worked::Named("D"))
             .Equals(worked::Sum({{'+', Rational(square)}, {fourAC.sign() < 0 ? '+' : '-', Rational(abs(fourAC))}}))
             .Equals(Rational(d)));
    const ExactRational twoA = 2 * a;
    // A zero discriminant gives one root entered with multiplicity 2. If that root is already in
    // the list, Add raises its multiplicity by 2.
    if (d.is_zero()) {
        const ExactRational r = -b / twoA;
        auto chain = worked::Chain(Lambda());
        chain = twoA == 1
                    ? std::move(chain).Equals(Rational(-b))
                    : std::move(chain).Equals(worked::Quotient(OperandExpr(-b), OperandExpr(twoA))).Equals(Rational(r));
        Line(std::move(chain));
        Root root = ExactRoot(Surd(r));
        root.Multiplicity = 2;
        Add(roots, std::move(root));
        return;
    }
    const Surd sq = Surd::SquareRoot(d);
    // √|d| for an irrational root, i√|d| for a negative d.
    worked::Expr rootExpr = sq.IsRational() ? OperandExpr(sq.Rational()) : worked::Root(Rational(abs(d)));
    // The radical was built from |d|, so for a negative d the minus sign has to reappear as the
    // factor i.
    if (d.sign() < 0 && !sq.IsRational()) rootExpr = worked::Product({worked::Named("i"), std::move(rootExpr)});
    // ±√20/2 where b is 0, (-b ± √d)/(2a) else.
    const auto over = [&twoA](worked::Expr top) {
        return twoA == 1 ? std::move(top) : worked::Quotient(std::move(top), OperandExpr(twoA));
    };
    worked::Expr formula;
    if (b.is_zero()) {
        // An empty first term leaves the ± in front, written close to the root.
        formula = worked::Sum({{'+', worked::Expr{}}, {worked::PlusMinus, over(std::move(rootExpr))}});
        formula.Unspaced = true;
    } else {
        formula = over(worked::Sum({{'+', OperandExpr(-b)}, {worked::PlusMinus, std::move(rootExpr)}}));
    }
    Line(worked::Chain(Lambda()).Equals(std::move(formula)));
    // The roots are computed from the exact surds, separately from the formula written above. For
    // λ² - 5λ + 6, D = 1 and they are (5 + 1)/2 = 3 and (5 - 1)/2 = 2.
    const Surd first = (Surd(-b) + sq) / Surd(twoA);
    const Surd second = (Surd(-b) - sq) / Surd(twoA);
    Line(worked::Series(
        {worked::Chain(Lambda()).Equals(Value(first)).Done(), worked::Chain(Lambda()).Equals(Value(second)).Done()},
        ", "));
    Add(roots, ExactRoot(first));
    Add(roots, ExactRoot(second));
}

void WriteApproximate(const Polynomial& p, std::vector<Root>& roots) {
    RecordLine(worked::LineKind::Message, "Рациональных корней нет: корни найдены приближённо");
    std::vector<ApproximateRoot> found = ApproximateRoots(p);
    // The real ones from the largest, as they are numbered.
    std::reverse(found.begin(), found.begin() + std::count_if(found.begin(), found.end(),
                                                              [](const ApproximateRoot& r) { return r.Real; }));
    for (const ApproximateRoot& one : found) {
        Root root;
        // The factor travels with the root because ApproximateText and RootDouble later narrow the
        // interval further and need the polynomial for it.
        root.Factor = p;
        if (one.Real) {
            root.Kind = RootKind::Real;
            root.Interval = one.Interval;
            // A copy is narrowed; the root keeps the interval as it was found.
            RootInterval narrow = one.Interval;
            Narrow(p, narrow, Tiny());
            root.Re = narrow.Low;
            // The digits come from the interval and not from Re: Re lies slightly below the root
            // and could round the other way near a rounding boundary.
            const std::string rounded = RoundedRoot(p, one.Interval, 4, DecimalSeparator);
            Line(worked::Chain(Lambda()).Is(worked::Relation::Approx,
                                            worked::Num(worked::Number::Decimal(rounded, NearestDouble(narrow.Low)))));
            roots.push_back(std::move(root));
            continue;
        }
        root.Kind = RootKind::Complex;
        root.Re = one.Re;
        root.Im = one.Im;
        Line(worked::Chain(Lambda()).Is(
            worked::Relation::Approx,
            worked::Sum({{one.Re.sign() < 0 ? '-' : '+', Rounded(abs(one.Re))},
                         {worked::PlusMinus, worked::Product({Rounded(one.Im), worked::Named("i")})}})));
        // ApproximateRoots is taken to give one root per conjugate pair; the other is made here.
        // It must be copied before `root` is moved into the list.
        Root conjugate = root;
        conjugate.Im = -one.Im;
        roots.push_back(std::move(root));
        roots.push_back(std::move(conjugate));
    }
}

// Each rational root found lowers the degree by one and the quotient is solved in turn, until a
// quadratic, a linear factor or a factor without rational roots remains. `failed` is shared along
// the way: a root of the quotient is also a root of p, so a value that failed for p need not be
// tried again. `written` matters just for the quadratic.
void Solve(Polynomial p, std::vector<Root>& roots, std::set<ExactRational>& failed, bool written = false) {
    if (p.Degree() < 1) return;
    if (p.Degree() == 1) {
        const ExactRational r = -p.At(0) / p.At(1);
        Line(worked::Series({Equation(p), worked::Text(": "), worked::Chain(Lambda()).Equals(Rational(r)).Done()}));
        Add(roots, ExactRoot(Surd(r)));
        return;
    }
    if (p.Degree() == 2) {
        SolveQuadratic(std::move(p), roots, written);
        return;
    }
    // Candidates needs integer coefficients. Multiplying by the least common multiple of the
    // denominators gives them and leaves the roots unchanged: denominators 2 and 3 give 6.
    cpp_int common = 1;
    for (const ExactRational& c : p.Coefficients())
        common = boost::multiprecision::lcm(common, denominator(c));
    if (common != 1) {
        p = p * ExactRational(common);
        Line(worked::Series({worked::Text("Умножим на " + Text(ExactRational(common)) + ": "), Equation(p)}));
    }
    // The rational roots are found silently first, so the trials written below are known to lead
    // to a root, or known to fail, before the first is recorded.
    const std::vector<ExactRational> rational = RationalRoots(p);
    // The count belongs to this call, so after a root is divided out the quotient gets its own
    // allowance of written trials.
    std::size_t tried = 0;
    if (p.At(0).is_zero()) {
        Line("Свободный член равен 0: λ = 0");
    } else {
        // The root tried first: the smallest in magnitude, the positive one on a tie.
        ExactRational target;
        bool found = !rational.empty();
        for (const ExactRational& r : rational)
            if (target.is_zero() || abs(r) < abs(target) || (abs(r) == abs(target) && r.sign() > 0)) target = r;
        Candidates candidates(p);
        ExactRational candidate;
        while (candidates.Next(candidate)) {
            // The successful trial is not written here; it follows after the loop, together with
            // Horner's scheme.
            if (found && candidate == target) break;
            // Divisors can miss some divisors of very large coefficients, and then the target does
            // not come up. Passing its magnitude ends the trials, and the root is still used.
            if (found && abs(candidate) > abs(target)) break;
            // Skipped before the counter, so values written for an earlier factor do not use up
            // the allowance.
            if (failed.count(candidate) != 0) continue;
            // Past the trials written, one more tells whether there are more.
            if (tried++ == MaxFailedTrials) break;
            WriteTrial(p, candidate);
            failed.insert(candidate);
        }
        if (tried > MaxFailedTrials) Line("…");
        if (!found) {
            if (p.Degree() == 4) {
                // Without rational roots a quartic may still be a product of two quadratics, whose
                // roots can be written exactly; approximation is the last resort.
                if (const auto split = SplitQuartic(p)) {
                    Line(worked::Chain(PolynomialExpr(p))
                             .Equals(worked::Product({worked::Fence(PolynomialExpr(split->first)),
                                                      worked::Fence(PolynomialExpr(split->second))})));
                    // Both factors go to the same list, so a root they share is merged by Add into
                    // one with a higher multiplicity.
                    SolveQuadratic(split->first, roots);
                    SolveQuadratic(split->second, roots);
                    return;
                }
            }
            WriteApproximate(p, roots);
            return;
        }
        WriteTrial(p, target);
        const Polynomial quotient = WriteHorner(p, target);
        Line(worked::Chain(PolynomialExpr(p))
                 .Equals(worked::Product({LinearExpr(target), worked::Fence(PolynomialExpr(quotient))})));
        Add(roots, ExactRoot(Surd(target)));
        // A repeated root is found again in the quotient: the target was not put into `failed`, so
        // it can be tried there once more.
        Solve(quotient, roots, failed);
        return;
    }
    // With r = 0 the scheme just copies the coefficients, and dropping the last one divides p by
    // λ. A power λ^k loses one λ per call.
    const Polynomial quotient = WriteHorner(p, 0);
    Line(worked::Chain(PolynomialExpr(p)).Equals(worked::Product({Lambda(), worked::Fence(PolynomialExpr(quotient))})));
    Add(roots, ExactRoot(Surd(ExactRational(0))));
    Solve(quotient, roots, failed);
}

// Conjugates carry the same Re, so the comparison of Im decides and puts the positive imaginary
// part first.
void Order(std::vector<Root>& roots) {
    std::stable_sort(roots.begin(), roots.end(), [](const Root& x, const Root& y) {
        if (x.Re != y.Re) return x.Re > y.Re;
        return x.Im > y.Im;
    });
}

// Yun's square-free factorisation: p = Π f_i^i, each f_i monic and square-free.
std::vector<std::pair<Polynomial, int>> SquareFreeFactors(const Polynomial& p) {
    std::vector<std::pair<Polynomial, int>> factors;
    // For p = (λ - 1)²(λ - 2): p' = (λ - 1)(3λ - 5), g = λ - 1, c = (λ - 1)(λ - 2), and d = (3λ -
    // 5) - (2λ - 3) = λ - 2.
    const Polynomial derivative = p.Derivative();
    const Polynomial g = Gcd(p, derivative);
    Polynomial c, d, rest;
    p.Divide(g, c, rest);
    Polynomial q;
    derivative.Divide(g, q, rest);
    d = q - c.Derivative();
    // c holds the factors whose multiplicity is at least i. In the example gcd(c, d) = λ - 2 at i
    // = 1; then c = λ - 1 and d = 0, so i = 2 gives λ - 1, and c = 1 ends the loop.
    for (int i = 1; c.Degree() > 0; ++i) {
        const Polynomial a = Gcd(c, d);
        // A constant gcd means no factor has multiplicity i, and the loop goes on to the next one.
        if (a.Degree() > 0) factors.emplace_back(a, i);
        Polynomial next;
        c.Divide(a, next, rest);
        c = next;
        d.Divide(a, q, rest);
        // Uses the derivative of the new c, so c must be replaced before this step.
        d = q - c.Derivative();
    }
    return factors;
}

} // namespace

// Factors kept outside are written first and the rest is solved after them; a root occurring in
// both is merged by Add. Sorting comes last because the numbering follows the final order.
std::vector<Root> WorkRoots(const Characteristic& c) {
    std::vector<Root> roots;
    for (const ExactRational& a : c.Outside) {
        Line(worked::Series({worked::Chain(EntryExpr(Polynomial::DiagonalEntry(a))).Equals(worked::Int(0)).Done(),
                             worked::Text(": "), worked::Chain(Lambda()).Equals(Rational(a)).Done()}));
        Add(roots, ExactRoot(Surd(a)));
    }
    std::set<ExactRational> failed;
    // The equation of Rest stands written above only when no factor was kept outside; otherwise a
    // quadratic Rest writes its own equation first.
    Solve(c.Rest, roots, failed, c.Outside.empty());
    Order(roots);
    return roots;
}

std::vector<Root> NumericRoots(const Polynomial& p) {
    std::vector<Root> roots;
    // Factors of different multiplicity have no root in common, so the roots can be appended
    // without merging.
    for (const auto& [factor, multiplicity] : SquareFreeFactors(p)) {
        for (const ApproximateRoot& found : ApproximateRoots(factor)) {
            Root root;
            root.Factor = factor;
            root.Multiplicity = multiplicity;
            if (found.Real) {
                root.Kind = RootKind::Real;
                root.Interval = found.Interval;
                // As in WriteApproximate, the stored interval stays as found and a narrowed copy
                // supplies Re.
                RootInterval narrow = found.Interval;
                Narrow(factor, narrow, Tiny());
                root.Re = narrow.Low;
                roots.push_back(std::move(root));
                continue;
            }
            root.Kind = RootKind::Complex;
            root.Re = found.Re;
            root.Im = found.Im;
            Root conjugate = root;
            conjugate.Im = -found.Im;
            roots.push_back(std::move(root));
            roots.push_back(std::move(conjugate));
        }
    }
    Order(roots);
    return roots;
}

// For Exact and Real roots: a Complex root leaves Interval at its default, which says nothing
// about its value. RootExpr handles that kind separately.
double RootDouble(const Root& root) {
    if (root.Kind == RootKind::Exact) return NearestDouble(root.Re);
    // Halved until the interval lies on one side of zero and is narrower than
    // 2^-70 of its ends' size: far below a Double's last digit at any scale,
    // down to the subnormals (p's coefficients are exact, so no scale is lost).
    RootInterval narrow = root.Interval;
    const ExactRational relative = ExactRational(1) / ExactRational(cpp_int(1) << 70);
    while (!narrow.Exact()) {
        const bool oneSide = narrow.Low.sign() >= 0 || narrow.High.sign() <= 0;
        const ExactRational size = abs(narrow.Low) < abs(narrow.High) ? abs(narrow.Low) : abs(narrow.High);
        const ExactRational width = narrow.High - narrow.Low;
        // If one end is zero, `size` is zero and a positive width cannot pass, so halving goes on
        // until the interval leaves zero. For (2, 4] the width has to come down to 2 · 2^-70 =
        // 2^-69.
        if (oneSide && width <= size * relative) break;
        // Asking for half the present width forces at least one halving per pass.
        Narrow(root.Factor, narrow, width / 2);
    }
    return NearestDouble((narrow.Low + narrow.High) / 2);
}

namespace {

worked::Expr ApproximateExpr(const Root& root) {
    // Covers Real roots and exact real surds. RootExpr does not send exact complex roots here,
    // since this branch shows Re alone.
    if (root.Kind != RootKind::Complex) {
        const std::string text = ApproximateText(root);
        return worked::Num(worked::Number::Decimal(text, NearestDouble(root.Re)));
    }
    return worked::Sum(
        {{root.Re.sign() < 0 ? '-' : '+', Rounded(abs(root.Re))},
         {root.Im.sign() < 0 ? '-' : '+', worked::Product({Rounded(abs(root.Im)), worked::Named("i")})}});
}

} // namespace

worked::Expr RootExpr(const Root& root, int index, bool withApproximation, bool numbers) {
    auto chain = worked::Chain(Lambda(index));
    if (numbers) {
        // Number mode's values: the nearest Doubles as the result field writes them.
        const auto decimal = [](const ExactRational& x) {
            const double d = NearestDouble(x);
            // A negative zero equals 0 and is replaced by plain 0.0, so the text carries no minus
            // sign.
            return worked::Num(worked::Number::Decimal(FormatGeneral(d == 0 ? 0.0 : d, CourseAnswerDigits), d));
        };
        if (root.Kind == RootKind::Complex) {
            chain = std::move(chain).Equals(worked::Sum(
                {{root.Re.sign() < 0 ? '-' : '+', decimal(abs(root.Re))},
                 {root.Im.sign() < 0 ? '-' : '+', worked::Product({decimal(abs(root.Im)), worked::Named("i")})}}));
        } else {
            const double value = RootDouble(root);
            const double shown = value == 0 ? 0.0 : value;
            chain = std::move(chain).Equals(
                worked::Num(worked::Number::Decimal(FormatGeneral(shown, CourseAnswerDigits), shown)));
        }
    } else if (root.Kind == RootKind::Exact) {
        chain = std::move(chain).Equals(Value(root.Value));
        // Rational values are already complete, and complex surds are left in exact form, so the
        // "≈" part is added to real irrational roots alone.
        if (withApproximation && !root.Value.IsRational() && root.Value.IsReal())
            chain = std::move(chain).Is(worked::Relation::Approx, ApproximateExpr(root));
    } else {
        chain = std::move(chain).Is(worked::Relation::Approx, ApproximateExpr(root));
    }
    // A simple root gets no note; a root 2 with multiplicity 2 reads "λ1 = 2 (кратность 2)".
    if (root.Multiplicity <= 1) return std::move(chain).Done();
    return worked::Series({std::move(chain).Done(), worked::Text(" (кратность " + IntToStr(root.Multiplicity) + ")")});
}

std::string ApproximateText(const Root& root) {
    if (root.Kind == RootKind::Exact) return root.Value.Approximate(4, DecimalSeparator);
    if (root.Kind == RootKind::Real) return RoundedRoot(root.Factor, root.Interval, 4, DecimalSeparator);
    std::string text;
    AppendRounded(text, root.Re, 4, DecimalSeparator);
    // The sign is written as the operator and |Im| follows, which gives "1.2345 - 0.6789i" and not
    // "+ -0.6789i".
    text += root.Im.sign() < 0 ? " - " : " + ";
    AppendRounded(text, abs(root.Im), 4, DecimalSeparator);
    text += 'i';
    return text;
}

} // namespace tavrix::eigen
