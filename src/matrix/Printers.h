// Recording the working matrix of either mode as one block of the worked solution.
#pragma once

#include <string>
#include <string_view>

#include "fraction/Fraction.h"
#include "worked/Solution.h"

namespace tavrix {

// The N by N block of NumberMatrix, with each row's NumberRhs after a bar
// unless MatrixOnly (then it is the matrix of a determinant). Blocks of one
// elimination share `chain`.
void PrintNumberMatrix(bool MatrixOnly, int chain = 0);

// The N by N block of FractionMatrix, each printed entry left reduced in place;
// unless MatrixOnly, each row's FractionRhs after a bar, and when TargetRow is
// not 0 the row NoteRow carries the note of the row operation " x-q +стр.i".
void PrintFractionMatrix(bool MatrixOnly, Fraction Factor, int TargetRow, int NoteRow, int chain = 0);

// A Double as every number block writes it: 7 significant digits, 2 decimals.
void AppendBlockNumber(std::string& out, double value);

// An empty block of the given shape (no bar when `bar` is 0) for the caller to
// fill with AddCell, row after row.
worked::Block NewBlock(int rows, int columns, int bar, worked::Numbers kind, std::string heading = {});

// Records a finished block with the bound window services.
void RecordBlock(worked::Block block);

// Fills a block of any shape: appendEntry(out, r, c) writes the entry of row r
// and column c (both from 1), then records it.
template <typename EntryFn> void PrintBlock(worked::Block block, EntryFn&& appendEntry) {
    std::string text;
    for (int r = 1; r <= block.Rows; ++r)
        for (int c = 1; c <= block.Columns; ++c) {
            text.clear();
            appendEntry(text, r, c);
            block.AddCell(text);
        }
    RecordBlock(std::move(block));
}

} // namespace tavrix
