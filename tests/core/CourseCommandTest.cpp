// The course commands against an exact solver written here: random systems and
// matrices of every shape up to 29 unknowns, their answers substituted back
// exactly; and the refusals of malformed entries with their Russian plurals.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <random>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "course/CourseCommands.h"
#include "course/RationalEntry.h"
#include "course/TypedMatrix.h"

namespace tavrix {
namespace {

using boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;
using Matrix = std::vector<std::vector<Rational>>;
using test::RunCommand;

// The reference: the rank by plain elimination that takes the last non-zero
// entry of a column as its pivot (the commands take the first).
int ReferenceRank(Matrix a) {
    // The count of pivots found doubles as the index of the row that receives the next one, so
    // rows above it are finished. The matrix arrives by value, and the elimination destroys only
    // this copy.
    int rank = 0;
    const int rows = static_cast<int>(a.size());
    // The column count is taken from the first row, which a matrix without rows does not have;
    // such a matrix gets rank 0.
    const int cols = rows == 0 ? 0 : static_cast<int>(a[0].size());
    for (int c = 0; c < cols && rank < rows; ++c) {
        int pivot = -1;
        // The scan does not stop at a hit, so a later row overwrites an earlier one: a column 1,
        // 0, 2 with rank 0 gives pivot row 2. Starting at rank keeps rows already used as pivots
        // out of the choice.
        for (int r = rank; r < rows; ++r)
            if (a[r][c] != 0) pivot = r;
        // A column with no pivot moves on to the next column but keeps the same target row, since
        // rank is not advanced.
        if (pivot < 0) continue;
        std::swap(a[rank], a[pivot]);
        for (int r = rank + 1; r < rows; ++r) {
            // The factor is copied before the row changes, because the first pass of the inner
            // loop turns a[r][c] into zero. Columns left of c are already zero in both rows, so
            // the subtraction can start at c.
            const Rational f = a[r][c] / a[rank][c];
            for (int k = c; k < cols; ++k)
                a[r][k] -= f * a[rank][k];
        }
        ++rank;
    }
    return rank;
}

// Reads an integer or "p/q", where a sign belongs to its own part, as in "-1/3". Brackets and
// spaces are not accepted, so callers have to cut the bare number out of a line first.
Rational ParseRational(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) return Rational(cpp_int(text));
    return Rational(cpp_int(text.substr(0, slash)), cpp_int(text.substr(slash + 1)));
}

// One answer line "X[i]= c - 2*X[j] + X[k]": the constant and the coefficient of each unknown.
struct Expression {
    // The number as printed, counted from 1, while matrix columns are counted from 0.
    int Unknown = 0;
    Rational Constant;
    // Pairs of an unknown's printed number and its coefficient, with the sign already applied, as
    // they stand on the right of the equals sign.
    std::vector<std::pair<int, Rational>> Terms;
};

// Splits the right side at single spaces and adds up what it finds. For "X[1]= 4 - 2*X[2] -
// 2*X[4]" the result is Unknown 1, Constant 4 and Terms (2, -2), (4, -2). An answer without a
// constant leaves Constant at zero.
Expression ParseAnswer(const std::string& line) {
    Expression e;
    const auto close = line.find("]= ");
    // The two characters "X[" are skipped and the number runs up to the bracket: in "X[12]= 5"
    // close is 4, so two characters, "12", are read, and the right side starts at position 7.
    e.Unknown = std::stoi(line.substr(2, close - 2));
    std::string rest = line.substr(close + 3);
    int sign = 1;
    std::size_t at = 0;
    while (at < rest.size()) {
        auto end = rest.find(' ', at);
        if (end == std::string::npos) end = rest.size();
        std::string token = rest.substr(at, end - at);
        // Steps over the space. After the last token end equals the size, so this lands past it
        // and ends the loop.
        at = end + 1;
        // A free-standing sign is only remembered: it applies to the token that follows, and the
        // reset at the bottom of the loop keeps it from reaching the one after.
        if (token == "+" || token == "-") {
            sign = token == "+" ? 1 : -1;
            continue;
        }
        // A minus attached to its token, as in a leading "-2*X[3]", is combined with any sign
        // standing before it and then removed, so the parsing below sees an unsigned number or a
        // bare "X[".
        if (token[0] == '-') {
            sign = -sign;
            token.erase(0, 1);
        }
        const auto x = token.find("X[");
        if (x == std::string::npos) {
            e.Constant += sign * ParseRational(token);
        } else {
            // A bare "X[3]" has coefficient 1. In "1/2*X[3]" the name begins at 4, and taking x -
            // 1 characters drops the star and leaves "1/2".
            const Rational c = x == 0 ? Rational(1) : ParseRational(token.substr(0, x - 1));
            // std::stoi stops at the closing bracket, so the rest of the token need not be cut
            // off.
            e.Terms.emplace_back(std::stoi(token.substr(x + 2)), sign * c);
        }
        sign = 1;
    }
    return e;
}

// Writes the entry as a user would type it: commas within a row, line breaks between rows and none
// after the last. A fraction appears as "p/q" and an integer without a denominator.
std::string MatrixText(const Matrix& a) {
    std::string text;
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (r > 0) text += "\r\n";
        for (std::size_t c = 0; c < a[r].size(); ++c) {
            if (c > 0) text += ',';
            text += a[r][c].str();
        }
    }
    return text;
}

// A random m by n matrix of small entries (some fractions) of rank at most
// `rank`: its rows beyond the first `rank` are combinations of those.
Matrix RandomMatrix(std::mt19937& random, int m, int n, int rank) {
    std::uniform_int_distribution<int> entry(-4, 4), den(1, 3), pick(0, 1);
    // The entries start at zero, which the dependent rows rely on: they are built by adding
    // multiples to what is there.
    Matrix a(static_cast<std::size_t>(m), std::vector<Rational>(static_cast<std::size_t>(n)));
    for (int r = 0; r < m; ++r) {
        if (r < rank) {
            for (auto& v : a[r])
                v = pick(random) != 0 ? Rational(entry(random)) : Rational(entry(random), den(random));
        } else {
            for (int k = 0; k < rank; ++k) {
                // About half of the multipliers are forced to zero and a drawn one may be zero
                // too, so a dependent row can repeat an earlier row or vanish altogether.
                const int f = pick(random) != 0 ? entry(random) : 0;
                for (int c = 0; c < n; ++c)
                    a[r][c] += f * a[k][c];
            }
        }
    }
    // Without the shuffle the dependent rows would always be at the bottom. Mixing them in leaves
    // the rank unchanged and lets zero pivots turn up in the middle of an elimination.
    std::shuffle(a.begin(), a.end(), random);
    return a;
}

// Rank is the bound handed to RandomMatrix for the matrix with its right-hand sides, not an
// expected result. The expected ranks and the verdict come from ReferenceRank.
struct SystemCase {
    int Equations, Unknowns, Rank;
    bool Consistent;
};

// Square, over- and under-determined, singular, inconsistent and rank-deficient
// systems up to 29 unknowns.
TEST(CourseSolve, AgreesWithTheReferenceAndItsAnswersSatisfyTheSystem) {
    std::mt19937 random(20261216);
    const SystemCase cases[] = {
        {1, 1, 1, true},    {2, 2, 2, true},    {3, 3, 2, true},    {3, 3, 2, false},   {5, 3, 3, true},
        {6, 3, 3, false},   {3, 6, 3, true},    {4, 7, 2, true},    {8, 8, 8, true},    {10, 6, 4, false},
        {12, 12, 11, true}, {7, 15, 7, true},   {29, 29, 29, true}, {29, 29, 27, true}, {29, 29, 28, false},
        {29, 12, 12, true}, {12, 29, 12, true}, {1, 29, 1, true},   {29, 1, 1, false},
    };
    for (const SystemCase& c : cases) {
        // The extra column is the right-hand side. It is generated together with the coefficients,
        // so a dependent row carries the same combination of right-hand sides and does not
        // contradict the others.
        Matrix a = RandomMatrix(random, c.Equations, c.Unknowns + 1, c.Rank);
        if (!c.Consistent) {
            // A right-hand side out of the columns' span: a row of zeros equal to 1.
            for (auto& v : a.back())
                v = 0;
            // The row now reads 0 = 1, which makes the augmented rank exactly one more than the
            // rank of the coefficients, whatever the other rows hold.
            a.back().back() = 1;
        }
        Matrix coefficients = a;
        for (auto& row : coefficients)
            row.pop_back();
        const int rank = ReferenceRank(coefficients);
        const int augmentedRank = ReferenceRank(a);
        const std::string label = std::to_string(c.Equations) + "x" + std::to_string(c.Unknowns);

        const auto run = RunCommand(RunInvestigationCommand, MatrixText(a), true);
        ASSERT_EQ(run.Error, "") << label;
        std::size_t at = 0;
        // rfind with position 0 tests for a prefix. The working printed before the rank line is
        // skipped, so this test does not depend on its length.
        while (at < run.Lines.size() && run.Lines[at].rfind("Ранг матрицы системы", 0) != 0)
            ++at;
        // An ASSERT rather than an EXPECT, because the verdict is read from at + 1 next and the
        // test must not go on if that line is absent.
        ASSERT_LT(at + 1, run.Lines.size()) << label;
        EXPECT_EQ(run.Lines[at], "Ранг матрицы системы = " + std::to_string(rank) +
                                     ", ранг расширенной матрицы = " + std::to_string(augmentedRank))
            << label;
        const std::string& verdict = run.Lines[at + 1];
        // The branch follows the computed ranks and not the Consistent flag of the case. An
        // inconsistent system must end with its verdict, with no answers after it.
        if (augmentedRank > rank) {
            EXPECT_EQ(verdict, "Система несовместна") << label;
            EXPECT_EQ(at + 2, run.Lines.size()) << label;
            continue;
        }
        EXPECT_EQ(verdict,
                  rank == c.Unknowns ? "Система имеет единственное решение" : "Система имеет бесконечно много решений")
            << label;
        std::vector<Expression> answers;
        for (std::size_t i = at + 2; i < run.Lines.size() && run.Lines[i].rfind("X[", 0) == 0; ++i)
            answers.push_back(ParseAnswer(run.Lines[i]));
        // Each basic unknown has one answer line, and there are as many of them as the rank.
        ASSERT_EQ(static_cast<int>(answers.size()), rank) << label;
        if (rank < c.Unknowns) {
            // The free unknowns, then the particular solution (when the right-hand
            // sides are not all zero) and one solution of the homogeneous system
            // per free unknown, each substituted back.
            const std::size_t named = at + 2 + answers.size();
            // For rank 2 and answers at at + 2 and at + 3, the basic unknowns are listed at at + 4
            // and the free ones at at + 5. The line after those must exist too, as it is read
            // below.
            ASSERT_LT(named + 2, run.Lines.size()) << label;
            const std::string& free = run.Lines[named + 1];
            const int freeCount = c.Unknowns - rank;
            EXPECT_EQ(free.rfind(freeCount == 1 ? "Свободная неизвестная: " : "Свободные неизвестные: ", 0), 0u)
                << label;
            EXPECT_EQ(run.Lines[named].rfind(rank == 1 ? "Базисная неизвестная: " : "Базисные неизвестные: ", 0), 0u)
                << label;
            // Every listed unknown is printed with one opening bracket, so counting brackets
            // counts unknowns without parsing their numbers.
            EXPECT_EQ(std::count(free.begin(), free.end(), '['), freeCount) << label;
            // Reads the components of "(4; 0; 1; 0)". The search for the bracket runs from the end
            // because the heading of the particular solution has brackets of its own. Moving by
            // end + 2 skips a semicolon and its space, or passes the end of the line after the
            // closing bracket.
            const auto vector = [](const std::string& line) {
                std::vector<Rational> v;
                for (std::size_t from = line.rfind('(') + 1; from < line.size();) {
                    const auto end = line.find_first_of(";)", from);
                    v.push_back(ParseRational(line.substr(from, end - from)));
                    from = end + 2;
                }
                return v;
            };
            // Here x is indexed from 0 like the columns of a row. A wrong number of components
            // fails at once, before any indexing. The flag replaces the right-hand sides by zero,
            // as the vectors of the fundamental system require.
            const auto satisfies = [&a, &c](const std::vector<Rational>& x, bool homogeneous) {
                if (static_cast<int>(x.size()) != c.Unknowns) return false;
                for (const auto& row : a) {
                    Rational sum = 0;
                    for (int j = 0; j < c.Unknowns; ++j)
                        sum += row[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
                    if (sum != (homogeneous ? Rational(0) : row.back())) return false;
                }
                return true;
            };
            bool homogeneous = true;
            for (const auto& row : a)
                if (row.back() != 0) homogeneous = false;
            // From here line is a cursor that moves past each line once it is checked, because the
            // particular solution is present in only some of the cases.
            std::size_t line = named + 2;
            if (!homogeneous) {
                ASSERT_EQ(run.Lines[line].rfind("Частное решение (свободные неизвестные равны 0): X0 = (", 0), 0u);
                EXPECT_TRUE(satisfies(vector(run.Lines[line]), false)) << label;
                ++line;
            }
            EXPECT_EQ(run.Lines[line++], homogeneous ? "Фундаментальная система решений:"
                                                     : "Фундаментальная система решений однородной системы:");
            // The expected closing formula grows along with the vectors: with two free unknowns
            // and non-zero right-hand sides it becomes "X = X0 + c1*e1 + c2*e2".
            std::string general = homogeneous ? "X = " : "X = X0 + ";
            for (int k = 1; k <= freeCount; ++k, ++line) {
                ASSERT_LT(line, run.Lines.size()) << label;
                const std::string name = "e" + std::to_string(k);
                EXPECT_EQ(run.Lines[line].rfind(name + " = (", 0), 0u) << label;
                EXPECT_TRUE(satisfies(vector(run.Lines[line]), true)) << label << " " << run.Lines[line];
                general += (k > 1 ? " + c" : "c") + std::to_string(k) + "*" + name;
            }
            // The general solution must be the last line, so extra output after it fails here, and
            // so does a missing formula before it could be indexed.
            ASSERT_EQ(line + 1, run.Lines.size()) << label;
            EXPECT_EQ(run.Lines[line], general) << label;
        }

        // Two choices of the free unknowns, each substituted back into every equation.
        for (int trial = 0; trial < 2; ++trial) {
            // One element more than there are unknowns, so that the printed numbers index it
            // directly; element 0 stays unused.
            std::vector<Rational> x(static_cast<std::size_t>(c.Unknowns) + 1);
            std::vector<bool> basic(x.size(), false);
            for (const Expression& e : answers)
                basic[static_cast<std::size_t>(e.Unknown)] = true;
            // Trial 0 sets the free unknowns to zero and so tests the constants alone. Trial 1
            // gives -4, -1, 2, 5 and so on for j = 1, 2, 3, 4: all different and none zero, as 7
            // is not a multiple of 3, so every coefficient has an effect.
            for (int j = 1; j <= c.Unknowns; ++j)
                if (!basic[static_cast<std::size_t>(j)]) x[static_cast<std::size_t>(j)] = trial == 0 ? 0 : 3 * j - 7;
            for (const Expression& e : answers) {
                Rational value = e.Constant;
                for (const auto& [j, coefficient] : e.Terms) {
                    // An answer may refer to free unknowns only. That also makes the order of the
                    // answers irrelevant, since none needs the value of another.
                    EXPECT_FALSE(basic[static_cast<std::size_t>(j)]) << label;
                    value += coefficient * x[static_cast<std::size_t>(j)];
                }
                x[static_cast<std::size_t>(e.Unknown)] = value;
            }
            // All the equations are checked, including the dependent ones that the elimination
            // reduces to zero rows.
            for (const auto& row : a) {
                Rational sum = 0;
                for (int j = 1; j <= c.Unknowns; ++j)
                    sum += row[static_cast<std::size_t>(j - 1)] * x[static_cast<std::size_t>(j)];
                EXPECT_EQ(sum, row.back()) << label;
            }
        }
    }
}

// The inverse times the matrix is the unit matrix; the determinant of any
// order and the rank agree with the reference; the matrix method's answers
// satisfy their system.
TEST(CourseSquare, InverseDeterminantRankAndMatrixMethodAgreeWithTheReference) {
    std::mt19937 random(1216);
    for (const int n : {1, 2, 3, 5, 9, 17, 29}) {
        for (const int rank : {n, n - 1}) {
            // Order 1 with rank n - 1 would be the zero matrix, which is left out.
            if (rank == 0) continue;
            const Matrix a = RandomMatrix(random, n, n, rank);
            const std::string label = std::to_string(n) + " rank " + std::to_string(rank);
            // RandomMatrix promises only an upper bound for the rank. The branches below take rank
            // < n to mean a singular matrix, so the draw itself is confirmed first.
            EXPECT_EQ(ReferenceRank(a), rank) << label;

            const auto ranked = RunCommand(RunRankCommand, MatrixText(a), true);
            ASSERT_FALSE(ranked.Lines.empty()) << label;
            EXPECT_EQ(ranked.Lines.back(), "Ранг = " + std::to_string(rank)) << label;

            // The determinant by the reference's own elimination.
            Matrix t = a;
            // The product of the pivots, with the sign turned at each exchange of rows. A column
            // without a pivot makes the determinant zero and ends the elimination.
            Rational det = 1;
            for (int c = 0; c < n; ++c) {
                int p = c;
                while (p < n && t[p][c] == 0)
                    ++p;
                if (p == n) {
                    det = 0;
                    break;
                }
                if (p != c) {
                    std::swap(t[p], t[c]);
                    det = -det;
                }
                det *= t[c][c];
                for (int r = c + 1; r < n; ++r) {
                    const Rational f = t[r][c] / t[c][c];
                    for (int k = c; k < n; ++k)
                        t[r][k] -= f * t[c][k];
                }
            }
            const auto determinant = RunCommand(RunDeterminantAnyOrderCommand, MatrixText(a), true);
            ASSERT_FALSE(determinant.Lines.empty()) << label;
            const std::string& line = determinant.Lines.back();
            // The line may repeat its value, as in "Det = (-1/2) = -1/2"; the text after the last
            // " = " is the final form.
            EXPECT_EQ(line.substr(line.rfind(" = ") + 3), det.str()) << label;

            const auto inverted = RunCommand(RunInverseCommand, MatrixText(a), true);
            if (rank < n) {
                EXPECT_EQ(inverted.Error, "Матрица вырождена: обратной матрицы нет.") << label;
                continue;
            }
            // The answer block: the heading, n rows, an empty line; then the check
            // with the n*n entries of the product and the unit block.
            const auto heading = std::find(inverted.Lines.begin(), inverted.Lines.end(), "Обратная матрица:");
            // For n = 2 this is 4 + 1 + 4 + 1 + 2 + 1 = 13 lines from the heading on. A heading
            // that was not found gives a distance of 0 and stops the test here, before any of the
            // fixed offsets below is used.
            ASSERT_EQ(inverted.Lines.end() - heading, n + 2 + 1 + n * n + 1 + n + 1) << label;
            EXPECT_EQ(heading[n + 2], "Проверка: A*A^-1 = E") << label;
            for (int r = 0; r < n; ++r) {
                std::string unit;
                for (int c = 0; c < n; ++c)
                    unit += r == c ? "1 , " : "0 , ";
                // For n = 2 the unit block starts at offset 4 + 1 + 4 + 1 = 10, after the answer
                // block, the check's heading, the four product lines and one more line.
                EXPECT_EQ(heading[n + 2 + 1 + n * n + 1 + r], unit) << label;
            }
            Matrix inverse;
            for (int r = 0; r < n; ++r) {
                std::vector<Rational> row;
                std::string text = heading[r + 1];
                // Every entry is followed by " , ", the last one too, so each search succeeds and
                // the step of 3 ends exactly at the size of the text.
                for (std::size_t at = 0; at < text.size();) {
                    const auto end = text.find(" , ", at);
                    row.push_back(ParseRational(text.substr(at, end - at)));
                    at = end + 3;
                }
                inverse.push_back(row);
            }
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    Rational sum = 0;
                    for (int k = 0; k < n; ++k)
                        sum += a[r][k] * inverse[k][c];
                    EXPECT_EQ(sum, r == c ? 1 : 0) << label << " at " << r << "," << c;
                }

            Matrix system = a;
            // Right-hand sides -2, -1, 0, 1 and so on: they cover both signs and zero, and are
            // easy to recognise in the printed check.
            for (int r = 0; r < n; ++r)
                system[r].push_back(r - 2);
            const auto method = RunCommand(RunMatrixMethodCommand, MatrixText(system), true);
            if (rank < n) {
                EXPECT_EQ(method.Error.rfind("det A = 0: ", 0), 0u) << label;
                continue;
            }
            ASSERT_EQ(method.Error, "") << label;
            EXPECT_NE(std::find(method.Lines.begin(), method.Lines.end(),
                                "det A = " + det.str() + " ≠ 0, обратная матрица существует"),
                      method.Lines.end())
                << label;
            std::vector<Rational> x;
            // The value is what follows the last " = ": "X[2]= (-1)*3 + 2*2 = 1" gives 1. The
            // values are stored in printed order, and the substitution below takes that as the
            // order of the columns.
            for (const std::string& line : method.Lines)
                if (line.rfind("X[", 0) == 0) x.push_back(ParseRational(line.substr(line.rfind(" = ") + 3)));
            ASSERT_EQ(x.size(), static_cast<std::size_t>(n)) << label;
            // The check ends with the right-hand sides, one a row.
            ASSERT_GE(method.Lines.size(), static_cast<std::size_t>(n) + 1) << label;
            // For n = 3 the rows are looked for at size - 4, size - 3 and size - 2; one more line
            // follows them. This is why at least n + 1 lines are required above.
            for (int r = 0; r < n; ++r)
                EXPECT_EQ(method.Lines[method.Lines.size() - 1 - static_cast<std::size_t>(n - r)],
                          std::to_string(r - 2) + " , ")
                    << label;
            for (int r = 0; r < n; ++r) {
                Rational sum = 0;
                for (int k = 0; k < n; ++k)
                    sum += a[r][k] * x[k];
                EXPECT_EQ(sum, r - 2) << label;
            }
        }
    }
}

// Number mode takes the same pivots, exchanges and verdicts as fraction mode
// wherever the numbers are exact: the worked text differs only in the numbers' format.
TEST(CourseSolve, NumberModeGivesTheSameVerdictsAsFractionMode) {
    std::mt19937 random(7);
    for (const auto& [m, n, rank] : {std::tuple{4, 4, 3}, {6, 3, 3}, {3, 6, 2}, {29, 29, 28}, {5, 5, 5}}) {
        // Keeping only the numerators afterwards may change the rank, which does no harm: the two
        // modes are compared with each other and not with the rank asked for.
        Matrix a = RandomMatrix(random, m, n + 1, rank);
        // Integers only, so that every number mode value on the way is exact.
        for (auto& row : a)
            for (auto& v : row)
                v = Rational(boost::multiprecision::numerator(v));
        const auto exact = RunCommand(RunInvestigationCommand, MatrixText(a), true);
        const auto numbers = RunCommand(RunInvestigationCommand, MatrixText(a), false);
        // Keeps the lines whose wording must agree, chosen by prefix: row operations, ranks, the
        // verdict on the system and the list of free unknowns. Matrices and answers are dropped,
        // as their numbers are formatted differently.
        const auto verdicts = [](const std::vector<std::string>& lines) {
            std::vector<std::string> kept;
            for (const std::string& line : lines)
                if (line.rfind("стр.", 0) == 0 || line.rfind("Ранг", 0) == 0 || line.rfind("Система", 0) == 0 ||
                    line.rfind("Свободные", 0) == 0)
                    kept.push_back(line);
            return kept;
        };
        EXPECT_EQ(verdicts(exact.Lines), verdicts(numbers.Lines)) << m << "x" << n;
    }
}

// The last digit alone does not decide: 21 and 101 take the form of 1, but 11 and 111 take the
// form of 5, and 12 and 14 likewise differ from 22 and 4.
TEST(CourseInput, CountedNounTakesTheFormOfItsNumber) {
    const struct {
        long long Count;
        const char* Expected;
    } cases[] = {
        {1, "1 элемент"},       {2, "2 элемента"},       {4, "4 элемента"},    {5, "5 элементов"},
        {11, "11 элементов"},   {12, "12 элементов"},    {14, "14 элементов"}, {21, "21 элемент"},
        {22, "22 элемента"},    {25, "25 элементов"},    {0, "0 элементов"},   {101, "101 элемент"},
        {111, "111 элементов"}, {1002, "1002 элемента"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountedNoun(c.Count, "элемент", "элемента", "элементов"), c.Expected);
}

// Each refusal comes before anything is printed, with the error box's text.
TEST(CourseInput, MalformedEntriesAreRefusedWithTheirMessage) {
    // One row more than the limit of 29, with line breaks only between rows so that no empty row
    // is added.
    std::string thirtyRows;
    for (int r = 0; r < 30; ++r)
        thirtyRows += r == 0 ? "1" : "\r\n1";
    // A string of k commas is a row of k + 1 empty entries. Such rows are refused for their shape,
    // so shape is checked before the entries are read as numbers. For a system the last column is
    // not counted: 30 commas make 30 unknowns and a right-hand side, and "1,2,3" is 1 row by 2
    // columns.
    const struct {
        const char* Name;
        void (*Command)();
        std::string Entry;
        std::string Error;
    } cases[] = {
        {"shorter row", RunRankCommand, "1,2,3,4\r\n1,2,3", "В строке 2 3 элемента, а в первой 4."},
        {"longer row", RunRankCommand, "1\r\n2\r\n3,4", "В строке 3 2 элемента, а в первой 1."},
        {"one-entry row", RunInverseCommand, "1,2\r\n3", "В строке 2 1 элемент, а в первой 2."},
        {"row of five", RunRankCommand, "1,2\r\n1,2,3,4,5", "В строке 2 5 элементов, а в первой 2."},
        {"row of 21", RunRankCommand, "1\r\n" + std::string(20, ','), "В строке 2 21 элемент, а в первой 1."},
        {"30 rows", RunRankCommand, thirtyRows, "Не более 29 строк и 29 столбцов."},
        {"30 columns", RunDeterminantAnyOrderCommand, std::string(29, ','), "Не более 29 строк и 29 столбцов."},
        {"30 unknowns", RunInvestigationCommand, std::string(30, ','), "Не более 29 строк и 29 столбцов."},
        {"2 by 3", RunInverseCommand, "1,2,3\r\n4,5,6",
         "Матрица должна быть квадратной, а в ней 2 строки и 3 столбца."},
        {"3 by 1", RunDeterminantAnyOrderCommand, "1\r\n2\r\n3",
         "Матрица должна быть квадратной, а в ней 3 строки и 1 столбец."},
        {"1 by 2 system", RunMatrixMethodCommand, "1,2,3",
         "Матрица должна быть квадратной, а в ней 1 строка и 2 столбца."},
        {"5 by 6", RunInverseCommand, "1,2,3,4,5,6\r\n1,2,3,4,5,6\r\n1,2,3,4,5,6\r\n1,2,3,4,5,6\r\n1,2,3,4,5,6",
         "Матрица должна быть квадратной, а в ней 5 строк и 6 столбцов."},
        {"system without coefficients", RunInvestigationCommand, "5",
         "В строке системы не менее 2 элементов: коэффициенты и правая часть."},
        {"malformed entry", RunRankCommand, "1,x", "'x' is not a valid integer value."},
        {"empty entry", RunRankCommand, "1,", "'' is not a valid integer value."},
        {"zero denominator", RunInverseCommand, "1/0", "Division by zero."},
        {"31 digits", RunRankCommand, "-" + std::string(31, '7'), "Слишком длинное число: не более 30 цифр."},
    };
    for (const auto& c : cases) {
        const auto run = RunCommand(c.Command, c.Entry, true);
        EXPECT_EQ(run.Error, c.Error) << c.Name;
        EXPECT_TRUE(run.Lines.empty()) << c.Name;
    }
    // Number mode reads its entries as the other matrix commands do.
    EXPECT_EQ(RunCommand(RunRankCommand, "1,2.5x", false).Error, "'2.5x' is not a valid floating point value.");
}

// A fraction is typed as the other commands read it: either part may carry a
// sign, an integer may exceed 64 bits, and the value is kept in lowest terms.
TEST(CourseInput, FractionEntriesKeepTheirSignsAndSize) {
    // Each entry is a matrix of order 1, so its determinant is the entry as it was read. In "3/-6"
    // the sign moves to the numerator and the fraction reduces to -1/2; "$10/4" is hexadecimal 16
    // over 4, hence 4.
    const struct {
        const char* Entry;
        const char* Last;
    } cases[] = {
        {"3/-6", "Det = (-1/2) = -1/2"},
        {"-03/-09", "Det = 1/3 = 1/3"},
        {"123456789012345678901234567890/-10",
         "Det = (-12345678901234567890123456789) = -12345678901234567890123456789"},
        {"$10/4", "Det = 4 = 4"},
    };
    for (const auto& c : cases) {
        const auto run = RunCommand(RunDeterminantAnyOrderCommand, c.Entry, true);
        EXPECT_EQ(run.Error, "") << c.Entry;
        ASSERT_FALSE(run.Lines.empty()) << c.Entry;
        EXPECT_EQ(run.Lines.back(), c.Last) << c.Entry;
    }
}

// Integers are read and written 19 digits at a time: the pieces' edges, a
// piece of zeros inside, and values past 2^64 and 2^128, both signs.
TEST(CourseInput, LongIntegersReadAndWrittenPieceByPiece) {
    // Nineteen nines fill one piece exactly, and the next value needs a second. In
    // -10000000000000000001 the lower piece is just 1 and has to be written with its leading
    // zeros.
    const char* texts[] = {
        "0",
        "7",
        "-1",
        "9999999999999999999",
        "10000000000000000000",
        "-10000000000000000001",
        "18446744073709551616",
        "100000000000000000000000000000",
        "-123456789012345678901234567890",
    };
    for (const char* text : texts) {
        std::string written;
        AppendRational(written, RationalEntry(text));
        EXPECT_EQ(written, text);
    }
    // Beyond what an entry may hold: a product, with a whole piece of zeros between two others.
    const ExactRational big = RationalEntry("100000000000000000000000000001") * RationalEntry("-100000000000000000000");
    std::string written;
    // The digits of the product add up to 2, so 3 does not divide it and the denominator must
    // survive in the output.
    AppendRational(written, big / RationalEntry("3"));
    EXPECT_EQ(written, "-10000000000000000000000000000100000000000000000000/3");
    const ExactRational twoTo64 = RationalEntry("18446744073709551616");
    // The string still holds the previous result, which would otherwise stand in front of the next
    // one.
    written.clear();
    // The value is 2^128 + 1, just past a power of two that needs 129 bits.
    AppendRational(written, twoTo64 * twoTo64 + 1);
    EXPECT_EQ(written, "340282366920938463463374607431768211457");
}

TEST(CourseInput, AnEmptyEntryPrintsNothing) {
    // Nothing typed, spaces alone and line breaks alone all count as an empty entry, which is
    // neither refused nor answered.
    for (void (*command)() : {RunInverseCommand, RunDeterminantAnyOrderCommand, RunRankCommand, RunInvestigationCommand,
                              RunMatrixMethodCommand})
        for (const char* entry : {"", "   ", "\r\n\r\n"}) {
            const auto run = RunCommand(command, entry, true);
            EXPECT_EQ(run.Error, "");
            EXPECT_TRUE(run.Lines.empty());
        }
}

// Beyond the working size fraction mode stops and proposes number mode, in
// well under a second; number mode computes the same task.
TEST(CourseInput, FractionModeStopsWhereItsNumbersOutgrowTheWorkingSize) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    for (int r = 0; r < 29; ++r) {
        if (r > 0) text += "\r\n";
        for (int c = 0; c < 29; ++c) {
            if (c > 0) text += ',';
            // A leading 1 gives every entry exactly 20 digits, so the size of the numbers does not
            // depend on the digits drawn.
            text += '1';
            for (int d = 0; d < 19; ++d)
                text += static_cast<char>('0' + digit(random));
        }
    }
    const auto exact = RunCommand(RunInverseCommand, text, true);
    EXPECT_EQ(exact.Error, "Числа в ходе решения длиннее 60 цифр: решите эту задачу в режиме «Числа».");
    EXPECT_EQ(RunCommand(RunRankCommand, text, false).Lines.back(), "Ранг = 29");
}

} // namespace
} // namespace tavrix
