// The matrix blocks of the worked output.
#include "matrix/Printers.h"

#include <cstring>
#include <string>

#include "matrix/FormatFixed.h"
#include "matrix/Storage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "shell/WindowServices.h"

namespace tavrix {

namespace {

constexpr const char* LineBreak = "\r\n";

// Reduces a stored fraction in place and appends its text.
void AppendReduced(std::string& out, Fraction& entry) {
    FractionNormalize(entry);
    entry = FractionResult;
    AppendFraction(out, entry);
}

// The rows of the number block last printed, each with the values it was
// written from. A Gauss step changes one row, so the next block copies the
// text of every other row instead of formatting its values again; a row is
// written anew when any of its values differs in a single bit, or when the
// size, the bar or the decimal separator changed since.
struct PrintedNumberRow {
    bool Valid = false;
    double Values[MatrixCapacity + 1]{}; // columns 1..N, then the right-hand side
    std::string Text;                    // from the line break before the row to its end
};

struct PrintedNumberBlock {
    int Size = -1;
    bool MatrixOnly = false;
    char Separator = 0;
    PrintedNumberRow Rows[MatrixCapacity + 1];
};

PrintedNumberBlock LastNumberBlock;

const std::string& NumberRowText(PrintedNumberRow& row, int r, bool MatrixOnly) {
    double values[MatrixCapacity + 1];
    const int count = MatrixSize + (MatrixOnly ? 0 : 1);
    std::memcpy(values, &NumberMatrix[r][1], sizeof(double) * static_cast<std::size_t>(MatrixSize));
    if (!MatrixOnly) values[MatrixSize] = NumberRhs[r];
    const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(count);
    if (row.Valid && std::memcmp(values, row.Values, bytes) == 0) return row.Text;

    row.Valid = false;
    row.Text.assign(LineBreak);
    for (int c = 1; c <= MatrixSize; ++c) {
        AppendBlockNumber(row.Text, NumberMatrix[r][c]);
        row.Text += " , ";
    }
    if (!MatrixOnly) {
        row.Text += " | ";
        AppendBlockNumber(row.Text, NumberRhs[r]);
    }
    std::memcpy(row.Values, values, bytes);
    row.Valid = true;
    return row.Text;
}

} // namespace

void PrintNumberMatrix(bool MatrixOnly) {
    PrintedNumberBlock& last = LastNumberBlock;
    if (last.Size != MatrixSize || last.MatrixOnly != MatrixOnly || last.Separator != DecimalSeparator) {
        last.Size = MatrixSize;
        last.MatrixOnly = MatrixOnly;
        last.Separator = DecimalSeparator;
        for (PrintedNumberRow& row : last.Rows)
            row.Valid = false;
    }
    std::string s;
    s.reserve(static_cast<std::size_t>(MatrixSize) * static_cast<std::size_t>(MatrixSize + 1) * 16 + 4);
    for (int r = 1; r <= MatrixSize; ++r)
        s += NumberRowText(last.Rows[r], r, MatrixOnly);
    s += LineBreak;
    AddResultLine(s);
}

void AppendBlockNumber(std::string& out, double value) {
    AppendFormatFixed(out, value, 7, 2);
}

void PrintFractionMatrix(bool MatrixOnly, Fraction Factor, int TargetRow, int NoteRow) {
    const int n = MatrixSize;
    PrintBlock(
        n, MatrixOnly ? n : n + 1, MatrixOnly ? 0 : n + 1,
        [n](std::string& s, int r, int c) { AppendReduced(s, c <= n ? FractionMatrix[r][c] : FractionRhs[r]); },
        [&](std::string& s, int r) {
            if (MatrixOnly || TargetRow == 0 || r != NoteRow) return;
            FractionNormalize(Factor);
            std::int64_t negated;
            if (__builtin_sub_overflow(std::int64_t{0}, FractionResult.Num, &negated)) RaiseIntegerOverflow();
            s += " x";
            AppendInt(s, negated);
            s += '/';
            AppendInt(s, FractionResult.Den);
            s += " +стр.";
            AppendInt(s, TargetRow);
        });
}

} // namespace tavrix
