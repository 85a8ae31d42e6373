// The row-reduction engine of the course commands: Gauss–Jordan and elimination
// below the diagonal on a working matrix of any shape, printing its working per
// step of the method as a student writes it by hand, in either mode's arithmetic.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

// What a mode's arithmetic gives the engine (see CourseArithmetic.h): a Value
// type; NoteTyped(v) for each typed value, which may set the zero threshold;
// IsZero, IsOne; Quotient(a, b) = a/b; SubtractMultiple(t, s, f): t -= s*f;
// Divide(t, by); Negated, Reciprocal; Numbers, the kind of its blocks; AppendEntry (the block format) and
// AppendValue (the format of final values, also of the factors in notes).
template <typename Arithmetic> class RowReducer {
public:
    using Value = typename Arithmetic::Value;

    // A rows by columns matrix of zeros. The columns from `bar` on are the right
    // part, set off in every block (no bar when it is 0); the columns 1..typed
    // hold what the user typed, and in them a value the arithmetic counts as
    // zero is stored as an exact zero after each step.
    RowReducer(Arithmetic arithmetic, int rows, int columns, int bar, int typed)
        : arithmetic_(std::move(arithmetic)), rows_(rows), columns_(columns), bar_(bar), typed_(typed),
          cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}

    Value& At(int r, int c) { return cells_[Index(r, c)]; }
    const Value& At(int r, int c) const { return cells_[Index(r, c)]; }
    Arithmetic& Numbers() { return arithmetic_; }

    // Sets a typed value (column 1..typed) and lets the arithmetic see it.
    void SetTyped(int r, int c, Value value) {
        arithmetic_.NoteTyped(value);
        At(r, c) = std::move(value);
    }

    // Gauss–Jordan over the columns 1..lastColumn: for each column, the first
    // non-zero entry at or below the current row is the pivot, exchanged into
    // that row, divided to 1 and cleared above and below. A column without a
    // pivot is passed over, or ends the run when stopAtMissingPivot. The final
    // matrix is printed in either case. Gives the pivot column of each row
    // found; fewer than lastColumn when the run stopped or passed columns over.
    std::vector<int> ReduceJordan(int lastColumn, bool stopAtMissingPivot) {
        ClearTypedZeros();
        std::vector<int> pivots;
        int row = 1;
        for (int col = 1; col <= lastColumn && row <= rows_; ++col) {
            const int pivot = FindPivot(col, row);
            if (pivot == 0) {
                if (stopAtMissingPivot) break;
                continue;
            }
            if (pivot != row) Exchange(row, pivot);
            Eliminate(row, col, true);
            pivots.push_back(col);
            ++row;
        }
        PrintFinal();
        return pivots;
    }

    // Elimination below the diagonal of a square matrix, for the determinant:
    // the pivot rows are neither divided nor cleared above. A column with no
    // pivot keeps its zero on the diagonal. Gives the number of row exchanges.
    int ReduceTriangular() {
        // Its matrices are determinants, equal (or, after an exchange, opposite) one to the next.
        determinant_ = true;
        ClearTypedZeros();
        int exchanges = 0;
        for (int col = 1; col <= rows_; ++col) {
            const int pivot = FindPivot(col, col);
            if (pivot == 0) continue;
            if (pivot != col) {
                Exchange(col, pivot);
                ++exchanges;
            }
            Eliminate(col, col, false);
        }
        PrintFinal();
        return exchanges;
    }

private:
    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c - 1);
    }

    // A typed value that counts as zero, once everything typed is known, is zero from the start.
    void ClearTypedZeros() {
        for (int r = 1; r <= rows_; ++r)
            for (int c = 1; c <= typed_; ++c)
                if (arithmetic_.IsZero(At(r, c))) At(r, c) = Value(0);
    }

    int FindPivot(int col, int from) const {
        for (int r = from; r <= rows_; ++r)
            if (!arithmetic_.IsZero(At(r, col))) return r;
        return 0;
    }

    // The block, each row with its note (notes[r - 1], when notes is not empty).
    void PrintWorking(std::vector<worked::RowNote> notes, std::string heading = {}, int a = 0, int b = 0) {
        if (chain_ == 0) chain_ = NewChain();
        worked::Block block = NewBlock(rows_, columns_, bar_, Arithmetic::Numbers, std::move(heading));
        block.ExchangedA = a;
        block.ExchangedB = b;
        block.Chain = chain_;
        block.Determinant = determinant_;
        block.Notes = std::move(notes);
        if constexpr (requires(const Value& v) { Arithmetic::EntryExpr(v); }) {
            // Entries that are no plain numbers (a + b·√d) are recorded as formulas.
            for (int r = 1; r <= rows_; ++r)
                for (int c = 1; c <= columns_; ++c)
                    block.AddFormula(Arithmetic::EntryExpr(At(r, c)));
            RecordBlock(std::move(block));
        } else {
            PrintBlock(std::move(block),
                       [this](std::string& s, int r, int c) { arithmetic_.AppendEntry(s, At(r, c)); });
        }
    }

    // The final matrix, unless the last block printed shows it already.
    void PrintFinal() {
        if (!shown_) PrintWorking({});
        shown_ = true;
    }

    void Exchange(int a, int b) {
        for (int c = 1; c <= columns_; ++c)
            std::swap(At(a, c), At(b, c));
        std::string heading = "стр.";
        AppendInt(heading, a);
        heading += " <-> стр.";
        AppendInt(heading, b);
        PrintWorking({}, std::move(heading), a, b);
        shown_ = true;
    }

    // Row `row` holds the pivot of column `col`. Every row that changes is
    // printed with the note of what it receives, all taken from the block as
    // printed: "+стр.k x-q" adds row k times -q, "x1/p" divides by the pivot.
    void Eliminate(int row, int col, bool jordan) {
        const Value pivot = At(row, col);
        std::vector<Value> factors(static_cast<std::size_t>(rows_) + 1);
        std::vector<worked::RowNote> notes(static_cast<std::size_t>(rows_));
        std::vector<int> targets;
        for (int i = jordan ? 1 : row + 1; i <= rows_; ++i) {
            if (i == row || arithmetic_.IsZero(At(i, col))) continue;
            Value& factor = factors[static_cast<std::size_t>(i)];
            factor = arithmetic_.Quotient(At(i, col), pivot);
            worked::RowNote& note = notes[static_cast<std::size_t>(i - 1)];
            note.Kind = worked::NoteKind::AddRow;
            note.Row = row;
            note.Factor = std::make_shared<const worked::Number>(arithmetic_.ValueNumber(arithmetic_.Negated(factor)));
            targets.push_back(i);
        }
        const bool divide = jordan && !arithmetic_.IsOne(pivot);
        if (divide) {
            worked::RowNote& note = notes[static_cast<std::size_t>(row - 1)];
            note.Kind = worked::NoteKind::Multiply;
            note.Factor =
                std::make_shared<const worked::Number>(arithmetic_.ValueNumber(arithmetic_.Reciprocal(pivot)));
        }
        if (targets.empty() && !divide) return;
        PrintWorking(std::move(notes));
        shown_ = false;

        // Every target takes the pivot row as printed; the pivot row is divided last.
        for (const int i : targets) {
            const Value& factor = factors[static_cast<std::size_t>(i)];
            for (int c = col + 1; c <= columns_; ++c) {
                if (arithmetic_.IsExactZero(At(row, c))) continue;
                Value& entry = At(i, c);
                arithmetic_.SubtractMultiple(entry, At(row, c), factor);
                if (c <= typed_ && arithmetic_.IsZero(entry)) entry = Value(0);
            }
            At(i, col) = Value(0);
        }
        if (divide) {
            for (int c = col + 1; c <= columns_; ++c) {
                Value& entry = At(row, c);
                if (arithmetic_.IsExactZero(entry)) continue;
                arithmetic_.Divide(entry, pivot);
                if (c <= typed_ && arithmetic_.IsZero(entry)) entry = Value(0);
            }
            At(row, col) = Value(1);
        }
    }

    Arithmetic arithmetic_;
    int rows_;
    int columns_;
    int bar_;
    int typed_;
    std::vector<Value> cells_;
    // Whether the last block printed shows the matrix as it stands.
    bool shown_ = false;
    // The chain of this elimination's blocks, taken at the first block.
    int chain_ = 0;
    bool determinant_ = false;
};

} // namespace tavrix
