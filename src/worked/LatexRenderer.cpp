// The worked solution as a LaTeX document: matrices in brackets with a bar
// before the right part, stacked fractions, row notes beside their rows.
#include <charconv>

#include "platform/Utf8.h"
#include "worked/Renderers.h"

namespace tavrix::worked {

namespace {

// cmap gives the PDF's Cyrillic letters their Unicode names, so that they can
// be searched and copied.
constexpr std::string_view Preamble = "\\documentclass[12pt]{article}\n"
                                      "\\usepackage{cmap}\n"
                                      "\\usepackage[T2A]{fontenc}\n"
                                      "\\usepackage[utf8]{inputenc}\n"
                                      "\\usepackage[russian]{babel}\n"
                                      "\\usepackage{amsmath}\n"
                                      "\\setlength{\\parindent}{0pt}\n"
                                      "\\allowdisplaybreaks\n"
                                      "\\begin{document}\n";

void AppendNumber(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A number as math: its digits (a decimal comma braced so that it takes no
// space), "E" as a times ten to the power.
void AppendMathNumber(std::string& out, std::string_view text) {
    if (!IsNumberText(text)) {
        out += "\\text{";
        AppendLatexText(out, text);
        out += '}';
        return;
    }
    const auto exponent = text.find_first_of("Ee");
    const std::string_view mantissa = text.substr(0, exponent);
    for (const char c : mantissa) {
        if (c == ',')
            out += "{,}";
        else
            out += c;
    }
    if (exponent != std::string_view::npos) {
        std::string_view power = text.substr(exponent + 1);
        if (!power.empty() && power[0] == '+') power.remove_prefix(1);
        out += "\\cdot 10^{";
        out += power;
        out += '}';
    }
}

bool IsNegative(std::string_view text) {
    return !text.empty() && text[0] == '-';
}

// An entry, a factor or a value: "n/d" as a stacked fraction, its sign before it.
void AppendValue(std::string& out, std::string_view text) {
    const CellParts parts = SplitFraction(text);
    if (parts.Den.empty() || !IsNumberText(parts.Num) || !IsNumberText(parts.Den)) {
        AppendMathNumber(out, text);
        return;
    }
    std::string_view num = parts.Num;
    if (IsNegative(num)) {
        out += '-';
        num.remove_prefix(1);
    }
    out += "\\frac{";
    AppendMathNumber(out, num);
    out += "}{";
    AppendMathNumber(out, parts.Den);
    out += '}';
}

// A factor after another: a negative one in brackets.
void AppendFactor(std::string& out, std::string_view text, bool bracket) {
    if (bracket && IsNegative(text)) {
        out += "\\left(";
        AppendValue(out, text);
        out += "\\right)";
    } else {
        AppendValue(out, text);
    }
}

// "X[1]" as X with subscript 1, "Det" as Δ, anything else as text.
void AppendName(std::string& out, std::string_view name) {
    if (name.empty() || name == "Det") {
        out += "\\Delta";
        return;
    }
    const auto open = name.find('[');
    if (open != std::string_view::npos && name.back() == ']' && open > 0) {
        out += "\\text{";
        AppendLatexText(out, name.substr(0, open));
        out += "}_{";
        AppendLatexText(out, name.substr(open + 1, name.size() - open - 2));
        out += '}';
        return;
    }
    out += "\\text{";
    AppendLatexText(out, name);
    out += '}';
}

// The value of an answer, term by term.
void AppendAnswerValue(std::string& out, std::string_view value) {
    ForEachAnswerToken(value, [&](AnswerToken token, std::string_view text) {
        switch (token) {
        case AnswerToken::Number:
            AppendValue(out, text);
            break;
        case AnswerToken::Unknown:
            AppendName(out, text);
            break;
        case AnswerToken::Times:
            out += "\\cdot ";
            break;
        case AnswerToken::Sign:
            out += text;
            break;
        case AnswerToken::Comma:
            out += ",\\ ";
            break;
        case AnswerToken::Rest:
            // Whatever else an answer holds is written as text.
            out += "\\text{";
            AppendLatexText(out, text);
            out += '}';
            break;
        }
    });
}

void AppendNote(std::string& out, const RowNote& note) {
    switch (note.Kind) {
    case NoteKind::None:
        break;
    case NoteKind::AddRow:
        out += "+\\,\\text{стр.}\\,";
        AppendNumber(out, note.Row);
        out += "\\cdot";
        AppendFactor(out, note.Factor, true);
        break;
    case NoteKind::AddToRow:
        out += "\\cdot";
        AppendFactor(out, note.Factor, true);
        out += "\\;\\to\\;\\text{стр.}\\,";
        AppendNumber(out, note.Row);
        break;
    case NoteKind::Multiply:
        out += "\\cdot";
        AppendFactor(out, note.Factor, true);
        break;
    }
}

bool RowHasFraction(const Block& block, int r) {
    if (block.Kind != Numbers::Fractions) return false;
    for (int c = 1; c <= block.Columns; ++c)
        if (!block.Parts(r, c).Den.empty()) return true;
    return false;
}

void AppendBlock(std::string& out, const Block& block, bool joined) {
    if (block.ExchangedA != 0) {
        out += "\\[ \\text{стр.}\\,";
        AppendNumber(out, block.ExchangedA);
        out += " \\leftrightarrow \\text{стр.}\\,";
        AppendNumber(out, block.ExchangedB);
        out += " \\]\n";
    } else if (!block.Heading.empty()) {
        out += block.Result ? "\\textbf{" : "\\emph{";
        AppendLatexText(out, block.Heading);
        out += "}\n";
    }
    out += "\\[\n";
    if (joined) out += "\\sim\\quad\n";
    out += block.Determinant ? "\\left|" : "\\left(";
    out += "\\begin{array}{";
    for (int c = 1; c <= block.Columns; ++c) {
        if (c == block.Bar) out += '|';
        out += 'r';
    }
    out += "}\n";
    for (int r = 1; r <= block.Rows; ++r) {
        for (int c = 1; c <= block.Columns; ++c) {
            if (c > 1) out += " & ";
            // A wrong entry of a student's step is framed.
            if (block.IsMarked(r, c)) out += "\\boxed{";
            AppendValue(out, block.Text(r, c));
            if (block.IsMarked(r, c)) out += '}';
        }
        out += r < block.Rows ? " \\\\\n" : "\n";
    }
    out += "\\end{array}";
    out += block.Determinant ? "\\right|" : "\\right)";
    bool noted = false;
    for (int r = 1; r <= block.Rows && !noted; ++r)
        noted = block.Note(r) != nullptr && block.Note(r)->Kind != NoteKind::None;
    if (noted) {
        // The notes in a column of their own, each row as tall as the matrix's.
        out += "\n\\begin{array}{l}\n";
        for (int r = 1; r <= block.Rows; ++r) {
            if (RowHasFraction(block, r)) out += "\\vphantom{\\frac{1}{1}}";
            AppendNote(out, *block.Note(r));
            out += r < block.Rows ? " \\\\\n" : "\n";
        }
        out += "\\end{array}";
    }
    out += "\n\\]\n";
}

void AppendExpansion(std::string& out, const Expansion& expansion) {
    out += "\\[ ";
    AppendName(out, expansion.Name);
    out += " = ";
    if (expansion.Negated) out += "-\\left(";
    bool firstTerm = true;
    for (const Term& term : expansion.Terms) {
        if (!firstTerm) out += term.Sign == '-' ? " - " : " + ";
        bool firstFactor = true;
        for (const Factor& factor : term.Factors) {
            if (!firstFactor) out += " \\cdot ";
            AppendFactor(out, factor.Value, !(firstTerm && firstFactor && !expansion.Negated) || factor.Bracketed);
            firstFactor = false;
        }
        firstTerm = false;
    }
    if (expansion.Negated) out += "\\right)";
    out += " = ";
    AppendValue(out, expansion.Value);
    out += " \\]\n";
}

void AppendLine(std::string& out, const Line& line) {
    const std::string_view text = line.Text;
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        out += "\\medskip\n\n";
        return;
    }
    if (text.find_first_not_of("_ ") == std::string_view::npos) {
        out += "\\noindent\\rule{\\linewidth}{0.4pt}\n\n";
        return;
    }
    switch (line.Kind) {
    case LineKind::Heading:
    case LineKind::Verdict:
        out += "\\textbf{";
        break;
    case LineKind::Message:
        out += "\\emph{";
        break;
    case LineKind::Text:
        out += "{";
        break;
    }
    AppendLatexText(out, text);
    out += "}\n\n";
}

void AppendAnswer(std::string& out, const Answer& answer) {
    out += "\\[ \\boxed{";
    AppendName(out, answer.Name);
    // An equation's answer ("плоскость(ABC): 2x + y - z - 5 = 0") follows its name after a colon.
    out += IsEquationAnswer(answer) ? "\\colon\\ " : " = ";
    AppendAnswerValue(out, answer.Value);
    out += "} \\]\n";
}

// Writes each item of a solution with the functions above.
struct Writer {
    std::string& out;
    void operator()(const Block& block, bool joined) const { AppendBlock(out, block, joined); }
    void operator()(const Line& line) const { AppendLine(out, line); }
    void operator()(const Expansion& expansion) const { AppendExpansion(out, expansion); }
    void operator()(const Answer& answer) const { AppendAnswer(out, answer); }
};

} // namespace

void AppendLatexText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = NextCodePoint(text, i);
        switch (code) {
        case '\\':
            out += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '$':
        case '%':
        case '#':
        case '&':
        case '_':
            out += '\\';
            out += static_cast<char>(code);
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '<':
            out += "\\ensuremath{<}";
            break;
        case '>':
            out += "\\ensuremath{>}";
            break;
        case '|':
            out += "\\ensuremath{|}";
            break;
        case '"':
            out += "{''}";
            break;
        case U'«':
            out += "<<";
            break;
        case U'»':
            out += ">>";
            break;
        case U'—':
            out += "---";
            break;
        case U'–':
            out += "--";
            break;
        case U'−':
            out += '-';
            break;
        case U'×':
            out += "\\ensuremath{\\times}";
            break;
        case U'№':
            out += "\\No{}";
            break;
        default:
            if (code >= 0x20 && code < 0x7F) {
                out += static_cast<char>(code);
            } else if ((code >= 0x410 && code <= 0x44F) || code == 0x401 || code == 0x451) {
                // Cyrillic letters: two bytes of UTF-8, which the T2A fonts hold.
                AppendUtf8(out, code);
            } else if (code == '\t' || code == '\n' || code == '\r') {
                out += ' ';
            } else {
                out += '?';
            }
        }
    }
}

std::string RenderLatex(const Solution& solution, std::optional<std::string_view> error) {
    std::string out(Preamble);
    VisitItems(solution, Writer{out});
    if (error) {
        out += "\\medskip\n\\textbf{Ошибка:} ";
        AppendLatexText(out, *error);
        out += "\n";
    }
    out += "\\end{document}\n";
    return out;
}

} // namespace tavrix::worked
