// The check command against chains made here by random valid row operations:
// every step of such a chain is right, and one slip put into a random step is
// found in that step first, with its row and the entry's right value.
#include <gtest/gtest.h>
#include <iomanip>
#include <locale>
#include <sstream>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "check/ChainCheck.h"
#include "check/ChainText.h"
#include "check/CheckCommand.h"

namespace tavrix {
namespace {

using Rational = boost::multiprecision::cpp_rational;
using Matrix = std::vector<std::vector<Rational>>;

std::string Text(const Rational& v) {
    std::string s = numerator(v).str();
    if (denominator(v) != 1) s += "/" + denominator(v).str();
    return s;
}

// Two decimals, as a student rounds by hand, with the point whatever the C
// library's locale (the tests also run where it writes the comma).
std::string Rounded(const Rational& v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2) << static_cast<double>(v);
    const std::string s = out.str();
    return s == "-0.00" ? "0.00" : s;
}

std::string ChainText(const std::vector<Matrix>& chain, bool rounded) {
    std::string text;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        if (k > 0) text += k % 2 == 0 ? "\r\n\r\n" : "\r\n~\r\n";
        for (std::size_t r = 0; r < chain[k].size(); ++r) {
            if (r > 0) text += "\r\n";
            for (std::size_t c = 0; c < chain[k][r].size(); ++c) {
                if (c > 0) text += ',';
                text += rounded ? Rounded(chain[k][r][c]) : Text(chain[k][r][c]);
            }
        }
    }
    return text;
}

class ChainMaker {
public:
    explicit ChainMaker(unsigned seed) : random_(seed) {}

    // The same numbers from every standard library (its distributions are its own), so that
    // every target checks the same chains.
    int Between(int low, int high) {
        return low + static_cast<int>(random_() % static_cast<std::uint32_t>(high - low + 1));
    }

    // A task of full row rank: a unit lower triangular matrix times random integers
    // with leading ones, so that every step keeps the rank.
    Matrix Task(int rows, int columns) {
        Matrix a(static_cast<std::size_t>(rows), std::vector<Rational>(static_cast<std::size_t>(columns)));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                a[r][c] = c == r ? Rational(Between(1, 3)) : c < r ? Rational(0) : Rational(Between(-4, 4));
        for (int r = rows - 1; r > 0; --r)
            for (int q = 0; q < r; ++q) {
                const int f = Between(-2, 2);
                for (int c = 0; c < columns; ++c)
                    a[r][c] += f * a[q][c];
            }
        return a;
    }

    // One step of one to three valid row operations on rows no other operation
    // of the step touches, as a student writes several at once.
    Matrix Step(Matrix a) {
        const int rows = static_cast<int>(a.size());
        std::vector<bool> used(static_cast<std::size_t>(rows), false);
        for (int count = Between(1, 3); count > 0; --count) {
            const int p = Between(0, rows - 1);
            const int q = Between(0, rows - 1);
            if (used[p] || used[q]) continue;
            used[p] = used[q] = true;
            const int kind = p == q ? 1 : Between(0, 3);
            if (kind == 0) {
                std::swap(a[p], a[q]);
            } else if (kind == 1) {
                const Rational f(Between(1, 4) * (Between(0, 1) == 0 ? 1 : -1), Between(1, 2));
                for (auto& v : a[p])
                    v *= f;
            } else if (kind == 2) {
                const Rational f(Between(-3, 3), Between(1, 2));
                for (std::size_t c = 0; c < a[p].size(); ++c)
                    a[p][c] += f * a[q][c];
            } else { // «2·стр.2 − 3·стр.1»
                for (std::size_t c = 0; c < a[p].size(); ++c)
                    a[p][c] = 2 * a[p][c] - 3 * a[q][c];
            }
        }
        return a;
    }

    // With `rounded`, each matrix is rounded to two decimals before the next
    // step is made from it, as a student computes from what was written.
    std::vector<Matrix> Chain(int rows, int columns, int steps, bool rounded) {
        std::vector<Matrix> chain{Task(rows, columns)};
        for (int k = 0; k < steps; ++k)
            chain.push_back(Next(chain.back(), rounded));
        return chain;
    }

    Matrix Next(const Matrix& a, bool rounded) {
        Matrix next = Step(a);
        if (rounded)
            for (auto& row : next)
                for (auto& v : row)
                    v = Rational(static_cast<long long>(std::llround(static_cast<double>(v * 100))), 100);
        return next;
    }

private:
    std::mt19937 random_;
};

// The check as the command runs it, on the entry without its spaces.
ChainVerdict Check(std::string text, bool exact) {
    std::erase(text, ' ');
    const auto chain = SplitChain(text);
    EXPECT_TRUE(chain.has_value());
    ChainVerdict verdict = exact ? CheckExactChain(*chain) : CheckNumberChain(*chain);
    if (!chain->AnswerLines.empty()) {
        if (exact)
            CheckExactAnswer(*chain, verdict.Answer);
        else
            CheckNumberAnswer(*chain, verdict.Answer);
    }
    return verdict;
}

int FirstWrongStep(const ChainVerdict& verdict) {
    for (std::size_t k = 0; k < verdict.Steps.size(); ++k)
        if (verdict.Steps[k].Wrong()) return static_cast<int>(k) + 1;
    return 0;
}

TEST(Check, ChainsOfValidRowOperationsAreRightInBothModes) {
    ChainMaker maker(2024);
    for (int run = 0; run < 60; ++run) {
        const int rows = maker.Between(1, 6);
        const int columns = rows + maker.Between(0, 2), steps = maker.Between(1, 6);
        for (const bool rounded : {false, true}) {
            const std::string text = ChainText(maker.Chain(rows, columns, steps, rounded), rounded);
            const ChainVerdict verdict = Check(text, !rounded);
            EXPECT_EQ(FirstWrongStep(verdict), 0) << text;
        }
    }
}

enum class Slip { Entry, Sign, LostRow };

TEST(Check, OneSlipIsFoundInItsStepWithItsRowAndRightValue) {
    ChainMaker maker(77);
    for (int run = 0; run < 300; ++run) {
        // Two rows span every row of a matrix of two, so a slip needs three rows to show.
        const int rows = maker.Between(3, 6);
        const int columns = rows + maker.Between(1, 2);
        const bool rounded = run % 2 == 1;
        auto chain = maker.Chain(rows, columns, maker.Between(1, 6), rounded);
        const int step = maker.Between(1, static_cast<int>(chain.size()) - 1);
        const int row = maker.Between(0, rows - 1);
        const auto slip = static_cast<Slip>(run / 2 % 3);
        Matrix& m = chain[static_cast<std::size_t>(step)];
        int column = maker.Between(0, columns - 1);
        Rational right = m[row][column];
        if (slip == Slip::Entry) {
            m[row][column] += maker.Between(1, 3);
        } else if (slip == Slip::Sign) {
            // The sign of a non-zero entry.
            column = 0;
            while (m[row][column] == 0)
                ++column;
            right = m[row][column];
            m[row][column] = -m[row][column];
        } else {
            m[row] = m[(row + 1) % rows];
        }
        // The steps after the slip continue from the wrong matrix, as a student's would.
        for (std::size_t k = static_cast<std::size_t>(step) + 1; k < chain.size(); ++k)
            chain[k] = maker.Next(chain[k - 1], rounded);
        {
            const std::string text = ChainText(chain, rounded);
            const ChainVerdict verdict = Check(text, !rounded);
            ASSERT_EQ(FirstWrongStep(verdict), step) << text;
            const StepVerdict& wrong = verdict.Steps[static_cast<std::size_t>(step) - 1];
            if (slip == Slip::LostRow) {
                EXPECT_TRUE(wrong.RankFell()) << text;
                EXPECT_EQ(wrong.RankBefore, rows) << text;
                continue;
            }
            // A slip in a row of two entries may be read as another combination; the row is named all the same.
            ASSERT_FALSE(wrong.Rows.empty()) << text;
            EXPECT_EQ(wrong.Rows.front().Row, row + 1) << text;
            if (columns < 4 || rounded || slip == Slip::Sign) continue;
            ASSERT_EQ(wrong.Rows.front().Entries.size(), 1U) << text;
            EXPECT_EQ(wrong.Rows.front().Entries.front().Column, column + 1) << text;
            EXPECT_EQ(wrong.Rows.front().Entries.front().Expected.Rational, right) << text;
        }
    }
}

TEST(Check, RoundingIsAcceptedAndASlipBeyondItIsNot) {
    // 1/3 written as 0.33 is within half a unit of its last digit; 0.36 fits no factors.
    const char* right = "3,1,2\r\n1,1,1\r\n~\r\n3,1,2\r\n0,0.67,0.33";
    const char* wrong = "3,1,2\r\n1,1,1\r\n~\r\n3,1,2\r\n0,0.67,0.36";
    EXPECT_EQ(FirstWrongStep(Check(right, false)), 0);
    const ChainVerdict verdict = Check(wrong, false);
    ASSERT_EQ(FirstWrongStep(verdict), 1);
    ASSERT_EQ(verdict.Steps[0].Rows.size(), 1U);
    EXPECT_EQ(verdict.Steps[0].Rows[0].Row, 2);
    // Factors that two entries give exactly do not fit every entry: only a search of the region finds the fit.
    EXPECT_EQ(FirstWrongStep(Check("3,3,3,1\r\n~\r\n1.00,1.00,1.00,0.33", false)), 0);
    EXPECT_EQ(FirstWrongStep(Check("7,3,1\r\n~\r\n2.33,1.00,0.33", false)), 0);
    // An integer written must be exact: 1 pins the factor to 1/3, 1.0 leaves it room.
    EXPECT_EQ(FirstWrongStep(Check("3,1\r\n~\r\n1,0.34", false)), 1);
    EXPECT_EQ(FirstWrongStep(Check("3,1\r\n~\r\n1.0,0.34", false)), 0);
}

TEST(Check, AnAnswerIsSubstitutedIntoEveryEquation) {
    const std::string chain = "1,1,3\r\n1,-1,1\r\n~\r\n1,1,3\r\n0,-2,-2\r\n";
    const struct {
        const char* Answer;
        bool Fractions;
        bool Right;
        int Equation;
    } rows[] = {
        {"x1 = 2, x2 = 1", true, true, 0}, {"X[1]= 2\r\nX[2]= 1", true, true, 0}, {"x1=1,x2=2", true, false, 2},
        {"x1=2.5,x2=0.5", true, false, 2}, {"x1=2.00,x2=1.00", false, true, 0},   {"x1=2.01,x2=1", false, false, 1},
    };
    for (const auto& row : rows) {
        const ChainVerdict verdict = Check(chain + row.Answer, row.Fractions);
        ASSERT_EQ(verdict.Answer.Form, AnswerForm::Values) << row.Answer;
        EXPECT_EQ(verdict.Answer.Right, row.Right) << row.Answer;
        EXPECT_EQ(verdict.Answer.Equation, row.Equation) << row.Answer;
    }
}

TEST(Check, GeneralSolutionsAndNoSolutionAreCheckedAgainstTheRanks) {
    // Two equations in four unknowns of rank 2, and one with no solution.
    const std::string infinite = "1,2,0,-1,3\r\n0,0,1,3,1\r\n~\r\n1,2,0,-1,3\r\n0,0,1,3,1\r\n";
    const std::string none = "1,2,1\r\n2,4,3\r\n~\r\n1,2,1\r\n0,0,1\r\n";
    const struct {
        std::string Chain;
        const char* Answer;
        bool Fractions;
        AnswerForm Form;
        bool Right;
        int Equation;
    } rows[] = {
        {infinite, "x1 = 3 - 2x2 + x4, x3 = 1 - 3x4", true, AnswerForm::General, true, 0},
        {infinite, "X[1]= 3 - 2*X[2] + X[4]\r\nX[3]= 1 - 3*X[4]\r\nСвободные неизвестные: X[2], X[4]", false,
         AnswerForm::General, true, 0},
        {infinite, "х1 = 3 - 2х2 + х4; Х[3] = 1 - 3х4", true, AnswerForm::General, true, 0},
        {infinite, "x1 = 3 - 2x2 - x4, x3 = 1 - 3x4", true, AnswerForm::General, false, 1},
        {infinite, "x1 = 3 - 2x2 + x4, x3 = 2 - 3x4", false, AnswerForm::General, false, 2},
        // Every equation holds, but one free unknown is too few.
        {infinite, "x1 = 3 - 2x2, x3 = 1, x4 = 0", true, AnswerForm::General, false, 0},
        {infinite, "x1 = 3, x2 = 0, x3 = 1, x4 = 0", true, AnswerForm::Values, true, 0},
        {infinite, "Система несовместна", true, AnswerForm::Inconsistent, false, 0},
        {none, "Система несовместна", true, AnswerForm::Inconsistent, true, 0},
        {none, "нет решений.", false, AnswerForm::Inconsistent, true, 0},
        {none, "x1 = 1 - 2x2", true, AnswerForm::General, false, 2},
        {infinite, "x1 = 3 - 2x2 + x4, x3 = 1 - 3x4, x2 = 0", true, AnswerForm::Unread, false, 0},
        {infinite, "x1 = 3 - 2y", true, AnswerForm::Unread, false, 0},
        {none, "x1 = 1", true, AnswerForm::Unread, false, 0},
    };
    for (const auto& row : rows) {
        const ChainVerdict verdict = Check(row.Chain + row.Answer, row.Fractions);
        EXPECT_EQ(verdict.Answer.Form, row.Form) << row.Answer;
        EXPECT_EQ(verdict.Answer.Right, row.Right) << row.Answer;
        EXPECT_EQ(verdict.Answer.Equation, row.Equation) << row.Answer;
        EXPECT_EQ(verdict.Last.Contradiction, row.Chain == none ? 2 : 0) << row.Answer;
    }
}

TEST(Check, AWrongRowIsExplainedByTheSimplestOperationThatNearlyGivesIt) {
    const std::string task = "1,2,3,4\r\n2,1,0,1\r\n1,1,1,1\r\n~\r\n";
    const struct {
        std::string Chain;
        SlipKind Kind;
        int Row;
        // The moved columns, or the one wrong entry and its right value.
        std::vector<int> Columns;
        int Column;
        long long Expected;
        bool Sign;
        int Other;
    } rows[] = {
        {task + "1,2,3,4\r\n2,0,1,1\r\n1,1,1,1", SlipKind::Permuted, 2, {2, 3}, 0, 0, false, 0},
        {task + "1,2,3,4\r\n2,1,0,1\r\n1,1,-1,1", SlipKind::Unchanged, 3, {}, 3, 1, true, 0},
        {task + "1,2,3,4\r\n0,-3,-6,-6\r\n1,1,1,1", SlipKind::Combination, 2, {}, 4, -7, false, 1},
        // Three columns: two entries give factors 2 and -5 for any row, but стр.2 - 3·стр.1 misses one entry.
        {"1,2,3\r\n3,4,5\r\n~\r\n1,2,3\r\n1,-2,-4", SlipKind::Combination, 2, {}, 1, 0, false, 1},
    };
    for (const auto& row : rows) {
        const ChainVerdict verdict = Check(row.Chain, true);
        ASSERT_EQ(verdict.Steps.size(), 1U) << row.Chain;
        ASSERT_EQ(verdict.Steps[0].Rows.size(), 1U) << row.Chain;
        const RowSlip& slip = verdict.Steps[0].Rows[0];
        EXPECT_EQ(slip.Kind, row.Kind) << row.Chain;
        EXPECT_EQ(slip.Row, row.Row) << row.Chain;
        EXPECT_EQ(slip.Columns, row.Columns) << row.Chain;
        if (row.Column == 0) continue;
        ASSERT_EQ(slip.Entries.size(), 1U) << row.Chain;
        EXPECT_EQ(slip.Entries[0].Column, row.Column) << row.Chain;
        EXPECT_EQ(slip.Entries[0].Expected.Rational, Rational(row.Expected)) << row.Chain;
        EXPECT_EQ(slip.Entries[0].Sign, row.Sign) << row.Chain;
        EXPECT_EQ(slip.Operation.Q, row.Other) << row.Chain;
    }
}

TEST(Check, TwoColumnsAndALostRankAreNotPassedInSilence) {
    // In two columns every row is a combination: стр.2 - 3·стр.1 gives 0, -2, so -3 is doubted, not «верно».
    for (const bool exact : {true, false}) {
        const ChainVerdict verdict = Check("1,2\r\n3,4\r\n~\r\n1,2\r\n0,-3", exact);
        const StepVerdict& step = verdict.Steps[0];
        EXPECT_FALSE(step.Wrong());
        ASSERT_EQ(step.Doubts.size(), 1U) << exact;
        EXPECT_EQ(step.Doubts[0].Row, 2);
        ASSERT_EQ(step.Doubts[0].Entries.size(), 1U);
        EXPECT_EQ(step.Doubts[0].Entries[0].Column, 2);
        EXPECT_EQ(step.Doubts[0].Operation.Q, 1);
    }
    // A right step in two columns stays right.
    EXPECT_FALSE(Check("1,2\r\n3,4\r\n~\r\n1,2\r\n0,-2", true).Steps[0].Doubtful());
    // Row 3 made (0,3,2) from (0,1,1): the rank falls, and row 3 is named with one entry that explains it.
    const ChainVerdict lost = Check("1,0,0\r\n0,3,2\r\n0,1,1\r\n~\r\n1,0,0\r\n0,3,2\r\n0,3,2", true);
    ASSERT_TRUE(lost.Steps[0].RankFell());
    EXPECT_EQ(lost.Steps[0].Lost.Row, 3);
    EXPECT_EQ(lost.Steps[0].Lost.Entries.size(), 1U);
}

TEST(Check, BadEntriesAreRefusedWithTheirMessages) {
    const struct {
        std::string Entry;
        const char* Message;
    } rows[] = {
        {"1,2\r\n3,4", "Нужно не меньше двух матриц: задание и хотя бы один шаг решения."},
        {"1,2\r\n3,4\r\n\r\n1,2\r\n3,4\r\n5,6", "В матрице шага 1 3 строки, а в задании 2."},
        {"1,2\r\n3,4\r\n~\r\n1,2,3\r\n3,4,5", "В матрице шага 1 3 столбца, а в задании 2."},
        {"1,2\r\n3,4\r\n~\r\n1,2\r\n3", "В строке 2 1 элемент, а в первой 2."},
        {"x1=1,x2=2", "Нет ни одной матрицы: напишите задание и шаги решения, а ответ — после последней матрицы."},
        {"1,2\r\n~\r\n1,2\r\nx1=1\r\n1,2", "Ответ пишут после последней матрицы."},
        {"1\r\n~\r\n0.1234567890123456789012345678901", "Слишком длинное число: не более 30 цифр."},
    };
    for (const auto& row : rows) {
        const test::Outcome run = test::RunCommand(RunCheckCommand, row.Entry, true);
        EXPECT_EQ(run.Error, row.Message) << row.Entry;
        EXPECT_TRUE(run.Lines.empty()) << row.Entry;
    }
    std::string many;
    for (int k = 0; k <= MaxChainMatrices; ++k)
        many += "1\r\n\r\n";
    EXPECT_EQ(test::RunCommand(RunCheckCommand, many, true).Error, "Не более 60 матриц.");
}

} // namespace
} // namespace tavrix
