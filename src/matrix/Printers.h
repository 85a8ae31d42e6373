// Printing the working matrix of either mode into the result field as one block.
#pragma once

#include <string>
#include <string_view>

#include "fraction/Fraction.h"
#include "shell/WindowServices.h"

namespace tavrix {

// The N by N block of NumberMatrix, with each row's NumberRhs after a bar
// unless MatrixOnly.
void PrintNumberMatrix(bool MatrixOnly);

// The N by N block of FractionMatrix, each printed entry left reduced in place;
// unless MatrixOnly, each row's FractionRhs after a bar, and when TargetRow is
// not 0 the row NoteRow carries the note of the row operation " x-q +стр.i".
void PrintFractionMatrix(bool MatrixOnly, Fraction Factor, int TargetRow, int NoteRow);

// A Double as every number block writes it: 7 significant digits, 2 decimals.
void AppendBlockNumber(std::string& out, double value);

// One block of a matrix of any shape as one result line: a line break before
// each row and after the last, every entry followed by " , ", the entries from
// column `bar` on set off by " | " (no bar when it is 0), and the row's note
// at its end. appendEntry(out, r, c) and appendNote(out, r) count from 1. A
// heading takes the place of the empty line above the rows, so that it stays
// with them, on paper too.
template <typename EntryFn, typename NoteFn>
void PrintBlock(int rows, int columns, int bar, EntryFn&& appendEntry, NoteFn&& appendNote,
                std::string_view heading = {}) {
    std::string s(heading);
    for (int r = 1; r <= rows; ++r) {
        s += "\r\n";
        for (int c = 1; c <= columns; ++c) {
            if (c == bar) s += " | ";
            appendEntry(s, r, c);
            s += " , ";
        }
        appendNote(s, r);
    }
    s += "\r\n";
    AddResultLine(s);
}

} // namespace tavrix
