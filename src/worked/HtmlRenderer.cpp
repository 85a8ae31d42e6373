// The worked solution as rich text for the window's «Формулы» tab: every
// matrix a table in square brackets (single bars for a determinant), its
// entries right-aligned, a rule before the right part, fractions stacked as
// two-row tables, row notes beside their rows and «~» between the equivalent
// matrices of one elimination. Only what Qt's rich text lays out is used:
// tables, cell borders, <sub>/<sup>, <b>/<i> and colour.
#include <algorithm>
#include <string>

#include "platform/Utf8.h"
#include "worked/Layout.h"
#include "worked/Renderers.h"
#include "worked/ShownText.h"

namespace tavrix::worked {

namespace {

constexpr std::string_view Rule = "1px solid #000000";
constexpr std::string_view WrongColour = "#c00000";

// A bracket as a narrow empty column: a rule down its outer side, and for
// square brackets short rules along the top of the first row and the bottom
// of the last.
void AppendBracket(std::string& out, const Block& block, int r, bool left) {
    out += "<td width=\"4\" style=\"padding:0px; ";
    out += left ? "border-left:" : "border-right:";
    out += Rule;
    if (!block.Determinant) {
        if (r == 1) {
            out += "; border-top:";
            out += Rule;
        }
        if (r == block.Rows) {
            out += "; border-bottom:";
            out += Rule;
        }
    }
    out += "\"></td>";
}

// A block as one table of Columns + 4 columns: «~» (or nothing), the left
// bracket, the entries, the right bracket and the notes.
void AppendBlock(std::string& out, const Block& block, bool joined) {
    if (block.ExchangedA != 0) {
        out += "<p><i>стр.&nbsp;";
        out += std::to_string(block.ExchangedA);
        out += " \xE2\x86\x94 стр.&nbsp;"; // ↔
        out += std::to_string(block.ExchangedB);
        out += "</i></p>\n";
    } else if (block.HeadingFormula) {
        out += block.Result ? "<p><b>" : "<p><i>";
        AppendLayoutHtml(out, Typeset(*block.HeadingFormula));
        out += block.Result ? "</b></p>\n" : "</i></p>\n";
    } else if (!block.Heading.empty()) {
        out += block.Result ? "<p><b>" : "<p><i>";
        AppendHtmlText(out, block.Heading);
        out += block.Result ? "</b></p>\n" : "</i></p>\n";
    }
    out += "<table cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse; margin-top:4px; "
           "margin-bottom:8px\">\n";
    std::string wrong;
    for (int r = 1; r <= block.Rows; ++r) {
        out += "<tr>";
        if (r == 1) {
            out += "<td rowspan=\"";
            out += std::to_string(block.Rows);
            out += "\" valign=\"middle\" width=\"20\">";
            // Equal determinants, opposite after an exchange; equivalent matrices.
            if (joined) out += !block.Determinant ? "~" : block.ExchangedA != 0 ? "=&nbsp;\xE2\x88\x92" : "=";
            out += "</td>";
        }
        AppendBracket(out, block, r, true);
        for (int c = 1; c <= block.Columns; ++c) {
            // Room inside the brackets and between the columns, and on each side of the bar.
            out += "<td align=\"right\" valign=\"middle\" style=\"white-space:nowrap; padding-top:2px; "
                   "padding-bottom:2px; "
                   "padding-left:";
            out += c == 1 ? "6px" : c == block.Bar ? "10px" : "16px";
            if (c == block.Columns) out += "; padding-right:6px";
            if (c + 1 == block.Bar) out += "; padding-right:10px";
            if (c == block.Bar) {
                out += "; border-left:";
                out += Rule;
            }
            if (block.IsMarked(r, c)) {
                out += "; font-weight:bold; color:";
                out += WrongColour;
                wrong += wrong.empty() ? "стр.&nbsp;" : "; стр.&nbsp;";
                wrong += std::to_string(r);
                wrong += ", столбец&nbsp;";
                wrong += std::to_string(c);
            }
            out += "\">";
            AppendLayoutHtml(out, CellLayout(block, r, c));
            out += "</td>";
        }
        AppendBracket(out, block, r, false);
        out += "<td valign=\"middle\" style=\"padding-left:16px; white-space:nowrap\">";
        if (const RowNote* note = block.Note(r)) AppendLayoutHtml(out, NoteLayout(*note));
        out += "</td></tr>\n";
    }
    out += "</table>\n";
    // The colour said in words, for whoever does not see it.
    if (!wrong.empty()) {
        out += "<p style=\"color:";
        out += WrongColour;
        out += "\">Неверно: ";
        out += wrong;
        out += ".</p>\n";
    }
}

// An answer framed, in bold: the frame's opening, closed by "</td></tr></table>".
constexpr std::string_view AnswerFrame = "<table cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse:collapse; "
                                         "margin-top:4px; margin-bottom:4px\"><tr><td style=\"border:1px solid "
                                         "#000000; font-weight:bold\">";

void AppendLine(std::string& out, const Line& line) {
    const std::string_view text = line.Text;
    // The text's empty lines only part the blocks, which the tables' margins do
    // here. Engines that record one as text have it recognised by its characters.
    if (line.Kind == LineKind::Blank || text.find_first_not_of(' ') == std::string_view::npos) return;
    if (line.Kind == LineKind::Rule || text.find_first_not_of("_ ") == std::string_view::npos) {
        out += "<hr>\n";
        return;
    }
    switch (line.Kind) {
    case LineKind::Heading:
    case LineKind::Verdict:
        out += "<p><b>";
        AppendHtmlText(out, text);
        out += "</b></p>\n";
        break;
    case LineKind::Message:
        out += "<p><i>";
        AppendHtmlText(out, text);
        out += "</i></p>\n";
        break;
    case LineKind::Text:
    case LineKind::Blank:
    case LineKind::Rule:
        out += "<p>";
        AppendHtmlText(out, text);
        out += "</p>\n";
        break;
    }
}

// A run's heading: its caption as a heading of the document, the task below
// it, so that several runs read as several exercises, on screen and on paper.
void AppendRunStart(std::string& out, const RunStart& start, int number) {
    out += "<h3>";
    AppendHtmlText(out, RunTitle(start, number));
    out += "</h3>\n";
    for (const TaskPart& part : start.Parts) {
        if (!part.Rows.empty()) {
            AppendBlock(out, TaskBlock(part), false);
            continue;
        }
        // A paragraph a line, as typed: a heading's task is short, and a number in it never breaks.
        out += "<p style=\"white-space:nowrap; margin-top:0px; margin-bottom:0px\">";
        if (part.Text.empty())
            out += "&nbsp;";
        else
            AppendHtmlText(out, part.Text);
        out += "</p>\n";
    }
}

// Writes each item of a solution with the functions above.
struct Writer {
    std::string& out;
    int figures = 0;
    void operator()(const RunStart& start, int number) const { AppendRunStart(out, start, number); }
    void operator()(const Block& block, bool joined) const { AppendBlock(out, block, joined); }
    void operator()(const Line& line) const { AppendLine(out, line); }
    void operator()(const Expansion& expansion) const { Write(Typeset(ExpansionExpr(expansion)), false); }
    void operator()(const Answer& answer) const { Write(Typeset(AnswerExpr(answer)), true); }
    void operator()(const worked::Formula& formula) const {
        if (!formula.Result && formula.Kind != LineKind::Text) {
            // A sentence in the type of its line: a verdict bold, a message in italics.
            out += formula.Kind == LineKind::Message ? "<div style=\"font-style:italic\">"
                                                     : "<div style=\"font-weight:bold\">";
            AppendLayoutHtml(out, Typeset(*formula.Value));
            out += "</div>\n";
            return;
        }
        Write(Typeset(*formula.Value), formula.Result);
    }
    // A formula line; an answer framed, in bold.
    void Write(const LayoutNode& layout, bool result) const {
        out += result ? AnswerFrame : "<div>";
        AppendLayoutHtml(out, layout);
        out += result ? "</td></tr></table>\n" : "</div>\n";
    }
    // The picture itself is the window's to supply, as the resource of this name.
    void operator()(const Figure& /*figure*/) {
        out += "<p><img src=\"";
        out += FigureResourceName(++figures);
        out += "\"></p>\n";
    }
};

} // namespace

void AppendHtmlText(std::string& out, std::string_view text) {
    const bool asIs = IsShownAsIs(text);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t code = asIs ? static_cast<unsigned char>(text[i++]) : NextShownCodePoint(text, i);
        switch (code) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            if (asIs)
                out += text[at];
            else
                AppendUtf8(out, code);
        }
    }
}

std::string FigureResourceName(int index) {
    std::string name = "tavrix-figure:";
    name += std::to_string(index);
    return name;
}

namespace {

// Whether a number is set as a stacked fraction: n/d with d ≠ 1, a root with a part over d ≠ 1.
bool Stacked(const Number& n) {
    if (n.Type == Number::Kind::Root)
        return n.Root && (denominator(n.Root->Rational()) != 1 || denominator(n.Root->Coefficient()) != 1);
    return !n.Den.empty() && n.Den != "1";
}

// A formula's weight: each number 1, a stacked fraction StackedWeight.
std::size_t FormulaWeight(const Expr& e) {
    std::size_t weight = 0;
    if (e.Kind == Shape::Number) weight += Stacked(e.Value) ? StackedWeight : 1;
    for (const Expr& part : e.Parts)
        weight += FormulaWeight(part);
    for (const Expr& note : e.Notes)
        weight += FormulaWeight(note);
    return weight;
}

} // namespace

std::size_t TypesetWeight(const Solution& solution) {
    // In the plain entries' texts and an expansion's, which are the record's
    // only form of them, a slash is a stacked fraction (one over 1 counted
    // too: it is rare).
    const auto stacked = [](std::string_view text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '/')) * (StackedWeight - 1);
    };
    std::size_t weight = 0;
    for (const Item& item : solution.Items) {
        if (const auto* block = std::get_if<Block>(&item)) {
            if (!block->Formulas.empty()) {
                // Entries that are formulas (6-λ, -1 - i√13) weigh their values, each at least 1.
                for (const Expr& entry : block->Formulas)
                    weight += std::max<std::size_t>(1, FormulaWeight(entry));
                continue;
            }
            weight += static_cast<std::size_t>(block->Rows) * static_cast<std::size_t>(block->Columns);
            if (block->Kind == Numbers::Fractions) weight += stacked(block->Cells);
        } else if (const auto* formula = std::get_if<worked::Formula>(&item)) {
            weight += FormulaWeight(*formula->Value);
        } else if (const auto* expansion = std::get_if<Expansion>(&item)) {
            weight += 1 + stacked(expansion->Value);
            for (const Term& term : expansion->Terms)
                for (const Factor& factor : term.Factors)
                    weight += 1 + stacked(factor.Value);
        }
    }
    return weight;
}

std::string RenderHtml(const Solution& solution, std::optional<std::string_view> error) {
    std::string out = "<html><body>\n";
    Writer writer{out};
    VisitItems(solution, writer);
    if (error) {
        out += "<p style=\"color:";
        out += WrongColour;
        out += "\"><b>Ошибка:</b> ";
        AppendHtmlText(out, *error);
        out += "</p>\n";
    }
    out += "</body></html>\n";
    return out;
}

} // namespace tavrix::worked
