// The matrix algebra commands against references computed here by other
// methods: random integer and fraction matrices of every allowed size, exact
// in fraction mode and to 1E-9 in number mode; equations built from a known X.
#include <algorithm>
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "algebra/AlgebraCommands.h"

namespace tavrix {
namespace {

// A number as the result field writes it, read whatever the C library's locale:
// the tests also run where its decimal separator is the comma.
double PrintedNumber(std::string text) {
    // Both separators become a point, which the classic locale set below expects; without it the
    // stream would take the global locale's separator.
    std::replace(text.begin(), text.end(), ',', '.');
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    // A text that does not start with a number leaves 0 here, which then fails the comparison
    // unless the expected value is itself near 0.
    double value = 0;
    in >> value;
    return value;
}

using boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;
using Matrix = std::vector<std::vector<Rational>>;
using test::RunCommand;

// The fixed seed repeats the same draws on a given library. The tests share this one generator, so
// running a part of them, reordering them or adding a draw changes the matrices of those that
// follow.
std::mt19937 Random(20240522);

// Integers from -9 to 9, or with `fractions` also p/q with q from 1 to 4 (number
// mode reads no fractions in a matrix, so its tests take integers alone).
Matrix RandomMatrix(int rows, int columns, bool fractions) {
    std::uniform_int_distribution<int> digit(-9, 9), den(1, 4);
    Matrix m(static_cast<std::size_t>(rows), std::vector<Rational>(static_cast<std::size_t>(columns)));
    // Rational reduces what it is given: a drawn 2/4 is held as 1/2 and 3/1 as the whole number 3,
    // so a fraction matrix also holds integers.
    for (auto& row : m)
        for (auto& v : row)
            v = fractions ? Rational(digit(Random), den(Random)) : Rational(digit(Random));
    return m;
}

// Serves both as the input of a command and as the exact text expected back, so it must match the
// result field's spelling: lowest terms, the minus on the numerator and no denominator of 1, as in
// "-1/2" and "3".
std::string Text(const Rational& v) {
    std::string s = numerator(v).str();
    if (denominator(v) != 1) s += "/" + denominator(v).str();
    return s;
}

// Entries are parted by commas without a space and each row ends with CR LF, as in
// "1,2\r\n3,4\r\n".
std::string Rows(const Matrix& m) {
    std::string s;
    for (const auto& row : m) {
        for (std::size_t c = 0; c < row.size(); ++c)
            s += (c ? "," : "") + Text(row[c]);
        s += "\r\n";
    }
    return s;
}

// The empty line after the rows closes the definition, so further definitions or the task can be
// appended directly.
std::string Define(char name, const Matrix& m) {
    return std::string(1, name) + "=\r\n" + Rows(m) + "\r\n";
}

// Needs a non-empty `b` with as many rows as `a` has columns; the sizes are not checked. The
// entries of `p` start at 0, so the sums can build up in place.
Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix p(a.size(), std::vector<Rational>(b[0].size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b[0].size(); ++j)
            for (std::size_t k = 0; k < b.size(); ++k)
                p[i][j] += a[i][k] * b[k][j];
    return p;
}

// The determinant by Laplace expansion along the first row (orders up to 7 here).
Rational Laplace(const Matrix& m) {
    const std::size_t n = m.size();
    if (n == 1) return m[0][0];
    Rational sum = 0;
    for (std::size_t j = 0; j < n; ++j) {
        // A zero entry adds nothing, and skipping it saves the whole recursion into its minor.
        if (m[0][j] == 0) continue;
        Matrix minor;
        for (std::size_t r = 1; r < n; ++r) {
            minor.emplace_back();
            for (std::size_t c = 0; c < n; ++c)
                if (c != j) minor.back().push_back(m[r][c]);
        }
        // Signs alternate from plus at column 0: for the rows 1,2 and 3,4 the sum is 1*4 - 2*3 =
        // -2. The work grows with the factorial of the order, which is why the callers keep it
        // small.
        sum += (j % 2 ? -1 : 1) * m[0][j] * Laplace(minor);
    }
    return sum;
}

// The inverse by the adjugate, the reference for the Gauss–Jordan inverse.
Matrix AdjugateInverse(const Matrix& m) {
    const std::size_t n = m.size();
    // The determinant must not be 0, since every entry is divided by it; the tests pass matrices
    // from Invertible.
    const Rational det = Laplace(m);
    Matrix inverse(n, std::vector<Rational>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            // At order 1 the minor would be an empty matrix, for which Laplace returns 0 rather
            // than the 1 needed here.
            if (n == 1) {
                inverse[0][0] = 1 / det;
                continue;
            }
            Matrix minor;
            for (std::size_t r = 0; r < n; ++r) {
                if (r == i) continue;
                minor.emplace_back();
                for (std::size_t c = 0; c < n; ++c)
                    if (c != j) minor.back().push_back(m[r][c]);
            }
            // The indices are swapped because the adjugate is the transposed matrix of cofactors.
            // For the rows 1,2 and 3,4, i = 0 and j = 1 leave the minor 3, so the entry in row 1,
            // column 0 (from 0) is -3 / -2 = 3/2.
            inverse[j][i] = ((i + j) % 2 ? -1 : 1) * Laplace(minor) / det;
        }
    return inverse;
}

// Reads back what Text writes, whole or p/q, with no rounding. It takes no decimal separator, so
// it suits results of fraction mode only.
Rational Parse(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) return Rational(cpp_int(text));
    return Rational(cpp_int(text.substr(0, slash)), cpp_int(text.substr(slash + 1)));
}

// The block after the line `heading`, up to the empty line, as its entries' texts.
std::vector<std::vector<std::string>> BlockAfter(const std::vector<std::string>& lines, const std::string& heading) {
    std::vector<std::vector<std::string>> block;
    std::size_t i = 0;
    // The heading must match a whole line, and the first match counts. When there is none, `i`
    // runs past the end and the block comes back empty, which the callers' checks then report.
    while (i < lines.size() && lines[i] != heading)
        ++i;
    for (++i; i < lines.size() && !lines[i].empty(); ++i) {
        auto& row = block.emplace_back();
        std::string line = lines[i];
        // The separator follows every entry, the last one too: "4 , 3 , " is cut into "4" and "3",
        // and whatever stands after the final separator is not taken.
        for (std::size_t at; (at = line.find(" , ")) != std::string::npos; line.erase(0, at + 3))
            row.push_back(line.substr(0, at));
    }
    return block;
}

// The run's answer equals the reference exactly (fractions) or to 1E-9 (numbers).
void ExpectBlock(const test::Outcome& run, const std::string& heading, const Matrix& expected, bool fractions,
                 const std::string& what) {
    // A failed ASSERT leaves this helper alone and the calling test goes on to its next case, so
    // `what` has to name the case. The size checks below also keep the indexing of `block` within
    // range.
    ASSERT_EQ(run.Error, "") << what;
    const auto block = BlockAfter(run.Lines, heading);
    ASSERT_EQ(block.size(), expected.size()) << what;
    for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(block[r].size(), expected[r].size()) << what;
        for (std::size_t c = 0; c < expected[r].size(); ++c) {
            if (fractions) {
                EXPECT_EQ(block[r][c], Text(expected[r][c])) << what << " at " << r + 1 << "," << c + 1;
            } else {
                // The tolerance is absolute up to a magnitude of 1 and relative above it: for an
                // expected 5000 it is 5E-6.
                const double want = expected[r][c].convert_to<double>();
                EXPECT_NEAR(PrintedNumber(block[r][c]), want, 1E-9 * std::max(1.0, std::fabs(want)))
                    << what << " at " << r + 1 << "," << c + 1;
            }
        }
    }
}

Matrix Unit(std::size_t n) {
    Matrix e(n, std::vector<Rational>(n));
    for (std::size_t i = 0; i < n; ++i)
        e[i][i] = 1;
    return e;
}

// A random matrix that has an inverse.
Matrix Invertible(int n, bool fractions) {
    // Draws again until the determinant is not 0, so the number of values taken from Random
    // varies. The tests ask for orders up to 7.
    for (;;) {
        Matrix m = RandomMatrix(n, n, fractions);
        if (Laplace(m) != 0 || n > 7) return m;
    }
}

TEST(AlgebraProperty, ProductsSumsTransposesOfEverySize) {
    // Both modes run through the orders 1 to 6 one by one, then 13, 20 and 27.
    for (const bool fractions : {true, false})
        for (int n = 1; n <= 29; n += (n < 6 ? 1 : 7)) {
            // The inner size is drawn from 1 to 29. A is n by k and B is k by n, so AB is square
            // of order n and can be combined with C.
            const int k = 1 + static_cast<int>(Random() % 29);
            const Matrix a = RandomMatrix(n, k, fractions), b = RandomMatrix(k, n, fractions),
                         c = RandomMatrix(n, n, fractions);
            const std::string defs = Define('A', a) + Define('B', b) + Define('C', c);
            ExpectBlock(RunCommand(RunMatrixAlgebraCommand, defs + "AB", fractions), "Результат:", Product(a, b),
                        fractions, "AB n=" + std::to_string(n));
            // 2C - 3(BA)^T... as entries: 2c[i][j] - 3 * (ab)[j][i] + 1/2 E
            const Matrix ab = Product(a, b);
            Matrix expected = c;
            // The transpose is taken by reading `ab` with its indices swapped, and 1/2 E reaches
            // only the diagonal.
            for (std::size_t i = 0; i < c.size(); ++i)
                for (std::size_t j = 0; j < c.size(); ++j)
                    expected[i][j] = 2 * c[i][j] - 3 * ab[j][i] + (i == j ? Rational(1, 2) : Rational(0));
            ExpectBlock(RunCommand(RunMatrixAlgebraCommand, defs + "2C-3(AB)^T+1/2E", fractions),
                        "Результат:", expected, fractions, "linear n=" + std::to_string(n));
        }
}

TEST(AlgebraProperty, PowersAndPolynomials) {
    for (const bool fractions : {true, false})
        for (int n = 1; n <= 6; ++n) {
            // The entries are integers in both modes; only the command's arithmetic differs
            // between them.
            const Matrix a = RandomMatrix(n, n, false);
            const Matrix a2 = Product(a, a), a3 = Product(a2, a);
            Matrix expected = a3;
            // The bare 2 of the polynomial stands for 2E, so it is added on the diagonal alone.
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    expected[i][j] = a3[i][j] - 3 * a[i][j] + (i == j ? 2 : 0);
            ExpectBlock(RunCommand(RunMatrixAlgebraCommand, Define('A', a) + "A^3 - 3A + 2E", fractions),
                        "Результат:", expected, fractions, "polynomial n=" + std::to_string(n));
            // The expected result is E for whatever matrix was drawn, as A is not required to have
            // an inverse here.
            ExpectBlock(RunCommand(RunMatrixAlgebraCommand, Define('A', a) + "A^0", fractions),
                        "Результат:", Unit(static_cast<std::size_t>(n)), fractions, "A^0");
        }
}

TEST(AlgebraProperty, InversesAgainstTheAdjugate) {
    for (const bool fractions : {true, false})
        for (int n = 1; n <= 7; ++n)
            for (int trial = 0; trial < 2; ++trial) {
                // Trial 0 takes integers in both modes; trial 1 takes fractions, but only in
                // fraction mode.
                const Matrix a = Invertible(n, trial == 1 && fractions);
                const Matrix inverse = AdjugateInverse(a);
                ExpectBlock(RunCommand(RunMatrixAlgebraCommand, Define('A', a) + "A^-1", fractions),
                            "Результат:", inverse, fractions, "A^-1 n=" + std::to_string(n));
                if (n == 1) {
                    // Order 1 is the one line "A^-1 = 1/a = value".
                    const auto run = RunCommand(RunInverseByComplementsCommand, Rows(a), fractions);
                    const std::string line = run.Lines.back();
                    // The line holds several equals signs, and the value follows the last: from
                    // "A^-1 = 1/4 = 0,25" this takes "0,25", three characters past the start of "
                    // = ".
                    const std::string value = line.substr(line.rfind(" = ") + 3);
                    if (fractions) {
                        EXPECT_EQ(value, Text(inverse[0][0]));
                    } else {
                        // Final values keep 12 significant digits.
                        const double want = inverse[0][0].convert_to<double>();
                        // A purely relative bound works here because the reciprocal of a finite
                        // number is never 0.
                        EXPECT_NEAR(PrintedNumber(value), want, 1E-12 * std::fabs(want));
                    }
                } else if (n <= 4) {
                    // From order 2 to 4 the command by complements must give the same inverse as
                    // the algebra command above, under its own heading.
                    ExpectBlock(RunCommand(RunInverseByComplementsCommand, Rows(a), fractions),
                                "Обратная матрица:", inverse, fractions, "inverse-adj n=" + std::to_string(n));
                }
            }
    // Order 29 of one-digit integers: the inverse substituted back gives E.
    const Matrix a = RandomMatrix(29, 29, false);
    // Fraction mode is on, so the entries come back exact and the product can be compared without
    // a tolerance.
    const auto run = RunCommand(RunMatrixAlgebraCommand, Define('A', a) + "A^-1", true);
    ASSERT_EQ(run.Error, "");
    Matrix inverse;
    for (const auto& row : BlockAfter(run.Lines, "Результат:")) {
        inverse.emplace_back();
        for (const auto& entry : row)
            inverse.back().push_back(Parse(entry));
    }
    // Multiplying back takes the place of the adjugate, whose expansion by minors would never
    // finish at order 29.
    EXPECT_EQ(Product(a, inverse), Unit(29));
}

// The determinant by expansion and det(...) against Laplace along the first
// row in the test; the inverse by complements refuses exactly the singular ones.
TEST(AlgebraProperty, DeterminantsAgainstLaplace) {
    for (const bool fractions : {true, false})
        for (int n = 1; n <= 6; ++n)
            for (int trial = 0; trial < 3; ++trial) {
                // The three trials are integers, fractions (in fraction mode only) and, from order
                // 2, a matrix whose first two rows are equal and whose determinant is therefore 0.
                Matrix a = RandomMatrix(n, n, trial == 1 && fractions);
                if (trial == 2 && n > 1) a[1] = a[0]; // singular, with repeated rows
                const Rational det = Laplace(a);
                const std::string want = Text(det);
                const auto expand = RunCommand(RunDeterminantByExpansionCommand, Rows(a), fractions);
                const auto algebra = RunCommand(RunMatrixAlgebraCommand, Define('A', a) + "det(A)", fractions);
                // Joining the two error texts lets one check require both to be empty.
                ASSERT_EQ(expand.Error + algebra.Error, "");
                const std::string last = expand.Lines.back(), result = algebra.Lines.back();
                // The determinant is what follows the last " = " of the last line, whatever steps
                // come before it.
                const std::string value = last.substr(last.rfind(" = ") + 3);
                const std::string got = result.substr(result.rfind(" = ") + 3);
                if (fractions) {
                    EXPECT_EQ(value, want) << Rows(a);
                    EXPECT_EQ(got, want) << Rows(a);
                } else {
                    const double d = det.convert_to<double>();
                    EXPECT_NEAR(PrintedNumber(value), d, 1E-9 * std::max(1.0, std::fabs(d))) << Rows(a);
                    EXPECT_NEAR(PrintedNumber(got), d, 1E-9 * std::max(1.0, std::fabs(d))) << Rows(a);
                }
                // This also catches matrices that happen to be singular in the other trials, such
                // as a drawn 0 at order 1. Their refusal must be this exact message.
                if (n <= 4 && det == 0) {
                    const auto inverse = RunCommand(RunInverseByComplementsCommand, Rows(a), fractions);
                    EXPECT_EQ(inverse.Error, "Матрица вырождена: обратной матрицы нет.") << Rows(a);
                }
            }
}

TEST(AlgebraProperty, EquationsWithAKnownSolution) {
    for (const bool fractions : {true, false})
        for (int n = 1; n <= 6; ++n) {
            // X need not be square: its second size is drawn from 1 to 4, so a mix-up of rows and
            // columns in the solution shows up.
            const int m = 1 + static_cast<int>(Random() % 4);
            const Matrix a = Invertible(n, false), b = Invertible(m, fractions);
            // The shapes follow the equations: x1 and x3 are n by m to stand to the right of A, x2
            // is m by n to stand to its left.
            const Matrix x1 = RandomMatrix(n, m, fractions), x2 = RandomMatrix(m, n, fractions),
                         x3 = RandomMatrix(n, m, false);
            // The right side is computed from the chosen X, and A has an inverse, so that X is the
            // one solution and can be compared entry by entry.
            ExpectBlock(
                RunCommand(RunMatrixAlgebraCommand, Define('A', a) + Define('B', Product(a, x1)) + "AX=B", fractions),
                "X =", x1, fractions, "AX=B");
            ExpectBlock(
                RunCommand(RunMatrixAlgebraCommand, Define('A', a) + Define('B', Product(x2, a)) + "XA=B", fractions),
                "X =", x2, fractions, "XA=B");
            // Here both A and B must have an inverse for X to be determined; C is the product
            // A*X*B with the known X.
            ExpectBlock(RunCommand(RunMatrixAlgebraCommand,
                                   Define('A', a) + Define('B', b) + Define('C', Product(Product(a, x3), b)) + "AXB=C",
                                   fractions),
                        "X =", x3, fractions, "AXB=C");
        }
}

// The task as a control work writes it: each form against the plain form it
// stands for, and the entries that used to give a wrong answer with no error.
TEST(MatrixTask, FormsAndRefusals) {
    // B2 swaps the columns of what stands to its left, so A times B2 ends with the row 4, 3. The
    // determinants are |A| = 1*4 - 2*3 = -2 and |B2| = -1, hence 2|A|+1 = -3 and |B2|*|A| = 2.
    const std::string defs = "A=\r\n1,2\r\n3,4\r\nB2=\r\n0,1\r\n1,0\r\n";
    // The Cyrillic letter before B2 is a literal of its own because a hex escape takes in every
    // hex digit after it, and "B2" would be read as part of "\x90".
    const struct {
        const char* Task;
        const char* Last; // the last line of the result field, or the error box's text
    } rows[] = {
        {"det A", "Результат = -2"},
        {"|A|", "Результат = -2"},
        {"2|A|+1", "Результат = -3"},
        {"|B2|*|A|", "Результат = 2"},
        {"detA^T", "Результат = -2"},
        {"A·B2", "4 , 3 , "},
        {"A×B2", "4 , 3 , "},
        {"\xD0\x90"
         "B2",
         "4 , 3 , "},                 // Cyrillic А
        {"B2A-\xD0\x95", "1 , 1 , "}, // Cyrillic Е
        {"10^-10", "Ошибка в выражении: после «10^» нужны T, -1 или целое число от 0 до 99."},
        {"1/2.5A", "Ошибка в выражении: после «1/2» число без знака действия."},
        {"A^1.5", "Ошибка в выражении: после «A^» нужны T, -1 или целое число от 0 до 99."},
        {"A^-12", "Ошибка в выражении: после «A^» нужны T, -1 или целое число от 0 до 99."},
        {"A^2/3", "Ошибка в выражении: после «A^» нужны T, -1 или целое число от 0 до 99."},
        {"A^T2", "Ошибка в выражении: после «A^T» число без знака действия."},
        {"A^(-1)2", "Ошибка в выражении: после «A^(-1)» число без знака действия."},
        {"2.5.5A", "Ошибка в выражении: после «2.5» число без знака действия."},
        {"A^-1*2", "3 , -1 , "},
        {"|A", "Ошибка в выражении: не хватает закрывающей черты «|» после «|A»."},
        {"A1", "Матрица A1 не задана."},
        {"AX=B2X",
         "Ошибка в уравнении: ожидается AX=B, XA=B или AXB=C, где A и B — имена матриц, C — выражение без X."},
        {"X+A=B2",
         "Ошибка в уравнении: ожидается AX=B, XA=B или AXB=C, где A и B — имена матриц, C — выражение без X."},
    };
    for (const auto& row : rows) {
        const auto run = RunCommand(RunMatrixAlgebraCommand, defs + row.Task, true);
        // An error text wins; otherwise the loop walks back from the end to the last line that is
        // not empty, passing over the empty line that closes a block.
        std::string last = run.Error;
        for (auto line = run.Lines.rbegin(); line != run.Lines.rend() && last.empty(); ++line)
            last = *line;
        EXPECT_EQ(last, row.Last) << row.Task;
        if (!run.Error.empty()) {
            // A refused entry must leave the result field without any output, not with a part of
            // the solution.
            EXPECT_TRUE(run.Lines.empty()) << row.Task;
        }
    }
}

// Tasks one a line are worked in turn, each under its heading, after every one
// of them is read and checked: a refusal in the last appends nothing.
TEST(MatrixTask, SeveralTasks) {
    const std::string defs = "A=\r\n1,2\r\n3,4\r\n";
    const auto run = RunCommand(RunMatrixAlgebraCommand, defs + "det(A)\r\n2A\r\nA^T", true);
    ASSERT_EQ(run.Error, "");
    std::vector<std::string> headings;
    // Collects the headings in the order they appear, so the comparison checks both that each task
    // is there once and that they are worked in the order given.
    for (const std::string& line : run.Lines)
        if (line == "det(A)" || line == "2A" || line == "A^T") headings.push_back(line);
    EXPECT_EQ(headings, (std::vector<std::string>{"det(A)", "2A", "A^T"}));
    // The last block is A^T with the rows 1,3 and 2,4. Its final row is the last line but one, as
    // an empty line follows it.
    EXPECT_EQ(run.Lines[run.Lines.size() - 2], "2 , 4 , ");

    // The first task is valid by itself, so empty output here shows that the second was checked
    // before the first was written.
    const auto refused = RunCommand(RunMatrixAlgebraCommand, defs + "det(A)\r\nA+B", true);
    EXPECT_EQ(refused.Error, "Матрица B не задана.");
    EXPECT_TRUE(refused.Lines.empty());

    // The limit of written products holds for the whole entry, not for each task alone.
    std::string large = "A=\r\n";
    // Builds a matrix of order 29 filled with ones, the largest order these tests use.
    for (int r = 0; r < 29; ++r) {
        for (int c = 0; c < 29; ++c)
            large += c == 0 ? "1" : ",1";
        large += "\r\n";
    }
    const auto one = RunCommand(RunMatrixAlgebraCommand, large + "A^10", true);
    EXPECT_EQ(one.Error, "");
    // The same task passes alone and is refused when written twice, so the limit must add up over
    // the tasks.
    const auto many = RunCommand(RunMatrixAlgebraCommand, large + "A^10\r\nA^10", true);
    // Finding the text at position 0 means the message starts with it; the rest of the wording is
    // left open.
    EXPECT_EQ(many.Error.rfind("Слишком длинное решение", 0), 0u);
}

} // namespace
} // namespace tavrix
