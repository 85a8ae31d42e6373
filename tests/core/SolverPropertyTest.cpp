// Gauss and Cramer on random small systems, checked against independent exact arithmetic.
//
// Each system is scaled row by row to integers; its determinants are expanded
// in __int128 (entries stay below 200 and N below 5, so nothing can overflow)
// and the printed answers are checked by cross-multiplication.
#include <gtest/gtest.h>

#include "CommandRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "matrix/FormatFixed.h"
#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "port/ResultField.h"
#include "solvers/Commands.h"

// The exact references need a 128-bit integer; 32-bit targets have none and
// leave these properties to the other targets.
#ifdef __SIZEOF_INT128__
namespace tavrix {
namespace {

__extension__ typedef __int128 Int;

struct Entry {
    std::int64_t Num, Den;
};

// N rows of N coefficients and a right-hand side.
struct System {
    int N = 0;
    std::vector<std::vector<Entry>> Rows;
};

// Entries n/d with |n| <= 9 and d drawn from `dens`; about one in four is zero.
System RandomSystem(std::mt19937_64& rng, int n, const std::vector<std::int64_t>& dens) {
    System s;
    s.N = n;
    s.Rows.assign(n, std::vector<Entry>(n + 1));
    for (auto& row : s.Rows)
        for (Entry& e : row) {
            const bool zero = rng() % 4 == 0;
            const auto num = static_cast<std::int64_t>(rng() % 19) - 9;
            e = Entry{zero ? 0 : num, dens[rng() % dens.size()]};
        }
    return s;
}

std::string FractionText(const System& s) {
    std::string text;
    for (int r = 0; r < s.N; ++r) {
        if (r > 0) text += "\r\n";
        for (int c = 0; c <= s.N; ++c) {
            if (c > 0) text += ',';
            text += std::to_string(s.Rows[r][c].Num);
            if (s.Rows[r][c].Den != 1) text += '/' + std::to_string(s.Rows[r][c].Den);
        }
    }
    return text;
}

// Denominators 1, 2 and 4 have exact decimals: n/4 is written with two places.
std::string DecimalText(const System& s) {
    std::string text;
    for (int r = 0; r < s.N; ++r) {
        if (r > 0) text += "\r\n";
        for (int c = 0; c <= s.N; ++c) {
            if (c > 0) text += ',';
            const Entry e = s.Rows[r][c];
            const std::int64_t hundredths = e.Num * (100 / e.Den);
            const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
            text += (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + '.' +
                    std::to_string(magnitude % 100 / 10) + std::to_string(magnitude % 10);
        }
    }
    return text;
}

// The system with each row multiplied by the least common multiple of its denominators.
std::vector<std::vector<Int>> IntegerRows(const System& s) {
    std::vector<std::vector<Int>> rows(s.N, std::vector<Int>(s.N + 1));
    for (int r = 0; r < s.N; ++r) {
        std::int64_t lcm = 1;
        for (const Entry& e : s.Rows[r])
            lcm = std::lcm(lcm, e.Den);
        for (int c = 0; c <= s.N; ++c)
            rows[r][c] = Int(s.Rows[r][c].Num) * (lcm / s.Rows[r][c].Den);
    }
    return rows;
}

// The determinant of the top-left `size` block, with column `replaced` (from 0)
// taken from the right-hand sides when it is not -1; expansion along row 0.
Int Determinant(const std::vector<std::vector<Int>>& rows, int size, int replaced = -1) {
    std::vector<std::vector<Int>> m(size, std::vector<Int>(size));
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            m[r][c] = rows[r][c == replaced ? rows[r].size() - 1 : c];
    struct Expand {
        static Int Minor(const std::vector<std::vector<Int>>& a) {
            const int n = static_cast<int>(a.size());
            if (n == 1) return a[0][0];
            Int sum = 0;
            for (int c = 0; c < n; ++c) {
                std::vector<std::vector<Int>> sub;
                for (int r = 1; r < n; ++r) {
                    std::vector<Int> row;
                    for (int k = 0; k < n; ++k)
                        if (k != c) row.push_back(a[r][k]);
                    sub.push_back(row);
                }
                sum += (c % 2 == 0 ? 1 : -1) * a[0][c] * Minor(sub);
            }
            return sum;
        }
    };
    return Expand::Minor(m);
}

// Elimination without row exchanges meets a zero pivot exactly when a leading minor is zero.
bool NeedsNoRowExchange(const std::vector<std::vector<Int>>& rows, int n) {
    for (int k = 1; k <= n; ++k)
        if (Determinant(rows, k) == 0) return false;
    return true;
}

// The rank of the first `columns` columns, by fraction-free elimination with
// each changed row divided by the greatest common divisor of its entries.
int Rank(std::vector<std::vector<Int>> m, int columns);

// What the ranks say of a singular system, as the Gauss and Cramer runs must end.
std::string RankVerdict(const std::vector<std::vector<Int>>& rows, int n) {
    return Rank(rows, n) < Rank(rows, n + 1) ? "Система несовместна" : "Система имеет бесконечно много решений";
}

using test::Outcome;
using test::RunCommand;

// The texts after "= " of the answer lines "X[..." in order.
std::vector<std::string> Answers(const Outcome& run) {
    std::vector<std::string> answers;
    for (const std::string& line : run.Lines)
        if (line.rfind("X[", 0) == 0) answers.push_back(line.substr(line.rfind("= ") + 2));
    return answers;
}

bool Completed(const Outcome& run) {
    return run.Error.empty() && !run.Lines.empty() && run.Lines.back() == "_______________________________________ ";
}

struct Quotient {
    Int Num, Den;
};

Quotient ParseFraction(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) return {std::stoll(text), 1};
    return {std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1))};
}

Int Gcd(Int a, Int b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const Int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

int Rank(std::vector<std::vector<Int>> m, int columns) {
    const int rows = static_cast<int>(m.size());
    int rank = 0;
    for (int c = 0; c < columns && rank < rows; ++c) {
        int p = rank;
        while (p < rows && m[p][c] == 0)
            ++p;
        if (p == rows) continue;
        std::swap(m[p], m[rank]);
        for (int r = rank + 1; r < rows; ++r) {
            if (m[r][c] == 0) continue;
            const Int a = m[rank][c], b = m[r][c];
            Int g = 0;
            for (std::size_t k = 0; k < m[r].size(); ++k) {
                m[r][k] = m[r][k] * a - m[rank][k] * b;
                g = Gcd(g, m[r][k]);
            }
            if (g > 1)
                for (Int& entry : m[r])
                    entry /= g;
        }
        ++rank;
    }
    return rank;
}

// The reduced text of p/q as the fraction mode writes it.
std::string ReducedText(Int p, Int q) {
    if (q < 0) p = -p, q = -q;
    const Int g = Gcd(p, q);
    p /= g, q /= g;
    const std::string num = std::to_string(static_cast<long long>(p));
    return q == 1 ? num : num + '/' + std::to_string(static_cast<long long>(q));
}

// Every equation sum c_j x_j = d holds with x_j = r_j / s_j: both sides times
// the common denominator L, where c_j r_j (L / s_j) never overflows for a true
// solution (|x_j L| is bounded by a determinant); an overflow is a failure.
void ExpectSolves(const std::vector<std::vector<Int>>& rows, const std::vector<std::string>& answers,
                  const std::string& text) {
    const int n = static_cast<int>(rows.size());
    ASSERT_EQ(static_cast<int>(answers.size()), n) << text;
    std::vector<Quotient> x;
    Int common = 1;
    for (const std::string& answer : answers) {
        x.push_back(ParseFraction(answer));
        EXPECT_TRUE(x.back().Den > 0 && Gcd(x.back().Num, x.back().Den) == 1) << "not reduced: " << answer;
        ASSERT_FALSE(__builtin_mul_overflow(common / Gcd(common, x.back().Den), x.back().Den, &common)) << text;
    }
    for (int r = 0; r < n; ++r) {
        Int left = 0, right;
        for (int j = 0; j < n; ++j) {
            Int term;
            ASSERT_FALSE(__builtin_mul_overflow(x[j].Num, common / x[j].Den, &term)) << text;
            ASSERT_FALSE(__builtin_mul_overflow(term, rows[r][j], &term)) << text;
            ASSERT_FALSE(__builtin_add_overflow(left, term, &left)) << text;
        }
        ASSERT_FALSE(__builtin_mul_overflow(rows[r][n], common, &right)) << text;
        EXPECT_TRUE(left == right) << "equation " << r + 1 << " fails for\n" << text;
    }
}

TEST(GaussProperty, FractionAnswersSatisfyEveryEquation) {
    std::mt19937_64 rng(20240603);
    int solved = 0, exchanged = 0, singular = 0;
    for (int run = 0; run < 3000; ++run) {
        const System s = RandomSystem(rng, 1 + static_cast<int>(rng() % 4), {1, 1, 2, 3, 4, -2, -3});
        const std::string text = FractionText(s);
        const auto rows = IntegerRows(s);
        const Outcome gauss = RunCommand(RunGaussCommand, text, true);
        ASSERT_EQ(gauss.Error, "") << text;
        // A zero pivot takes the next row that has none: only a singular matrix stops the run.
        if (Determinant(rows, s.N) != 0) {
            ASSERT_TRUE(Completed(gauss)) << text;
            ExpectSolves(rows, Answers(gauss), text);
            ++solved;
            if (!NeedsNoRowExchange(rows, s.N)) ++exchanged;
        } else {
            EXPECT_FALSE(Completed(gauss)) << text;
            EXPECT_NE(std::find(gauss.Lines.begin(), gauss.Lines.end(), "Матрица сингулярна"), gauss.Lines.end())
                << text;
            EXPECT_EQ(gauss.Lines.back(), RankVerdict(rows, s.N)) << text;
            ++singular;
        }
    }
    // Every outcome must be exercised for the property to mean anything.
    EXPECT_GT(solved, 1000);
    EXPECT_GT(exchanged, 100);
    EXPECT_GT(singular, 100);
}

TEST(CramerProperty, AgreesWithGaussAndWithExactDeterminants) {
    std::mt19937_64 rng(7031);
    int compared = 0, zeroDeterminant = 0;
    for (int run = 0; run < 3000; ++run) {
        const System s = RandomSystem(rng, 2 + static_cast<int>(rng() % 2), {1, 1, 2, 3, 4, -2});
        const std::string text = FractionText(s);
        const auto rows = IntegerRows(s);
        const Outcome cramer = RunCommand(RunCramerCommand, text, true);
        // The run leaves the coefficients as read (reduced by printing) and the vector as typed.
        for (int r = 0; r < s.N && cramer.Error.empty(); ++r) {
            for (int c = 0; c < s.N; ++c) {
                const Fraction stored = FractionMatrix[r + 1][c + 1];
                EXPECT_EQ(Int(stored.Num) * s.Rows[r][c].Den, Int(s.Rows[r][c].Num) * stored.Den) << text;
            }
            EXPECT_EQ(FractionRhs[r + 1].Num, s.Rows[r][s.N].Num) << text;
            EXPECT_EQ(FractionRhs[r + 1].Den, s.Rows[r][s.N].Den) << text;
        }
        const Int det = Determinant(rows, s.N);
        if (det != 0) {
            ASSERT_EQ(cramer.Error, "") << text;
            const auto answers = Answers(cramer);
            ASSERT_EQ(static_cast<int>(answers.size()), s.N) << text;
            for (int k = 0; k < s.N; ++k)
                EXPECT_EQ(answers[k], ReducedText(Determinant(rows, s.N, k), det)) << text;
            const Outcome gauss = RunCommand(RunGaussCommand, text, true);
            if (Completed(gauss)) {
                EXPECT_EQ(Answers(gauss), answers) << text;
                ++compared;
            }
        } else {
            // Over a zero determinant no delta is formed: the ranks say what the system has.
            EXPECT_EQ(cramer.Error, "") << text;
            EXPECT_TRUE(Answers(cramer).empty()) << text;
            for (const std::string& line : cramer.Lines)
                EXPECT_FALSE(line.starts_with("Delta")) << text;
            ASSERT_GE(cramer.Lines.size(), 2u) << text;
            EXPECT_EQ(cramer.Lines.end()[-2], "Определитель системы равен нулю: правило Крамера неприменимо.") << text;
            EXPECT_EQ(cramer.Lines.back(), RankVerdict(rows, s.N)) << text;
            ++zeroDeterminant;
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(zeroDeterminant, 50);
}

// A computed answer may fall on the other side of a rounding boundary of the
// printed digits only when the exact value lies within a hair of it.
void ExpectPrintedDigits(const std::string& printed, double exact, int decimals, const std::string& text) {
    const double hair = 1e-9 * std::max(1.0, std::fabs(exact));
    const std::string candidates[] = {FormatFixed(exact, 15, decimals), FormatFixed(exact - hair, 15, decimals),
                                      FormatFixed(exact + hair, 15, decimals)};
    EXPECT_TRUE(printed == candidates[0] || printed == candidates[1] || printed == candidates[2])
        << printed << " for exact " << candidates[0] << " in\n"
        << text;
}

TEST(NumberModeProperty, AnswersAgreeWithExactOnesToThePrintedDigits) {
    std::mt19937_64 rng(99173);
    int checked = 0;
    for (int run = 0; run < 3000; ++run) {
        const System s = RandomSystem(rng, 1 + static_cast<int>(rng() % 4), {1, 1, 2, 4});
        const std::string text = DecimalText(s);
        const auto rows = IntegerRows(s);
        const Int det = Determinant(rows, s.N);
        if (det == 0) continue;
        const auto exact = [&](int k) {
            return static_cast<double>(Determinant(rows, s.N, k)) / static_cast<double>(det);
        };
        {
            const Outcome gauss = RunCommand(RunGaussCommand, text, false);
            ASSERT_TRUE(Completed(gauss)) << gauss.Error << "\n" << text;
            const auto answers = Answers(gauss);
            for (int k = 0; k < s.N; ++k)
                ExpectPrintedDigits(answers[k], exact(k), 4, text);
            ++checked;
        }
        if (s.N == 2 || s.N == 3) {
            const Outcome cramer = RunCommand(RunCramerCommand, text, false);
            ASSERT_EQ(cramer.Error, "") << text;
            const auto answers = Answers(cramer);
            ASSERT_EQ(static_cast<int>(answers.size()), s.N) << text;
            for (int k = 0; k < s.N; ++k)
                ExpectPrintedDigits(answers[k], exact(k), 3, text);
        }
    }
    EXPECT_GT(checked, 1000);
}

} // namespace
} // namespace tavrix
#endif // __SIZEOF_INT128__
