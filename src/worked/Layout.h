// The one typeset pass: a formula of the record (Formula.h) turned into the
// layout that every typeset face writes out.
//
// Typeset() makes every notation decision, once, so that the LaTeX, the
// window's rich text and the page's MathML (built from the JSON of the same
// tree) cannot disagree: the minus sign is «−», as a sign before its operand
// or as an operation between two; a negative factor, term or base is
// bracketed, except where it leads its sum or chain; a sum is bracketed as a
// factor or a base; a whole number over 1 is written whole; indices become
// subscripts (x₁, Δ₁, A₂₃, M₁₂, and 1,12 where one has two digits); powers
// become superscripts (A², Aᵀ, A⁻¹, (−1)^{1+2}); a coefficient stands close
// to an unknown, a named matrix or a determinant (2x₂, 3A, 2|…|) and «·»
// joins the other factors;
// the engine's own brackets (Shape::Fence) are the text's and no decision
// here. The tree holds rows of atoms (numbers, identifiers, operators,
// words), stacked fractions, radicals, fenced groups, scripts and tables
// (a matrix or a determinant, with its bar and marked entries); its writers
// only walk it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worked/Formula.h"
#include "worked/Solution.h"

namespace tavrix::worked {

enum class Box : std::uint8_t {
    Row,        // Children side by side
    Number,     // Text: digits, a decimal separator; never a sign
    Identifier, // Text: a letter or a name (UTF-8)
    Operator,   // Text: + − · = ≈ ≠ ∼ ⇒ , ; Prefix for a sign before its operand
    Words,      // Text: Russian words, upright
    Fraction,   // Children: numerator, denominator, stacked
    Radical,    // Children: the radicand under √
    Fenced,     // Children: the body between Open and Close
    Scripts,    // Children: base, subscript, superscript (an empty Row where there is none)
    Table,      // Children: Rows × Columns entries row after row, between Open and Close
};

struct LayoutNode {
    Box Kind = Box::Row;
    std::string Text;
    bool Prefix = false;
    // An identifier that names a vector: an arrow over it.
    bool Arrow = false;
    std::vector<LayoutNode> Children;
    std::string Open;
    std::string Close;
    // A table: its size, the first column after the bar (0: none), and one
    // flag per entry marked wrong (or none).
    int Rows = 0;
    int Columns = 0;
    int Bar = 0;
    std::vector<std::uint8_t> Marked;
    // A table's notes beside its rows: none, or one per row (an empty Row for none).
    std::vector<LayoutNode> Notes;

    bool Empty() const { return Kind == Box::Row && Children.empty(); }
    // A table's entry in row r, column c, both from 1, and whether it is marked.
    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(c - 1);
    }
    const LayoutNode& Entry(int r, int c) const { return Children[Index(r, c)]; }
    bool IsMarked(int r, int c) const { return !Marked.empty() && Marked[Index(r, c)] != 0; }
};

LayoutNode Typeset(const Expr& expr);
// A block's entry: a plain number read in parts without a copy (the largest
// blocks hold hundreds of thousands), a formula typeset.
LayoutNode CellLayout(const Block& block, int r, int c);
// A row's note beside it: «+ стр.2·(−3)» (AddRow), «·(−3) → стр.2»
// (AddToRow), «·1/2» (Multiply); its factor a number as Typeset writes one,
// bracketed when negative or a sum; an empty row for none.
LayoutNode NoteLayout(const RowNote& note);

// The version of the layout's JSON (see AppendLayoutJson); raised whenever a
// node or a field changes meaning.
inline constexpr int LayoutJsonVersion = 1;

// The writers of a layout.
// LaTeX math mode, for \[ \] or $ $.
void AppendLayoutLatex(std::string& out, const LayoutNode& node);
// Qt's rich text: inline markup, or a one-row table where the formula holds a
// stacked fraction or a matrix (rich text sets a table as a block, never
// within a line).
void AppendLayoutHtml(std::string& out, const LayoutNode& node);
// One JSON value per node, its "type" one of "row", "num", "id", "op",
// "text", "frac", "sqrt", "fence", "scripts", "table":
//   {"type":"row","items":[...]}
//   {"type":"num"|"id"|"text","text":"..."}
//   {"type":"op","text":"−"} with "prefix":true for a sign before its operand
//   {"type":"id","text":"AB","arrow":true} for a vector, an arrow over its name
//   {"type":"frac","num":N,"den":N}   {"type":"sqrt","body":N}
//   {"type":"fence","open":"(","close":")","body":N}
//   {"type":"scripts","base":N,"sub":N|null,"sup":N|null}
//   {"type":"table","open":"(","close":")","rows":2,"columns":3,"bar":3,
//    "cells":[[N,N,N],[N,N,N]],"marked":[[1,2]],"notes":[N|null,N|null]}
//   ("marked" only when some entry is, "notes" only when the rows have notes)
void AppendLayoutJson(std::string& out, const LayoutNode& node);

} // namespace tavrix::worked
