// The eigenvalue command's engine against independent computations: for random
// integer matrices of orders 2 to 4 and for families built with repeated,
// defective, square-root, complex and approximate roots, every root is a root
// of the characteristic polynomial found by Faddeev–LeVerrier, the
// multiplicities add up to the order, every vector satisfies Av = λv (exactly
// in the root's field, to the digits shown for an approximate root), and each
// root has n - rank(A - λE) vectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "eigen/EigenCommand.h"
#include "eigen/Polynomial.h"
#include "eigen/RealRoots.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "worked/Renderers.h"

namespace tavrix {
namespace {

using Matrix = std::vector<ExactRational>;

// c_n λ^n + ... + c_0 = det(λE - A) by Faddeev–LeVerrier: M_k = A·M_(k-1) + c_(n-k+1)·E,
// c_(n-k) = -tr(A·M_k)/k, with c_n = 1.
std::vector<ExactRational> FaddeevLeVerrier(const Matrix& a, int n) {
    // The coefficients are stored lowest power first, so c[i] belongs to λ^i, and EvaluateAt reads
    // them in that layout. For the rows 1,2 and 3,4 the result is -2, -5, 1: M_1 = E gives c_1 =
    // -tr A = -5, then M_2 = A - 5E gives tr(A·M_2) = 4 and c_0 = -4/2 = -2.
    std::vector<ExactRational> c(static_cast<std::size_t>(n) + 1);
    c[static_cast<std::size_t>(n)] = 1;
    Matrix m(static_cast<std::size_t>(n * n), ExactRational(0));
    for (int k = 1; k <= n; ++k) {
        // The product goes into a separate matrix because the inner sum still reads the old m
        // while the new entries are being formed.
        Matrix next(static_cast<std::size_t>(n * n), ExactRational(0));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                ExactRational sum = 0;
                for (int l = 0; l < n; ++l)
                    sum += a[static_cast<std::size_t>(i * n + l)] * m[static_cast<std::size_t>(l * n + j)];
                // At k = 1 this index is n, so c[n] = 1 must be set before the loop. With m still
                // zero, the first pass then yields M_1 = E.
                if (i == j) sum += c[static_cast<std::size_t>(n - k + 1)];
                next[static_cast<std::size_t>(i * n + j)] = sum;
            }
        m = next;
        // Only the diagonal of A·M_k is computed, since the trace needs nothing else; the full
        // product is formed at the start of the next pass.
        ExactRational trace = 0;
        for (int i = 0; i < n; ++i)
            for (int l = 0; l < n; ++l)
                trace += a[static_cast<std::size_t>(i * n + l)] * m[static_cast<std::size_t>(l * n + i)];
        // The division by k is exact in rationals. In floating point the zero tests in Check would
        // not hold.
        c[static_cast<std::size_t>(n - k)] = -trace / k;
    }
    return c;
}

// Horner's scheme from the highest coefficient down. It works in Surd arithmetic, so a root such
// as 2 + i√13 gives an exact zero and needs no tolerance. The accumulator relies on a default Surd
// being zero.
Surd EvaluateAt(const std::vector<ExactRational>& c, const Surd& x) {
    Surd value;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        value = value * x + Surd(*it);
    return value;
}

// The rank of A - λE by plain elimination in the field of λ.
int Rank(const Matrix& a, int n, const Surd& lambda) {
    std::vector<Surd> m;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.push_back(i == j ? Surd(a[static_cast<std::size_t>(i * n + j)]) - lambda
                               : Surd(a[static_cast<std::size_t>(i * n + j)]));
    // rank is both the number of pivots found so far and the index of the row where the next pivot
    // goes. For the rows 2,1 and 0,2 with λ = 2 the matrix is 0,1 and 0,0: column 0 has no pivot,
    // column 1 gives one, and the rank is 1.
    int rank = 0;
    for (int col = 0; col < n && rank < n; ++col) {
        int pivot = rank;
        // Arithmetic is exact, so the first non-zero entry will do as a pivot; there is no need to
        // look for the largest one.
        while (pivot < n && m[static_cast<std::size_t>(pivot * n + col)].IsZero())
            ++pivot;
        // A column without a pivot leaves rank alone, so the same row is tried again with the next
        // column.
        if (pivot == n) continue;
        for (int j = 0; j < n; ++j)
            std::swap(m[static_cast<std::size_t>(pivot * n + j)], m[static_cast<std::size_t>(rank * n + j)]);
        // Clearing only the rows below the pivot is enough for a rank; the rows above are never
        // read again.
        for (int i = rank + 1; i < n; ++i) {
            // The factor is taken by value before the row is changed, because the loop below
            // overwrites the entry in column col that it comes from.
            const Surd f = m[static_cast<std::size_t>(i * n + col)] / m[static_cast<std::size_t>(rank * n + col)];
            for (int j = 0; j < n; ++j)
                m[static_cast<std::size_t>(i * n + j)] =
                    m[static_cast<std::size_t>(i * n + j)] - f * m[static_cast<std::size_t>(rank * n + j)];
        }
        ++rank;
    }
    return rank;
}

// Used only on the approximate branches of Check, where a tolerance absorbs the rounding.
double ToDouble(const ExactRational& x) {
    return static_cast<double>(x);
}

// Counts distinct roots over the whole test, not matrices. Repeated and Defective overlap the
// other five: a double rational root with one vector adds to Rational, Repeated and Defective.
struct Tally {
    int Rational = 0, SquareRoot = 0, Complex = 0, ApproximateReal = 0, ApproximateComplex = 0, Repeated = 0,
        Defective = 0;
};

// Runs the engine on one matrix and checks its roots and vectors against FaddeevLeVerrier and
// Rank, which share no steps with it. The function returns void because the ASSERT macros return
// from it on failure; the caller then carries on with the next matrix.
void Check(const Matrix& a, int n, Tally& tally) {
    std::string shown;
    for (const ExactRational& x : a) {
        AppendRational(shown, x);
        shown += ' ';
    }
    SCOPED_TRACE("A = " + shown);
    ResultField field;
    ScopedWindowServices bound(field);
    const eigen::EigenRun run = eigen::WorkEigen(a, n);
    const std::vector<ExactRational> c = FaddeevLeVerrier(a, n);
    int multiplicities = 0;
    // Roots and Spaces are parallel, and the loop reads both with one index, so a difference in
    // length has to stop the check here.
    ASSERT_EQ(run.Roots.size(), run.Spaces.size());
    for (std::size_t r = 0; r < run.Roots.size(); ++r) {
        const eigen::Root& root = run.Roots[r];
        const eigen::Eigenspace& space = run.Spaces[r];
        multiplicities += root.Multiplicity;
        if (root.Multiplicity > 1) ++tally.Repeated;
        if (root.Kind == eigen::RootKind::Exact) {
            // The conditional picks one of three int counters, and the ++ applies to the one
            // picked. Rational is asked first because a rational root is real too and would
            // otherwise count as a square root.
            const Surd& lambda = root.Value;
            (lambda.IsRational() ? tally.Rational : lambda.IsReal() ? tally.SquareRoot : tally.Complex)++;
            EXPECT_TRUE(EvaluateAt(c, lambda).IsZero()) << SurdText(lambda);
            // The dimension of the eigenspace, n - rank(A - λE). It may be less than the
            // multiplicity: the rows 2,1 and 0,2 have the double root 2 but only one vector, which
            // is what Defective counts.
            const int vectors = n - Rank(a, n, lambda);
            EXPECT_EQ(static_cast<int>(space.Exact.size()), vectors) << SurdText(lambda);
            if (vectors < root.Multiplicity) ++tally.Defective;
            for (const auto& v : space.Exact) {
                bool nonZero = false;
                for (int i = 0; i < n; ++i) {
                    Surd av;
                    for (int j = 0; j < n; ++j)
                        av = av + Surd(a[static_cast<std::size_t>(i * n + j)]) * v[static_cast<std::size_t>(j)];
                    EXPECT_EQ(av, lambda * v[static_cast<std::size_t>(i)]) << SurdText(lambda) << " row " << i;
                    // A zero vector would satisfy Av = λv for any λ, so at least one non-zero
                    // component is required separately.
                    nonZero = nonZero || !v[static_cast<std::size_t>(i)].IsZero();
                }
                EXPECT_TRUE(nonZero);
            }
            continue;
        }
        if (root.Kind == eigen::RootKind::Complex) {
            ++tally.ApproximateComplex;
            // |p(z)| small against the polynomial's size at |z|.
            std::complex<double> z(ToDouble(root.Re), ToDouble(root.Im)), value = 0;
            // The same Horner scheme on absolute values gives the sum of |c_i|·|z|^i. Rounding
            // error in p(z) grows with this sum, so the limit is relative to it. It stays positive
            // because the leading coefficient is 1.
            double scale = 0;
            for (auto it = c.rbegin(); it != c.rend(); ++it) {
                value = value * z + ToDouble(*it);
                scale = scale * std::abs(z) + std::fabs(ToDouble(*it));
            }
            EXPECT_LT(std::abs(value), 1e-9 * scale);
            continue;
        }
        ++tally.ApproximateReal;
        // The shown value, 4 decimals, has a sign change of p within half its last digit.
        const std::string text = eigen::ApproximateText(root);
        // Reads the shown text back as an exact rational: "-0.4142" loses its sign and point,
        // "04142" becomes 4142/10000, and the sign is put back. The divisor holds only for exactly
        // four decimals.
        const ExactRational x = [&text] {
            std::string digits = text;
            const bool negative = digits.front() == '-';
            if (negative) digits.erase(0, 1);
            const auto point = digits.find('.');
            const std::string whole = digits.substr(0, point) + digits.substr(point + 1);
            ExactRational v = ExactRational(std::stoll(whole)) / 10000;
            return negative ? ExactRational(-v) : v;
        }();
        // Half of the fourth decimal, 0.00005, kept as a fraction so that both ends of the
        // interval are exact.
        const ExactRational half(1, 20000);
        const ExactRational low = EvaluateAt(c, Surd(ExactRational(x - half))).Rational();
        const ExactRational high = EvaluateAt(c, Surd(ExactRational(x + half))).Rational();
        // The product is negative only when p has strictly opposite signs at the two ends, which
        // means an odd number of roots between them, counted with multiplicity. A zero at either
        // end fails.
        EXPECT_LT(low.sign() * high.sign(), 0) << text;
        // Fatal because front() is read below and must not be called on an empty list.
        ASSERT_EQ(space.Approximate.size(), 1u) << text;
        // The vector is checked with the root at full precision, not with the shown text: four
        // decimals would put an error of up to 0.00005 into λ, far above the limit below.
        const double lambda = ToDouble(root.Re);
        const std::vector<double>& v = space.Approximate.front();
        // The largest absolute entry sets the scale of the tolerance. With entries up to 5 the
        // limit is 1e-9·6·4 = 2.4e-8, and the added 1 keeps it above zero for a zero matrix.
        double size = 0;
        for (const ExactRational& entry : a)
            size = std::max(size, std::fabs(ToDouble(entry)));
        for (int i = 0; i < n; ++i) {
            double av = 0;
            for (int j = 0; j < n; ++j)
                av += ToDouble(a[static_cast<std::size_t>(i * n + j)]) * v[static_cast<std::size_t>(j)];
            EXPECT_NEAR(av, lambda * v[static_cast<std::size_t>(i)], 1e-9 * (size + 1) * 4) << text;
        }
    }
    // Complex roots count as well, so the sum is the full degree of the polynomial. A lost or
    // doubled root shows up here even when each listed root is right.
    EXPECT_EQ(multiplicities, n);
}

// Entries lie between -range and range, both included. The generator is shared by the whole test,
// so one more or one fewer draw anywhere changes all the matrices after it.
Matrix Random(std::mt19937& random, int n, int range) {
    std::uniform_int_distribution<int> entry(-range, range);
    Matrix a;
    for (int i = 0; i < n * n; ++i)
        a.emplace_back(entry(random));
    return a;
}

// P·J·P^-1 for a unimodular P (a product of row additions), so that A stays integer.
Matrix Similar(std::mt19937& random, const Matrix& j, int n) {
    // Both start as E, and each step below keeps P times inverse equal to E, so no matrix is ever
    // inverted.
    Matrix p(static_cast<std::size_t>(n * n), ExactRational(0)), inverse = p;
    for (int i = 0; i < n; ++i)
        p[static_cast<std::size_t>(i * n + i)] = inverse[static_cast<std::size_t>(i * n + i)] = 1;
    std::uniform_int_distribution<int> row(0, n - 1), factor(-1, 1);
    for (int step = 0; step < 2 * n; ++step) {
        const int r = row(random), s = row(random);
        const int f = factor(random);
        // With r equal to s the step would multiply a row by 1 + f, that is by 0 or 2. P would
        // then be singular or have a fractional inverse, and A might not stay integer.
        if (r == s || f == 0) continue;
        // P := P·(E + f·e_r e_s^T); P^-1 := (E - f·e_r e_s^T)·P^-1.
        for (int i = 0; i < n; ++i)
            p[static_cast<std::size_t>(i * n + s)] += f * p[static_cast<std::size_t>(i * n + r)];
        for (int k = 0; k < n; ++k)
            inverse[static_cast<std::size_t>(r * n + k)] -= f * inverse[static_cast<std::size_t>(s * n + k)];
    }
    // For example, P with rows 1,1 and 0,1 turns the diagonal 2, 3 into the rows 2,1 and 0,3: the
    // roots stay, the zeros no longer give them away.
    Matrix a(static_cast<std::size_t>(n * n), ExactRational(0));
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            for (int l = 0; l < n; ++l)
                for (int m = 0; m < n; ++m)
                    a[static_cast<std::size_t>(i * n + m)] += p[static_cast<std::size_t>(i * n + k)] *
                                                              j[static_cast<std::size_t>(k * n + l)] *
                                                              inverse[static_cast<std::size_t>(l * n + m)];
    return a;
}

TEST(EigenProperty, RandomAndBuiltMatricesOfOrdersTwoToFour) {
    std::mt19937 random(20270102);
    Tally tally;
    for (int n = 2; n <= 4; ++n) {
        // Order 4 draws from a narrower range, -3 to 3 instead of -5 to 5.
        for (int trial = 0; trial < 60; ++trial)
            Check(Random(random, n, n == 4 ? 3 : 5), n, tally);
        // Jordan forms with repeated roots, diagonal or with a block, made similar.
        std::uniform_int_distribution<int> value(-2, 3), coin(0, 1);
        for (int trial = 0; trial < 30; ++trial) {
            Matrix j(static_cast<std::size_t>(n * n), ExactRational(0));
            int previous = value(random);
            for (int i = 0; i < n; ++i) {
                // Half of the time the previous diagonal value is repeated, so equal values stand
                // next to each other, where a block can join them.
                const int v = coin(random) != 0 ? previous : value(random);
                j[static_cast<std::size_t>(i * n + i)] = v;
                // A 1 above the diagonal is placed only between equal neighbours, as in a Jordan
                // form. The diagonal 2, 2, 3 with such a 1 has the double root 2 with a single
                // vector.
                if (i > 0 && v == previous && coin(random) != 0) j[static_cast<std::size_t>((i - 1) * n + i)] = 1;
                previous = v;
            }
            Check(Similar(random, j, n), n, tally);
        }
    }
    // Every kind of root met at least once.
    EXPECT_GT(tally.Rational, 0);
    // Without these counts a branch of Check could go unvisited while the test still passed. A
    // change of seed, range or number of trials may need another look at them.
    EXPECT_GT(tally.SquareRoot, 0);
    EXPECT_GT(tally.Complex, 0);
    EXPECT_GT(tally.ApproximateReal, 0);
    EXPECT_GT(tally.ApproximateComplex, 0);
    EXPECT_GT(tally.Repeated, 0);
    EXPECT_GT(tally.Defective, 0);
}

} // namespace
} // namespace tavrix

namespace tavrix {
namespace {

// Hostile entries in both modes: an answer or one of Tavrix's own messages,
// within a second, and nothing in the field before a refusal.
TEST(EigenCommand, HostileEntriesEndSoonInAnAnswerOrAMessage) {
    const std::string thirty(30, '9');
    std::string wide;
    for (int r = 0; r < 4; ++r) {
        // Twenty-nine nines followed by the entry's index: 30 digits for indices 0 to 9 and 31 for
        // 10 to 15. The entries are far beyond 64 bits and all different.
        for (int c = 0; c < 4; ++c)
            wide += thirty.substr(0, 29) + std::to_string(r * 4 + c) + (c < 3 ? "," : "\r\n");
    }
    const std::string entries[] = {
        "1,2\r\n3,4",
        "0/0,1\r\n1,1",
        "$FF/-3,1\r\n1,1",
        "1E-300,1E300\r\n1E300,1E-300",
        "9223372036854775807,-9223372036854775808\r\n1,1",
        wide,
        "1,1E-15\r\n0,1",
        // λ³ = 2^60: 42 trials of powers of two before the root 2^20.
        "0,1,0\r\n0,0,1\r\n1152921504606846976,0,0",
        // λ³ = 720720: 480 candidates and no rational root.
        "0,1,0\r\n0,0,1\r\n720720,0,0",
        // A free term that is a prime near 10^18.
        "0,1,0\r\n0,0,1\r\n999999999999999989,0,0",
        "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0",
        "1/3,1/7,1/11,1/13\r\n1/17,1/19,1/23,1/29\r\n1/31,1/37,1/41,1/43\r\n1/47,1/53,1/59,1/61",
    };
    for (const std::string& entry : entries)
        for (const bool fractions : {true, false}) {
            // A steady clock, so that an adjustment of the system time during the run cannot
            // distort the limit.
            const auto start = std::chrono::steady_clock::now();
            const test::Outcome run = test::RunCommand(RunEigenCommand, entry, fractions);
            const auto elapsed = std::chrono::steady_clock::now() - start;
            EXPECT_LT(elapsed, std::chrono::seconds(1)) << entry << (fractions ? " fractions" : " numbers");
            // Either there is an error and no line at all, or the last line must be of a known
            // ending kind. This catches a command that writes part of its working and then
            // refuses.
            if (!run.Error.empty())
                EXPECT_TRUE(run.Lines.empty()) << entry << ": " << run.Error;
            else
                EXPECT_TRUE(run.Lines.back().starts_with("λ") || run.Lines.back().starts_with("Матрица") ||
                            run.Lines.back().empty())
                    << entry;
        }
    // 40 failed trials are written, then the root found; beyond 40 an ellipsis.
    const test::Outcome powers = test::RunCommand(RunEigenCommand, "0,1,0\r\n0,0,1\r\n1152921504606846976,0,0", true);
    // Exactly 40, not at least: the count would also change if failed trials beyond the limit were
    // written.
    EXPECT_EQ(std::count_if(powers.Lines.begin(), powers.Lines.end(),
                            [](const std::string& line) { return line.starts_with("λ = ") && line.ends_with("≠ 0"); }),
              40);
    // The real root is 2^20 = 1048576. The other two are 2^20·(-1 ± i√3)/2, hence the 524288.
    EXPECT_NE(std::find(powers.Lines.begin(), powers.Lines.end(),
                        "λ1 = 1048576, λ2 = -524288 + 524288i√3, λ3 = -524288 - 524288i√3"),
              powers.Lines.end());
    // 720720 lies between 89³ = 704969 and 90³ = 729000, so all the candidates fail and the list
    // outgrows the 40 lines written.
    const test::Outcome many = test::RunCommand(RunEigenCommand, "0,1,0\r\n0,0,1\r\n720720,0,0", true);
    EXPECT_NE(std::find(many.Lines.begin(), many.Lines.end(), "…"), many.Lines.end());
}

} // namespace
} // namespace tavrix

namespace tavrix::eigen {
namespace {

// Coefficients are given lowest power first, while the text runs from the highest. Zero terms are
// left out, a factor of 1 is written only in the free term, fractions before λ get brackets, and
// an empty list reads as 0.
TEST(EigenText, PolynomialsAndRoundingAsWritten) {
    const struct {
        std::vector<ExactRational> Coefficients;
        const char* Text;
    } polynomials[] = {
        {{6, -11, 6, -1}, "-λ³ + 6λ² - 11λ + 6"},
        {{-6, 5, -1}, "-λ² + 5λ - 6"},
        {{ExactRational(-1, 2), ExactRational(-3, 2), 1}, "λ² - (3/2)λ - 1/2"},
        {{0, 0, 0, 0, 1}, "λ⁴"},
        {{1}, "1"},
        {{}, "0"},
    };
    for (const auto& row : polynomials)
        EXPECT_EQ(PolynomialText(Polynomial(row.Coefficients)), row.Text);

    // The values sit on or near the rounding boundary for four decimals: 1/20000 is exactly
    // 0.00005 and goes up, 1/30000 is about 0.000033 and goes to zero, and 199999999/20000 =
    // 9999.99995 carries through all the nines.
    const struct {
        ExactRational Value;
        const char* Text;
    } rounded[] = {
        {ExactRational(283179, 10000), "28.3179"},
        {ExactRational(1, 20000), "0.0001"},   // half away from zero
        {ExactRational(-1, 20000), "-0.0001"}, // on both sides
        {ExactRational(-1, 30000), "0.0000"},  // no sign on a zero
        {ExactRational(199999999, 20000),
         "10000.0000"}, // the carry into the integer part {ExactRational(-5, 1), "-5.0000"},
    };
    for (const auto& row : rounded) {
        // AppendRounded adds to the string it is given, so each row needs an empty one.
        std::string text;
        AppendRounded(text, row.Value, 4, '.');
        EXPECT_EQ(text, row.Text);
    }
}

// The nearest Double by exact comparison: no Double lies nearer, ties to even.
TEST(EigenText, NearestDoubleIsCorrectlyRounded) {
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 2000; ++trial) {
        // The shifts vary the size of both parts, from 64 bits down to 5 for the numerator and to
        // 15 for the denominator, and the sign alternates. The added 1 keeps the denominator from
        // being zero.
        const ExactRational x(boost::multiprecision::cpp_int(random() >> (trial % 60)) * (trial % 2 == 0 ? 1 : -1),
                              boost::multiprecision::cpp_int(random() >> (trial % 50)) + 1);
        const double d = NearestDouble(x);
        // A finite double is itself a fraction, so its conversion and this distance are exact.
        const ExactRational error = abs(ExactRational(d) - x);
        // Distance from x only grows beyond the two neighbours, so comparing with these is enough.
        // An equal distance passes, so the loop does not settle how ties are broken.
        for (const double neighbour : {std::nextafter(d, 1e308), std::nextafter(d, -1e308)})
            EXPECT_LE(error, abs(ExactRational(neighbour) - x)) << d;
    }
    EXPECT_EQ(NearestDouble(ExactRational(1, 3)), 1.0 / 3);
    // 1 + 2^-53 lies exactly halfway between 1 and the next double, 1 + 2^-52. The even neighbour
    // is 1, which settles the tie rule the loop leaves open.
    EXPECT_EQ(NearestDouble(ExactRational(1) + ExactRational(1, boost::multiprecision::cpp_int(1) << 53)), 1.0);
}

// The typeset faces read the working's formulas: λ as a symbol, its powers,
// roots with i, and the answers framed; the text stays the result field's.
TEST(EigenCommand, TypesetFacesShowPowersRootsAndFramedAnswers) {
    // Each entry is run once and its kept working is given to the JSON, LaTeX and HTML renderers.
    // The entries give rational roots 1, 2, 3, square roots 7 ± √46, and the complex pair 2 ± i√13
    // from λ² - 4λ + 17.
    const struct {
        std::string Entry;
        std::vector<std::string> Json;
        std::vector<std::string> Latex;
    } runs[] = {
        {"0,1,0\r\n0,0,1\r\n6,-11,6",
         {R"("text":"Характеристическое уравнение: -λ³ + 6λ² - 11λ + 6 = 0")",
          R"({"type":"scripts","base":{"type":"id","text":"λ"},"sub":null,"sup":{"type":"num","text":"3"}})",
          R"("text":"λ1 = 3: x = c*(1; 3; 9), c ≠ 0","result":true)", R"({"type":"op","text":"±"})"},
         {"{\\lambda }^{3}", "\\boxed{{\\lambda }_{1}=3\\text{: }x=c\\cdot \\left(1;3;9\\right),\\text{ }c\\neq 0}",
          "\\lambda =\\frac{5\\pm 1}{2}"}},
        // A formula longer than a line may break: order 4's expansion, its list of roots.
        {"1,2,0,0\r\n3,4,0,0\r\n0,0,5,6\r\n0,0,7,9",
         {R"("text":"M[1,2] = 3*((5-λ)*(9-λ) - 6*7) = 3λ² - 42λ + 9")"},
         {"\\(\\displaystyle {\\lambda }_{1}=7+\\sqrt{46}\\approx 13.7823", "{M}_{12}=3\\cdot "}},
        {"1,-2\r\n7,3",
         {R"("text":"λ = 2 + i√13, λ = 2 - i√13")", R"({"type":"id","text":"i"},{"type":"sqrt","body":)"},
         {"\\boxed{{\\lambda }_{2}=2-i\\sqrt{13}\\text{: }x=c\\cdot \\left(2;-1+i\\sqrt{13}\\right)"}},
    };
    for (const auto& r : runs) {
        ResultField field;
        field.EntryText = r.Entry;
        // Set before the run, because the renderers below read field.Working and not the lines of
        // text.
        field.KeepWorking = true;
        ASSERT_FALSE(RunGuardedCommand(field, RunEigenCommand).has_value());
        worked::RunFacts facts;
        facts.Command = "eigen";
        const std::string json = worked::RenderJson(field.Working, facts);
        for (const std::string& part : r.Json)
            EXPECT_NE(json.find(part), std::string::npos) << part;
        const std::string latex = worked::RenderLatex(field.Working);
        for (const std::string& part : r.Latex)
            EXPECT_NE(latex.find(part), std::string::npos) << part;
        // The answers are framed formulas, no longer text answers.
        EXPECT_EQ(json.find(R"("type":"answer")"), std::string::npos);
        const std::string html = worked::RenderHtml(field.Working);
        // The last bordered cell is taken, and the search for c ≠ 0 starts from it, so a match
        // earlier in the working does not count. The assertion has to be fatal because substr
        // would throw on npos.
        const std::size_t frame = html.rfind("<tr><td style=\"border:");
        ASSERT_NE(frame, std::string::npos);
        EXPECT_NE(html.find("<i>c</i>&nbsp;≠&nbsp;0", frame), std::string::npos) << html.substr(frame);
    }
}

} // namespace
} // namespace tavrix::eigen
