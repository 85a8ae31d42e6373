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

constexpr std::string_view Minus = "\xE2\x88\x92"; // U+2212
constexpr std::string_view Dot = "\xC2\xB7";       // U+00B7
constexpr std::string_view Rule = "1px solid #000000";
constexpr std::string_view WrongColour = "#c00000";

// A number with the minus sign as «−» and "E" as a times ten to the power;
// anything else as escaped text.
void AppendMathNumber(std::string& out, std::string_view text) {
    if (!IsNumberText(text)) {
        AppendHtmlText(out, text);
        return;
    }
    const auto exponent = text.find_first_of("Ee");
    for (const char c : text.substr(0, exponent)) {
        if (c == '-')
            out += Minus;
        else
            out += c;
    }
    if (exponent == std::string_view::npos) return;
    std::string_view power = text.substr(exponent + 1);
    if (!power.empty() && power[0] == '+') power.remove_prefix(1);
    out += Dot;
    out += "10<sup>";
    AppendMathNumber(out, power);
    out += "</sup>";
}

// A formula on one line. Rich text sets a table as a block of its own, never
// within a line, so a formula holding a stacked fraction is a one-row table
// whose cells are its pieces; one without fractions stays plain text.
class Formula {
public:
    // Markup already escaped.
    void Html(std::string_view html) { text_ += html; }
    void Text(std::string_view text) { AppendHtmlText(text_, text); }

    // An entry, a factor or a value: "n/d" stacked, its sign before it, a
    // whole number over 1 as the number.
    void Value(std::string_view text) {
        const CellParts parts = TypesetParts(text);
        if (parts.Den.empty() || !IsNumberText(parts.Num) || !IsNumberText(parts.Den)) {
            AppendMathNumber(text_, parts.Den.empty() ? parts.Num : text);
            return;
        }
        std::string_view num = parts.Num;
        if (!num.empty() && num[0] == '-') {
            text_ += Minus;
            num.remove_prefix(1);
        }
        EndText();
        cells_ += "<td valign=\"middle\"><table cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse\">"
                  "<tr><td align=\"center\" style=\"border-bottom:";
        cells_ += Rule;
        cells_ += "; padding-left:2px; padding-right:2px; white-space:nowrap\">";
        AppendMathNumber(cells_, num);
        cells_ += "</td></tr><tr><td align=\"center\" style=\"padding-left:2px; padding-right:2px; "
                  "white-space:nowrap\">";
        AppendMathNumber(cells_, parts.Den);
        cells_ += "</td></tr></table></td>";
        stacked_ = true;
    }

    // A factor, in brackets when it is negative and `bracket` (TypesetBrackets) says so.
    void Factor(std::string_view text, bool bracket) {
        const bool negative = !text.empty() && text[0] == '-';
        if (bracket && negative) text_ += '(';
        Value(text);
        if (bracket && negative) text_ += ')';
    }

    // "X[1]" as X with the subscript 1, "Det" (or no name) as Δ, anything else as text.
    void Name(std::string_view name) {
        if (name.empty() || name == "Det") {
            text_ += "\xCE\x94";
            return;
        }
        const auto open = name.find('[');
        if (open != std::string_view::npos && open > 0 && name.back() == ']') {
            std::string_view index = name.substr(open + 1, name.size() - open - 2);
            while (!index.empty() && index.front() == ' ')
                index.remove_prefix(1);
            while (!index.empty() && index.back() == ' ')
                index.remove_suffix(1);
            Text(name.substr(0, open));
            text_ += "<sub>";
            Text(index);
            text_ += "</sub>";
            return;
        }
        Text(name);
    }

    bool Stacked() const { return stacked_; }

    // The formula as markup for a paragraph or a cell.
    std::string Finish() {
        if (!stacked_) return std::move(text_);
        EndText();
        std::string out = "<table cellspacing=\"0\" cellpadding=\"0\"><tr>";
        out += cells_;
        out += "</tr></table>";
        return out;
    }

private:
    void EndText() {
        if (text_.empty()) return;
        cells_ += "<td valign=\"middle\" style=\"white-space:nowrap\">";
        cells_ += text_;
        cells_ += "</td>";
        text_.clear();
    }

    std::string text_;
    std::string cells_;
    bool stacked_ = false;
};

// The value of an answer, term by term.
void AnswerValue(Formula& formula, std::string_view value) {
    ForEachAnswerToken(value, [&](AnswerToken token, std::string_view text) {
        switch (token) {
        case AnswerToken::Number:
            formula.Value(text);
            break;
        case AnswerToken::Unknown:
            formula.Name(text);
            break;
        case AnswerToken::Times:
            formula.Html("&nbsp;");
            formula.Html(Dot);
            formula.Html("&nbsp;");
            break;
        case AnswerToken::Sign:
            formula.Html("&nbsp;");
            formula.Html(text == "-" ? Minus : "+");
            formula.Html("&nbsp;");
            break;
        case AnswerToken::Comma:
            formula.Html(",&nbsp;");
            break;
        case AnswerToken::Rest:
            // Whatever else an answer holds is shown as it was typed.
            formula.Text(text);
            break;
        }
    });
}

std::string Note(const RowNote& note) {
    Formula formula;
    switch (note.Kind) {
    case NoteKind::None:
        break;
    case NoteKind::AddRow:
        formula.Html("+ стр.&nbsp;");
        formula.Html(std::to_string(note.Row));
        formula.Html("&nbsp;");
        formula.Html(Dot);
        formula.Html("&nbsp;");
        formula.Factor(note.Factor, true);
        break;
    case NoteKind::AddToRow:
        formula.Html(Dot);
        formula.Html("&nbsp;");
        formula.Factor(note.Factor, true);
        formula.Html("&nbsp;\xE2\x86\x92 стр.&nbsp;"); // →
        formula.Html(std::to_string(note.Row));
        break;
    case NoteKind::Multiply:
        formula.Html(Dot);
        formula.Html("&nbsp;");
        formula.Factor(note.Factor, true);
        break;
    }
    return formula.Finish();
}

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
            Formula formula;
            formula.Value(block.Text(r, c));
            out += formula.Finish();
            out += "</td>";
        }
        AppendBracket(out, block, r, false);
        out += "<td valign=\"middle\" style=\"padding-left:16px; white-space:nowrap\">";
        if (const RowNote* note = block.Note(r)) out += Note(*note);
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

void AppendExpansion(std::string& out, const Expansion& expansion) {
    Formula formula;
    formula.Name(expansion.Name);
    formula.Html("&nbsp;=&nbsp;");
    if (expansion.Negated) {
        formula.Html(Minus);
        formula.Html("(");
    }
    for (std::size_t t = 0; t < expansion.Terms.size(); ++t) {
        const Term& term = expansion.Terms[t];
        if (t > 0) {
            formula.Html("&nbsp;");
            formula.Html(term.Sign == '-' ? Minus : "+");
            formula.Html("&nbsp;");
        }
        for (std::size_t f = 0; f < term.Factors.size(); ++f) {
            if (f > 0) {
                formula.Html("&nbsp;");
                formula.Html(Dot);
                formula.Html("&nbsp;");
            }
            formula.Factor(term.Factors[f].Value, TypesetBrackets(expansion, t, f));
        }
    }
    if (expansion.Negated) formula.Html(")");
    formula.Html("&nbsp;=&nbsp;");
    formula.Value(expansion.Value);
    const bool stacked = formula.Stacked();
    if (!stacked) out += "<p>";
    out += formula.Finish();
    out += stacked ? "\n" : "</p>\n";
}

// An answer framed, in bold: the frame's opening, closed by "</td></tr></table>".
constexpr std::string_view AnswerFrame = "<table cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse:collapse; "
                                         "margin-top:4px; margin-bottom:4px\"><tr><td style=\"border:1px solid "
                                         "#000000; font-weight:bold\">";

void AppendAnswer(std::string& out, const Answer& answer) {
    Formula formula;
    formula.Name(answer.Name);
    formula.Html(IsEquationAnswer(answer) ? ":&nbsp;" : "&nbsp;=&nbsp;");
    AnswerValue(formula, answer.Value);
    out += AnswerFrame;
    out += formula.Finish();
    out += "</td></tr></table>\n";
}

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
    void operator()(const Expansion& expansion) const { AppendExpansion(out, expansion); }
    void operator()(const Answer& answer) const { AppendAnswer(out, answer); }
    void operator()(const worked::Formula& formula) const {
        if (!formula.Result && formula.Kind != LineKind::Text) {
            // A sentence in the type of its line: a verdict bold, a message in italics.
            out += formula.Kind == LineKind::Message ? "<div style=\"font-style:italic\">"
                                                     : "<div style=\"font-weight:bold\">";
            AppendLayoutHtml(out, Typeset(*formula.Value));
            out += "</div>\n";
            return;
        }
        if (!formula.Result) {
            out += "<div>";
            AppendLayoutHtml(out, Typeset(*formula.Value));
            out += "</div>\n";
            return;
        }
        // An answer framed, in bold, as the answers of the other items.
        out += AnswerFrame;
        AppendLayoutHtml(out, Typeset(*formula.Value));
        out += "</td></tr></table>\n";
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

// A formula's weight: each number 1, a stacked fraction StackedWeight.
std::size_t FormulaWeight(const Expr& e) {
    std::size_t weight = 0;
    if (e.Kind == Shape::Number) weight += e.Value.Den.empty() || e.Value.Den == "1" ? 1 : StackedWeight;
    for (const Expr& part : e.Parts)
        weight += FormulaWeight(part);
    for (const Expr& note : e.Notes)
        weight += FormulaWeight(note);
    return weight;
}

} // namespace

std::size_t TypesetWeight(const Solution& solution) {
    // A slash is a stacked fraction (one over 1 counted too: it is rare).
    const auto stacked = [](std::string_view text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '/')) * (StackedWeight - 1);
    };
    std::size_t weight = 0;
    for (const Item& item : solution.Items) {
        if (const auto* block = std::get_if<Block>(&item)) {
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
