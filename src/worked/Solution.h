// The worked solution of a run as data: what the commands record, and what
// every renderer (the result field's text, JSON, LaTeX, the page's formulas) reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "worked/Figure.h"
#include "worked/Formula.h"

namespace tavrix::worked {

// How a block's entries are written: exact fractions ("n" or "n/d") or the
// number-mode text of a Double.
enum class Numbers : std::uint8_t { Fractions, Decimals };

// What a row of a block receives in the next step.
enum class NoteKind : std::uint8_t {
    None,
    // This row receives row Row times Factor: "+стр.k x-q".
    AddRow,
    // Row Row receives this row times Factor: " x-q +стр.i" (the Gauss command
    // writes the operation beside the pivot row).
    AddToRow,
    // This row is multiplied by Factor: " x1/p".
    Multiply,
};

struct RowNote {
    NoteKind Kind = NoteKind::None;
    int Row = 0;
    // The factor as the engine computed it: an exact fraction as written
    // (the Gauss command's -3/1 stays over 1), a number-mode value, a root.
    // Shared and never changed: a block holds a note for every row, most of
    // them none, and a note stays as small as it was as text.
    std::shared_ptr<const Number> Factor;

    // The factor, 0 where there is none.
    const Number& FactorNumber() const {
        static const Number none;
        return Factor ? *Factor : none;
    }
};

// One matrix as the working shows it.
struct Block {
    // A heading line above the rows ("Обратная матрица:", an exchange), or empty.
    std::string Heading;
    // The heading as a formula for the typeset faces (M₂₃:, X =, A − λE =,
    // P⁻¹·A·P =), or none where it is words; Heading stays its text. Shared
    // and never changed, as a note's factor is.
    std::shared_ptr<const Expr> HeadingFormula;
    // The two rows exchanged just before this block, when the heading says so; else 0.
    int ExchangedA = 0;
    int ExchangedB = 0;
    int Rows = 0;
    int Columns = 0;
    // The first column of the right part, set off by a bar; 0 for none.
    int Bar = 0;
    // The right part's entries are written without the " , " after them (the
    // Gauss command's number blocks).
    bool BareRightPart = false;
    // The matrix whose determinant follows, written between vertical bars.
    bool Determinant = false;
    // The block is an answer (the inverse matrix), not a step of the working.
    bool Result = false;
    Numbers Kind = Numbers::Fractions;
    // Blocks of one elimination share a chain number (from 1); consecutive
    // blocks of one chain are equivalent matrices, joined by «~». 0: none.
    int Chain = 0;
    // The entries' texts one after another, row after row, and where each ends.
    std::string Cells;
    std::vector<std::uint32_t> Ends;
    // The entries as formulas, row after row, where they are not plain numbers
    // (the characteristic matrix's 6-λ, a root's -1 - i√13); else none. Their
    // texts in Cells are the formulas' own (AddFormula).
    std::vector<Expr> Formulas;
    // None, or one per row (index 0 is row 1).
    std::vector<RowNote> Notes;
    // None, or one per entry, row after row: 1 where the entry is wrong (a
    // student's step as checked). The text shows no mark; the typeset views do.
    std::vector<std::uint8_t> Marked;

    void AddCell(std::string_view text) {
        Cells += text;
        Ends.push_back(static_cast<std::uint32_t>(Cells.size()));
    }
    // An entry that is a formula: its text, written in `style`, is the entry's text.
    void AddFormula(Expr entry, const TextStyle& style = {}) {
        AddCell(ExprText(entry, style));
        Formulas.push_back(std::move(entry));
    }
    // The formula of the entry in row r, column c, or null for a plain number.
    const Expr* EntryFormula(int r, int c) const {
        if (Formulas.empty()) return nullptr;
        return &Formulas[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns) +
                         static_cast<std::size_t>(c - 1)];
    }
    // The text of the entry in row r, column c, both from 1.
    std::string_view Text(int r, int c) const {
        const std::size_t i =
            static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(c - 1);
        const std::uint32_t begin = i == 0 ? 0 : Ends[i - 1];
        return std::string_view(Cells).substr(begin, Ends[i] - begin);
    }
    bool IsMarked(int r, int c) const {
        return !Marked.empty() && Marked[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns) +
                                         static_cast<std::size_t>(c - 1)] != 0;
    }
    const RowNote* Note(int r) const { return Notes.empty() ? nullptr : &Notes[static_cast<std::size_t>(r - 1)]; }
};

// A factor of a written-out product; a negative one may be bracketed.
struct Factor {
    std::string Value;
    bool Bracketed = false;
};

struct Term {
    // '+' or '-' before the term; the first term has none (0).
    char Sign = 0;
    std::vector<Factor> Factors;
};

// A value written out as a sum of products: " = a*d-c*b = -2", "Det = (1)*2*3 = -6",
// "X[1]= 1*2 + (-1)*3 = -1".
struct Expansion {
    // What is expanded ("Det", "X[1]"; empty for the determinant of the block above).
    std::string Name;
    // The text before the terms, as the result field writes it (" = ", "Det = ", "X[1]= ").
    std::string Lead;
    // The terms are joined by " + " rather than a bare sign.
    bool Spaced = false;
    // The whole sum is negated: "-(...)".
    bool Negated = false;
    std::vector<Term> Terms;
    std::string Value;
};

// A result: a name and its value ("X[1]" and "5", "Ранг" and "2").
struct Answer {
    std::string Name;
    // The text before the value, as the result field writes it ("X[ 1 ]= ", "Ранг = ").
    std::string Lead;
    std::string Value;
};

// An answer that is an equation, its value after "NAME: " rather than "NAME = ".
inline bool IsEquationAnswer(const Answer& answer) {
    return answer.Lead.size() >= 2 && answer.Lead.compare(answer.Lead.size() - 2, 2, ": ") == 0;
}

enum class LineKind : std::uint8_t {
    // A line that names what follows ("Прямой ход", "Det=", "Delta1=").
    Heading,
    // A conclusion ("Система несовместна", the ranks).
    Verdict,
    // The command's refusal or a remark ("Матрица сингулярна").
    Message,
    // Anything else, as it stands.
    Text,
    // An empty line that parts the working (its text is empty).
    Blank,
    // The rule under a run's answers (its text is the rule the command writes).
    Rule,
};

struct Line {
    LineKind Kind = LineKind::Text;
    std::string Text;
};

// A line that is one formula of the record, with the conventions of its text.
// The formula is shared and never changed: an item stays as small as a block.
struct Formula {
    Formula(Expr value, TextStyle style = {}, bool result = false) // NOLINT(google-explicit-constructor)
        : Value(std::make_shared<const Expr>(std::move(value))), Style(style), Result(result) {}
    std::shared_ptr<const Expr> Value; // never null
    TextStyle Style;
    // An answer of the run (X[1] = 2), which the typeset faces frame.
    bool Result = false;
    // A sentence of words and values ("det A = 5 ≠ 0, обратная матрица
    // существует"): the kind of line it is, a verdict set in bold and a
    // message in italics as their lines are, its words as text; Text for a
    // formula that is no sentence.
    LineKind Kind = LineKind::Text;
};

// A sentence of `kind` that is `value`, its words and formulas side by side.
inline Formula Sentence(LineKind kind, Expr value) {
    Formula formula(std::move(value));
    formula.Kind = kind;
    return formula;
}

// A Figure is the drawing of the run, recorded after its working.
using Item = std::variant<Line, Block, Expansion, Answer, Formula, Figure>;

// The items whose leaves are still the engines' texts as formulas, for the one
// typeset pass (Layout.h): an entry, a factor or a value ("3", "-3/1",
// "1,25E-3") as its number (words where it is none); a block's entry (its
// formula, or its text's number); an expansion as its chain (Det = 3·A₂₂ +
// 1·A₃₂ = 6); an answer as its name and value (x₁ = 2 − 3x₃). Every typeset
// face writes these, so that none reads a value's text of its own.
Expr TextValue(std::string_view text);
// The same number's text in parts, without a copy: its sign, the digits of
// the numerator or the mantissa, the denominator's digits (empty for none)
// and the power of ten's digits with their sign (empty for none); none for
// a text that is no number.
struct NumberParts {
    bool Minus = false;
    std::string_view Digits;
    std::string_view Den;
    std::string_view Power;
};
std::optional<NumberParts> TextNumber(std::string_view text);
Expr CellExpr(const Block& block, int r, int c);
Expr ExpansionExpr(const Expansion& expansion);
// An expansion's name as a symbol: "X[1]" x₁, "A[1,2]" A₁₂, "M[1,2]" M₁₂,
// "Det" (or nothing) Δ, other letters with indices subscripted, else words.
Expr NameExpr(std::string_view name);
// Whether the typeset pass brackets factor `factor` of term `term`
// (ExpansionExpr's rule, for the JSON's readers): a negative number
// anywhere but first in a sum that is not negated (−1·2 + 1·(−3), −((−1)·2)).
bool ExpansionBrackets(const Expansion& expansion, std::size_t term, std::size_t factor);
Expr AnswerExpr(const Answer& answer);

// Where a run begins in a result field, for the heading that the typeset
// faces set above its working ("Задание 3. Метод Гаусса" and the task). The
// result field's text has no such line.
// A piece of a task as the typeset faces set it: a line of its text, or
// consecutive rows of numbers as one matrix (Text empty). A part with
// neither is an empty line between two.
struct TaskPart {
    std::string Text;
    std::vector<std::vector<std::string>> Rows;
};

struct RunStart {
    // The index in Solution::Items of the run's first item.
    std::size_t Item = 0;
    // The command's menu caption, without its access key.
    std::string Command;
    // The task as typed, shown by the one rule (ShownText), its lines parted
    // by LF, cut for a heading (MakeRunStart).
    std::string Task;
    // The same task line by line, its rows of numbers gathered as matrices.
    std::vector<TaskPart> Parts;
};

// The heading of a run of `command` on the entry text `entry` (lines parted
// by CR LF): the task without its spaces around each line, each run of empty
// lines between two lines kept as one empty line; at most
// RunTaskLines lines of RunTaskCharacters characters in all, a cut one ending
// in «…»; and its parts: consecutive rows of numbers of one length (entries
// parted by "," or ";", at most RunTaskColumns, two entries at least in all)
// as a matrix, every other line as text.
RunStart MakeRunStart(std::string command, std::string_view entry);
inline constexpr std::size_t RunTaskLines = 10;
inline constexpr std::size_t RunTaskColumns = 10;
inline constexpr std::size_t RunTaskCharacters = 400;
// The caption of a run's heading: "Задание 3. Метод Гаусса".
std::string RunTitle(const RunStart& start, int number);
// A part of rows of numbers as a block, as the typeset faces set it under the heading.
Block TaskBlock(const TaskPart& part);

// Everything recorded in one result field, in order, and where each run begins.
struct Solution {
    std::vector<Item> Items;
    std::vector<RunStart> Runs{};

    // Empties the record. `running`: a command under way replaced the field
    // (the expression does), and its run keeps its heading, now the first.
    void Clear(bool running) {
        Items.clear();
        if (!running || Runs.empty()) {
            Runs.clear();
            return;
        }
        RunStart last = std::move(Runs.back());
        last.Item = 0;
        Runs.clear();
        Runs.push_back(std::move(last));
    }
};

// Calls visitor(block, joined) for each block, `joined` when it follows a
// block of the same elimination (the two are equivalent matrices, set apart
// by «~»), visitor(line), visitor(expansion), visitor(answer) or
// visitor(formula) for the rest, and visitor(run, number) where a run begins,
// numbered from 1.
template <typename Visitor> void VisitItems(const Solution& solution, Visitor&& visitor) {
    int lastChain = 0;
    std::size_t run = 0;
    const auto runsFrom = [&](std::size_t index) {
        for (; run < solution.Runs.size() && solution.Runs[run].Item <= index; ++run) {
            visitor(solution.Runs[run], static_cast<int>(run + 1));
            lastChain = 0;
        }
    };
    for (std::size_t index = 0; index < solution.Items.size(); ++index) {
        runsFrom(index);
        const Item& item = solution.Items[index];
        if (const auto* block = std::get_if<Block>(&item)) {
            visitor(*block, block->Chain != 0 && block->Chain == lastChain);
            lastChain = block->Chain;
            continue;
        }
        lastChain = 0;
        if (const auto* line = std::get_if<Line>(&item))
            visitor(*line);
        else if (const auto* expansion = std::get_if<Expansion>(&item))
            visitor(*expansion);
        else if (const auto* formula = std::get_if<Formula>(&item))
            visitor(*formula);
        else if (const auto* answer = std::get_if<Answer>(&item))
            visitor(*answer);
        else
            visitor(std::get<Figure>(item));
    }
    // Runs that recorded nothing (a refusal before the first line).
    runsFrom(solution.Items.size());
}

} // namespace tavrix::worked
