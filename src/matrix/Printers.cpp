// The matrix blocks of the worked output.
#include "matrix/Printers.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "matrix/FormatFixed.h"
#include "matrix/Storage.h"
#include "platform/BitCast.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "port/WindowServices.h"

namespace tavrix {

namespace {

// Reduces a stored fraction in place and appends its text.
void AppendReduced(std::string& out, Fraction& entry) {
    FractionNormalize(entry);
    entry = FractionResult;
    AppendFraction(out, entry);
}

// The rows of the number block last printed, each with the values it was
// written from. A Gauss step changes one row, so the next block copies the
// texts of every other row instead of formatting its values again; a row is
// written anew when any of its values differs in a single bit, or when the
// size, the bar or the decimal separator changed since.
struct PrintedNumberRow {
    bool Valid = false;
    double Values[MatrixCapacity + 1]{}; // columns 1..N, then the right-hand side
    std::string Cells;                   // the entries' texts one after another
    std::uint32_t Ends[MatrixCapacity + 1]{};
};

struct PrintedNumberBlock {
    int Size = -1;
    bool MatrixOnly = false;
    char Separator = 0;
    PrintedNumberRow Rows[MatrixCapacity + 1];
};

PrintedNumberBlock LastNumberBlock;

const PrintedNumberRow& NumberRow(PrintedNumberRow& row, int r, bool MatrixOnly) {
    const double* const matrixRow = &NumberMatrix[r][1];
    const std::size_t matrixBytes = sizeof(double) * static_cast<std::size_t>(MatrixSize);
    if (row.Valid && std::memcmp(matrixRow, row.Values, matrixBytes) == 0 &&
        (MatrixOnly || BitCast<std::uint64_t>(NumberRhs[r]) == BitCast<std::uint64_t>(row.Values[MatrixSize])))
        return row;

    std::memcpy(row.Values, matrixRow, matrixBytes);
    if (!MatrixOnly) row.Values[MatrixSize] = NumberRhs[r];
    row.Valid = false;
    row.Cells.clear();
    const int count = MatrixSize + (MatrixOnly ? 0 : 1);
    for (int c = 0; c < count; ++c) {
        AppendBlockNumber(row.Cells, row.Values[c]);
        row.Ends[c] = static_cast<std::uint32_t>(row.Cells.size());
    }
    row.Valid = true;
    return row;
}

} // namespace

worked::Block NewBlock(int rows, int columns, int bar, worked::Numbers kind, std::string heading) {
    worked::Block block;
    block.Heading = std::move(heading);
    block.Rows = rows;
    block.Columns = columns;
    block.Bar = bar;
    block.Kind = kind;
    block.Ends.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    return block;
}

void RecordBlock(worked::Block block) {
    Record(std::move(block));
}

void PrintNumberMatrix(bool MatrixOnly, int chain) {
    PrintedNumberBlock& last = LastNumberBlock;
    if (last.Size != MatrixSize || last.MatrixOnly != MatrixOnly || last.Separator != DecimalSeparator) {
        last.Size = MatrixSize;
        last.MatrixOnly = MatrixOnly;
        last.Separator = DecimalSeparator;
        for (PrintedNumberRow& row : last.Rows)
            row.Valid = false;
    }
    const int n = MatrixSize;
    worked::Block block = NewBlock(n, MatrixOnly ? n : n + 1, MatrixOnly ? 0 : n + 1, worked::Numbers::Decimals);
    block.BareRightPart = true;
    block.Determinant = MatrixOnly;
    block.Chain = chain;
    // The rows first, so the block's text takes exactly the room it needs.
    const PrintedNumberRow* rows[MatrixCapacity + 1];
    std::size_t length = 0;
    for (int r = 1; r <= n; ++r) {
        rows[r] = &NumberRow(last.Rows[r], r, MatrixOnly);
        length += rows[r]->Cells.size();
    }
    block.Cells.reserve(length);
    block.Ends.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(block.Columns));
    std::uint32_t* ends = block.Ends.data();
    for (int r = 1; r <= n; ++r) {
        const PrintedNumberRow& row = *rows[r];
        const auto base = static_cast<std::uint32_t>(block.Cells.size());
        block.Cells += row.Cells;
        for (int c = 0; c < block.Columns; ++c)
            *ends++ = base + row.Ends[c];
    }
    RecordBlock(std::move(block));
}

void AppendBlockNumber(std::string& out, double value) {
    AppendFormatFixed(out, value, 7, 2);
}

void PrintFractionMatrix(bool MatrixOnly, Fraction Factor, int TargetRow, int NoteRow, int chain) {
    const int n = MatrixSize;
    worked::Block block = NewBlock(n, MatrixOnly ? n : n + 1, MatrixOnly ? 0 : n + 1, worked::Numbers::Fractions);
    block.Determinant = MatrixOnly;
    block.Chain = chain;
    const bool noted = !MatrixOnly && TargetRow != 0;
    if (noted) block.Notes.resize(static_cast<std::size_t>(n));
    std::string text;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= block.Columns; ++c) {
            text.clear();
            AppendReduced(text, c <= n ? FractionMatrix[r][c] : FractionRhs[r]);
            block.AddCell(text);
        }
        if (!noted || r != NoteRow) continue;
        FractionNormalize(Factor);
        std::int64_t negated;
        if (__builtin_sub_overflow(std::int64_t{0}, FractionResult.Num, &negated)) RaiseIntegerOverflow();
        worked::RowNote& note = block.Notes[static_cast<std::size_t>(r - 1)];
        note.Kind = worked::NoteKind::AddToRow;
        note.Row = TargetRow;
        note.Factor = std::make_shared<const worked::Number>(worked::Number::Fraction(negated, FractionResult.Den));
    }
    RecordBlock(std::move(block));
}

} // namespace tavrix
