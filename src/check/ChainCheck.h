// Checking a student's chain of matrices: what each step, the last matrix and
// the answer were found to be, in either mode, before anything is written.
#pragma once

#include <string>
#include <vector>

#include "check/ChainText.h"

namespace tavrix {

// An entry of a wrong row that the likeliest combination gives otherwise.
struct EntrySlip {
    int Column = 0;
    std::string Expected;
    std::string Written;
};

// A row of a step that is no combination a·(row p) + b·(row q), a ≠ 0, of the
// matrix before it.
struct RowSlip {
    int Row = 0;
    // The combination that agrees with the row in the most entries, as a row
    // note writes it ("стр.3 +стр.1 x-2"); empty when none agrees in half of them.
    std::string Operation;
    std::vector<EntrySlip> Entries;
};

struct StepVerdict {
    std::vector<RowSlip> Rows;
    // Set only when the rank fell.
    int RankBefore = 0;
    int RankAfter = 0;

    bool RankFell() const { return RankAfter < RankBefore; }
    bool Wrong() const { return !Rows.empty() || RankFell(); }
};

struct EchelonVerdict {
    bool Echelon = false;
    bool Reduced = false;
    // When not echelon: the row that breaks the form, and the non-zero row above
    // it whose leading entry is not to its left (0 when a zero row is above it).
    int Row = 0;
    int Above = 0;
};

enum class SystemKind { Unique, Infinite, None };

struct AnswerVerdict {
    bool Given = false;
    bool Right = false;
    // The first equation the answer fails, with its two sides.
    int Equation = 0;
    std::string LeftSide;
    std::string RightSide;
    SystemKind Kind = SystemKind::Unique;
};

struct ChainVerdict {
    std::vector<StepVerdict> Steps;
    EchelonVerdict Last;
    AnswerVerdict Answer;
};

// Fraction mode: every entry an exact rational, decimals read as exact decimal fractions.
ChainVerdict CheckExactChain(const TypedChain& chain);
// Number mode: a value written with d ≥ 1 decimals counts as right within half
// a unit of its last digit, one written without decimals must be exact.
ChainVerdict CheckNumberChain(const TypedChain& chain);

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
        if (lead == 0) {
            zeroAbove = true;
            continue;
        }
        if (zeroAbove || lead <= previous) {
            verdict.Row = r;
            verdict.Above = zeroAbove ? 0 : previousRow;
            return verdict;
        }
        previous = lead;
        previousRow = r;
    }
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

// The operation text of a note: "стр.p", "стр.p x2", then " +стр.q" or " +стр.q x-3".
std::string OperationText(int p, const std::string& a, int q, const std::string& b);

} // namespace tavrix
