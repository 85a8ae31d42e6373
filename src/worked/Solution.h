// The worked solution of a run as data: what the commands record, and what
// every renderer (the result field's text, JSON, LaTeX, the page's formulas) reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// One entry as its parts: in fraction mode the numerator and the denominator
// (empty for an integer), in number mode the whole text in Num.
struct CellParts {
    std::string_view Num;
    std::string_view Den;
};
// Splits "n/d" at its slash; anything else is all numerator.
CellParts SplitFraction(std::string_view text);
// An entry, a factor or a value as the typeset faces and the JSON write it:
// SplitFraction's parts, except that a whole number over 1 (the Gauss
// command's note factor "-3/1") is the whole number alone.
CellParts TypesetParts(std::string_view text);
// Whether `text` is a number as the working writes one (digits, sign, point
// or comma, exponent), which a typeset view sets as math rather than as text.
bool IsNumberText(std::string_view text);

// The parts of an answer's value, a number or a solution's expression in
// unknowns ("2 - 3*X[3]", "X[3], X[4]"), as the typeset renderers set them.
enum class AnswerToken : std::uint8_t {
    Number,  // "2", "-1/2", "0,5", a leading sign included
    Unknown, // "X[3]"
    Times,   // "*"
    Sign,    // "+" or "-" between terms
    Comma,   // "," between unknowns
    Rest,    // anything else, to the value's end, to be shown as text
};
void ForEachAnswerToken(std::string_view value, const std::function<void(AnswerToken, std::string_view)>& take);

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
    std::string Factor;
};

// One matrix as the working shows it.
struct Block {
    // A heading line above the rows ("Обратная матрица:", an exchange), or empty.
    std::string Heading;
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
    // None, or one per row (index 0 is row 1).
    std::vector<RowNote> Notes;
    // None, or one per entry, row after row: 1 where the entry is wrong (a
    // student's step as checked). The text shows no mark; the typeset views do.
    std::vector<std::uint8_t> Marked;

    void AddCell(std::string_view text) {
        Cells += text;
        Ends.push_back(static_cast<std::uint32_t>(Cells.size()));
    }
    // The text of the entry in row r, column c, both from 1.
    std::string_view Text(int r, int c) const {
        const std::size_t i =
            static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(c - 1);
        const std::uint32_t begin = i == 0 ? 0 : Ends[i - 1];
        return std::string_view(Cells).substr(begin, Ends[i] - begin);
    }
    CellParts Parts(int r, int c) const {
        return Kind == Numbers::Fractions ? SplitFraction(Text(r, c)) : CellParts{Text(r, c), {}};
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

// Whether the typeset faces (LaTeX, rich text, the page, by the JSON) bracket
// factor `factor` of term `term` of an expansion, decided here once: a
// negative factor after a sign or a «·», that is anywhere but first in a sum
// that is not negated (−1·2 + 1·3, but 2·(−1), 1 − 1·(−3), −((−1)·2)). A row
// note's negative factor is always bracketed (стр.2 + стр.1·(−3)). The text
// keeps the brackets its command has always written (Factor::Bracketed).
bool TypesetBrackets(const Expansion& expansion, std::size_t term, std::size_t factor);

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
