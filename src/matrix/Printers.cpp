// The matrix blocks of the worked output.
#include "matrix/Printers.h"

#include <string>

#include "matrix/FormatFixed.h"
#include "matrix/Storage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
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

} // namespace

void PrintNumberMatrix(bool MatrixOnly) {
    std::string s;
    s.reserve(static_cast<std::size_t>(MatrixSize) * static_cast<std::size_t>(MatrixSize + 1) * 16 + 4);
    for (int r = 1; r <= MatrixSize; ++r) {
        s += LineBreak;
        for (int c = 1; c <= MatrixSize; ++c) {
            AppendFormatFixed(s, NumberMatrix[r][c], 7, 2);
            s += " , ";
        }
        if (!MatrixOnly) {
            s += " | ";
            AppendFormatFixed(s, NumberRhs[r], 7, 2);
        }
    }
    s += LineBreak;
    AddResultLine(s);
}

void PrintFractionMatrix(bool MatrixOnly, Fraction Factor, int TargetRow, int NoteRow) {
    std::string s;
    s.reserve(static_cast<std::size_t>(MatrixSize) * static_cast<std::size_t>(MatrixSize + 1) * 12 + 64);
    for (int r = 1; r <= MatrixSize; ++r) {
        s += LineBreak;
        for (int c = 1; c <= MatrixSize; ++c) {
            AppendReduced(s, FractionMatrix[r][c]);
            s += " , ";
        }
        if (MatrixOnly) continue;
        s += " | ";
        AppendReduced(s, FractionRhs[r]);
        s += " , ";
        if (TargetRow != 0 && r == NoteRow) {
            FractionNormalize(Factor);
            std::int64_t negated;
            if (__builtin_sub_overflow(std::int64_t{0}, FractionResult.Num, &negated)) RaiseIntegerOverflow();
            s += " x";
            AppendInt(s, negated);
            s += '/';
            AppendInt(s, FractionResult.Den);
            s += " +стр.";
            AppendInt(s, TargetRow);
        }
    }
    s += LineBreak;
    AddResultLine(s);
}

} // namespace tavrix
