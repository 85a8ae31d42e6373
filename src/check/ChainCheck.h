// Checking a student's chain of matrices: what each step, the last matrix and
// the answer were found to be, in either mode, as values before anything is written.
#pragma once

#include <string>
#include <vector>

#include "check/ChainText.h"
#include "exact/ExactRational.h"

namespace tavrix {

// A number of a verdict as the mode holds it: an exact rational in fraction
// mode; in number mode the value, written with the student's decimals when
// Decimals > 0, else with Digits significant digits.
struct CheckNumber {
    bool Exact = true;
    ExactRational Rational;
    double Value = 0;
    int Decimals = 0;
    int Digits = 15;
};

// a·(row P) + b·(row Q) of the matrix before a step; Q is 0 when the operation has one row.
struct RowOperation {
    int P = 0;
    CheckNumber A;
    int Q = 0;
    CheckNumber B;
};

// An entry of a row that the operation gives otherwise.
struct EntrySlip {
    int Column = 0;
    CheckNumber Expected;
    std::string Written;
    // The written entry is the expected one with the other sign.
    bool Sign = false;
};

enum class SlipKind {
    // No operation agrees with the row in half its entries.
    Unexplained,
    // The row before it with its entries moved between Columns.
    Permuted,
    // The row before it but for Entries.
    Unchanged,
    // Operation but for Entries.
    Combination,
};

struct RowSlip {
    int Row = 0;
    SlipKind Kind = SlipKind::Unexplained;
    std::vector<int> Columns;
    RowOperation Operation;
    std::vector<EntrySlip> Entries;
};

struct StepVerdict {
    // Rows that are no combination a·(row p) + b·(row q), a ≠ 0, of the matrix before.
    std::vector<RowSlip> Rows;
    // Rows that are such a combination only with factors unlike the step's other
    // rows, while a plain elimination misses them in one entry.
    std::vector<RowSlip> Doubts;
    // Set only when the rank fell.
    int RankBefore = 0;
    int RankAfter = 0;
    // When the rank fell: the row whose change lost it (Row 0 when none alone
    // did), with its one wrong entry where a simple operation shows one.
    RowSlip Lost;

    bool RankFell() const { return RankAfter < RankBefore; }
    bool Wrong() const { return !Rows.empty() || RankFell(); }
    bool Doubtful() const { return !Doubts.empty(); }
};

struct EchelonVerdict {
    bool Echelon = false;
    bool Reduced = false;
    // When not echelon: the row that breaks the form, and the non-zero row above
    // it whose leading entry is not to its left (0 when a zero row is above it).
    int Row = 0;
    int Above = 0;
    // A row 0 … 0 | b with b ≠ 0 (0 when none): the system of the last matrix has no solution.
    int Contradiction = 0;
    CheckNumber RightSide;
};

enum class SystemKind { Unique, Infinite, None };

enum class AnswerForm { Absent, Values, General, Inconsistent, Unread };

// X[Unknown] with its coefficient in a side of an equation.
struct AnswerTerm {
    int Unknown = 0;
    CheckNumber Coefficient;
};

struct AnswerVerdict {
    AnswerForm Form = AnswerForm::Absent;
    // Unread: why the answer could not be read.
    std::string Problem;
    bool Right = false;
    // The first equation the answer fails, its left side after substitution (a
    // constant and the free unknowns' terms) and its right side; 0 when every
    // equation holds.
    int Equation = 0;
    CheckNumber LeftConstant;
    std::vector<AnswerTerm> LeftTerms;
    CheckNumber RightSide;
    // The free unknowns of a general solution, and as many as the ranks give.
    int Free = 0;
    int FreeExpected = 0;
    int Rank = 0;
    int AugmentedRank = 0;
    SystemKind Kind = SystemKind::Unique;
};

struct ChainVerdict {
    std::vector<StepVerdict> Steps;
    EchelonVerdict Last;
    AnswerVerdict Answer;
};

// Fraction mode: every entry an exact rational.
ChainVerdict CheckExactChain(const TypedChain& chain);
// Number mode: a value written with d ≥ 1 decimals counts as right within half
// a unit of its last digit, one written without decimals must be exact.
ChainVerdict CheckNumberChain(const TypedChain& chain);

// The answer's verdict, filled in from the answer read from chain.AnswerLines;
// an answer that cannot be read is AnswerForm::Unread with the reason.
void CheckExactAnswer(const TypedChain& chain, AnswerVerdict& verdict);
void CheckNumberAnswer(const TypedChain& chain, AnswerVerdict& verdict);

// The row echelon form by the entries' zeros and ones alone.
template <typename IsZero, typename IsOne>
EchelonVerdict FindEchelon(int rows, int columns, IsZero&& isZero, IsOne&& isOne) {
    EchelonVerdict verdict;
    std::vector<int> leads(static_cast<std::size_t>(rows) + 1, 0);
    int previous = 0, previousRow = 0;
    bool zeroAbove = false;
    for (int r = 1; r <= rows; ++r) {
        int lead = 0;
        for (int c = 1; c <= columns && lead == 0; ++c)
            if (!isZero(r, c)) lead = c;
        leads[static_cast<std::size_t>(r)] = lead;
        if (lead == columns && columns >= 2 && verdict.Contradiction == 0) verdict.Contradiction = r;
        if (lead == 0) {
            zeroAbove = true;
            continue;
        }
        if (verdict.Row != 0) continue;
        if (zeroAbove || lead <= previous) {
            verdict.Row = r;
            verdict.Above = zeroAbove ? 0 : previousRow;
            continue;
        }
        previous = lead;
        previousRow = r;
    }
    if (verdict.Row != 0) return verdict;
    verdict.Echelon = true;
    verdict.Reduced = true;
    for (int r = 1; r <= rows && verdict.Reduced; ++r) {
        const int lead = leads[static_cast<std::size_t>(r)];
        if (lead == 0) continue;
        if (!isOne(r, lead)) verdict.Reduced = false;
        for (int other = 1; other <= rows && verdict.Reduced; ++other)
            if (other != r && !isZero(other, lead)) verdict.Reduced = false;
    }
    return verdict;
}

} // namespace tavrix
