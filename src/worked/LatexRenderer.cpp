// The worked solution as a LaTeX document: matrices in brackets with a bar
// before the right part, stacked fractions, row notes beside their rows.
#include <algorithm>
#include <charconv>

#include "platform/Utf8.h"
#include "worked/Layout.h"
#include "worked/Renderers.h"
#include "worked/ShownText.h"

namespace tavrix::worked {

namespace {

// cmap gives the PDF's Cyrillic letters their Unicode names, so that they can
// be searched and copied; textcomp has «№». Formulas stand at one left
// indent (fleqn), so that the matrices of one chain start at one left edge.
constexpr std::string_view Preamble = "\\documentclass[12pt]{article}\n"
                                      "\\usepackage{cmap}\n"
                                      "\\usepackage[T2A]{fontenc}\n"
                                      "\\usepackage[utf8]{inputenc}\n"
                                      "\\usepackage[russian]{babel}\n"
                                      "\\usepackage{textcomp}\n"
                                      "\\usepackage[fleqn]{amsmath}\n"
                                      "\\setlength{\\mathindent}{1em}\n"
                                      "\\setlength{\\parindent}{0pt}\n"
                                      "\\allowdisplaybreaks\n"
                                      // A break inside a long word: the line it ends is
                                      // set ragged, a line that runs on is unchanged.
                                      "\\newcommand{\\wordbreak}{\\hspace{0pt plus 1fil}\\allowbreak"
                                      "\\hspace{0pt plus -1fil}}\n"
                                      "\\begin{document}\n";

constexpr std::size_t BreakLength = LatexBreakLength;
constexpr std::size_t WordLength = 20;
constexpr std::size_t CutLength = LatexCutLength;
constexpr std::string_view CutTextMark = "\\ldots{} (сокращено)";

void AppendNumber(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Whether a layout holds a stacked fraction, which needs its row spaced.
bool HasFraction(const LayoutNode& node) {
    if (node.Kind == Box::Fraction) return true;
    return std::any_of(node.Children.begin(), node.Children.end(), HasFraction);
}

bool RowHasFraction(const Block& block, int r) {
    for (int c = 1; c <= block.Columns; ++c) {
        // A plain number's parts tell at once; a formula is laid out.
        const std::optional<NumberParts> parts =
            block.EntryFormula(r, c) == nullptr ? TextNumber(block.Text(r, c)) : std::nullopt;
        if (parts ? !parts->Den.empty() && parts->Den != "1" : HasFraction(CellLayout(block, r, c))) return true;
    }
    return false;
}

void AppendSentence(std::string& out, LineKind kind, const LayoutNode& layout, std::string_view end = "}\n\n");

void AppendBlock(std::string& out, const Block& block, bool joined) {
    if (block.ExchangedA != 0) {
        out += "\\[ \\text{стр.}\\,";
        AppendNumber(out, block.ExchangedA);
        out += " \\leftrightarrow \\text{стр.}\\,";
        AppendNumber(out, block.ExchangedB);
        out += " \\]\n";
    } else if (block.HeadingFormula) {
        AppendSentence(out, block.Result ? LineKind::Heading : LineKind::Message, Typeset(*block.HeadingFormula),
                       "}\n");
    } else if (!block.Heading.empty()) {
        out += block.Result ? "\\textbf{" : "\\emph{";
        AppendLatexText(out, block.Heading);
        out += "}\n";
    }
    out += "\\[\n";
    // Rows of stacked fractions, in the entries or in the notes beside them,
    // set apart so that they never touch and the notes stay beside their rows.
    bool fractions = false;
    for (int r = 1; r <= block.Rows && !fractions; ++r) {
        const RowNote* note = block.Note(r);
        fractions = RowHasFraction(block, r) || (note != nullptr && HasFraction(NoteLayout(*note)));
    }
    if (fractions) out += "\\renewcommand{\\arraystretch}{1.6}\n";
    // Every matrix of a chain behind a «~» (determinants behind «=», «= −»
    // after an exchange), the first one behind an empty one as wide, so that
    // they all start at one left edge.
    if (joined && block.Determinant)
        out += block.ExchangedA != 0 ? "\\mathrel{=}-\\quad\n" : "\\mathrel{=}\\phantom{-}\\quad\n";
    else if (joined)
        out += "\\sim\\quad\n";
    else if (block.Chain != 0)
        out +=
            block.Determinant ? "\\mathrel{\\phantom{=}}\\phantom{-}\\quad\n" : "\\mathrel{\\phantom{\\sim}}\\quad\n";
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
            AppendLayoutLatex(out, CellLayout(block, r, c));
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
            AppendLayoutLatex(out, NoteLayout(*block.Note(r)));
            out += r < block.Rows ? " \\\\\n" : "\n";
        }
        out += "\\end{array}";
    }
    out += "\n\\]\n";
}

// Wider than a line of the page holds at 12pt, about.
constexpr std::size_t LongFormulaWidth = 60;
// A long formula in display style within a paragraph of its own, at the
// displays' indent: TeX breaks it after a relation or an operation of its
// outer level where a display would run off the page, and indents what runs on.
constexpr std::string_view LongFormulaStart =
    "\\par{\\raggedright\\hangindent=2\\mathindent\\hangafter=1\\noindent\\hspace*{\\mathindent}\\(\\displaystyle ";
constexpr std::string_view LongFormulaEnd = "\\)\\par}\n";

void AppendLine(std::string& out, const Line& line) {
    const std::string_view text = line.Text;
    // Engines that record a blank line or a rule as text have it recognised by its characters.
    if (line.Kind == LineKind::Blank || text.find_first_not_of(' ') == std::string_view::npos) {
        out += "\\medskip\n\n";
        return;
    }
    if (line.Kind == LineKind::Rule || text.find_first_not_of("_ ") == std::string_view::npos) {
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
    case LineKind::Blank:
    case LineKind::Rule:
        out += "{";
        break;
    }
    AppendLatexText(out, text);
    out += "}\n\n";
}

// About how many characters wide a layout is set: its letters and digits,
// an operation with its spaces as three, the wider part of a fraction, a
// matrix by its columns.
std::size_t Width(const LayoutNode& node) {
    switch (node.Kind) {
    case Box::Operator:
        return 3;
    case Box::Number:
    case Box::Identifier:
    case Box::Words: {
        std::size_t letters = 0;
        for (const char c : node.Text)
            letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return letters;
    }
    case Box::Fraction:
        return std::max(Width(node.Children[0]), Width(node.Children[1]));
    case Box::Table:
        return static_cast<std::size_t>(node.Columns) * 4 + 2;
    default:
        break;
    }
    std::size_t width = 0;
    for (const LayoutNode& child : node.Children)
        width += Width(child);
    return width;
}
// A run's heading: a section of the document (its caption, the task below
// it), so that an answer sheet of several runs reads as several exercises.
void AppendRunStart(std::string& out, const RunStart& start, int number) {
    out += "\\section*{";
    AppendLatexText(out, RunTitle(start, number));
    out += "}\n";
    for (const TaskPart& part : start.Parts) {
        if (!part.Rows.empty()) {
            AppendBlock(out, TaskBlock(part), false);
        } else if (part.Text.empty()) {
            out += "\\medskip\n";
        } else {
            // A paragraph a line, so that no line of the task is read as an option of "\\\\".
            out += "\\noindent ";
            AppendLatexText(out, part.Text);
            out += "\\par\n";
        }
    }
    out += "\\medskip\n\n";
}

// A sentence of words and values as a paragraph of its kind, as a line is:
// its words as text, which TeX breaks between lines, and the formulas between
// them inline math, each run of them one formula.
void AppendSentence(std::string& out, LineKind kind, const LayoutNode& layout, std::string_view end) {
    out += kind == LineKind::Message ? "\\emph{" : kind == LineKind::Text ? "{" : "\\textbf{";
    LayoutNode math;
    const auto flush = [&] {
        if (math.Children.empty()) return;
        out += "\\(\\displaystyle ";
        AppendLayoutLatex(out, math.Children.size() == 1 ? math.Children[0] : math);
        out += "\\)";
        math.Children.clear();
    };
    if (layout.Kind != Box::Row) {
        math.Children.push_back(layout);
    } else {
        for (const LayoutNode& child : layout.Children) {
            if (child.Kind != Box::Words) {
                math.Children.push_back(child);
                continue;
            }
            flush();
            AppendLatexText(out, child.Text);
        }
    }
    flush();
    out += end;
}

// Writes each item of a solution with the functions above.
struct Writer {
    std::string& out;
    void operator()(const RunStart& start, int number) const { AppendRunStart(out, start, number); }
    void operator()(const Block& block, bool joined) const { AppendBlock(out, block, joined); }
    void operator()(const Line& line) const { AppendLine(out, line); }
    void operator()(const Expansion& expansion) const { Write(Typeset(ExpansionExpr(expansion)), false); }
    void operator()(const Answer& answer) const { Write(Typeset(AnswerExpr(answer)), true); }
    void operator()(const Figure& figure) const { out += FigureTikz(figure); }
    void operator()(const Formula& formula) const {
        const LayoutNode layout = Typeset(*formula.Value);
        if (formula.Kind != LineKind::Text && !formula.Result) {
            AppendSentence(out, formula.Kind, layout);
            return;
        }
        Write(layout, formula.Result);
    }
    // A formula line, framed where it is an answer.
    void Write(const LayoutNode& layout, bool result) const {
        const bool longFormula = Width(layout) > LongFormulaWidth;
        if (result && longFormula) {
            // A long answer framed as a paragraph of the line's width, in which
            // it breaks as a long formula does: a \boxed display that runs off
            // the page is cut there, and the answer with it.
            out += "\\par\\noindent\\hspace*{\\mathindent}\\fbox{\\parbox{\\dimexpr\\linewidth-\\mathindent-2\\fboxsep"
                   "-2\\fboxrule\\relax}{\\raggedright\\hangindent=\\mathindent\\hangafter=1\\(\\displaystyle ";
            AppendLayoutLatex(out, layout);
            out += "\\)}}\\par\\medskip\n";
        } else if (result) {
            out += "\\[ \\boxed{";
            AppendLayoutLatex(out, layout);
            out += "} \\]\n";
        } else if (longFormula) {
            out += LongFormulaStart;
            AppendLayoutLatex(out, layout);
            out += LongFormulaEnd;
        } else {
            out += "\\[ ";
            AppendLayoutLatex(out, layout);
            out += " \\]\n";
        }
    }
};

} // namespace

// The math command of a Greek letter, or nothing for any other character.
std::string_view GreekCommand(char32_t code) {
    static constexpr std::string_view Lower[] = {
        "alpha", "beta",   "gamma",   "delta",  "varepsilon", "zeta", "eta",   "theta", "iota",
        "kappa", "lambda", "mu",      "nu",     "xi",         "",     "pi",    "rho",   "varsigma",
        "sigma", "tau",    "upsilon", "varphi", "chi",        "psi",  "omega",
    };
    if (code >= 0x3B1 && code <= 0x3C9) return Lower[code - 0x3B1];
    switch (code) {
    case 0x394:
        return "Delta";
    case 0x3A6:
        return "Phi";
    case 0x3A3:
        return "Sigma";
    case 0x3A9:
        return "Omega";
    default:
        return {};
    }
}

void AppendLatexText(std::string& out, std::string_view text) {
    std::size_t run = 0;
    std::size_t characters = 0;
    std::size_t word = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (characters++ == CutLength) {
            out += CutTextMark;
            return;
        }
        const std::size_t before = out.size();
        const char32_t code = NextShownCodePoint(text, i);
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
            out += "\\textnumero{}";
            break;
        // The signs of the eigenvalue working, which the T2A fonts lack as text.
        case U'λ':
            out += "\\ensuremath{\\lambda}";
            break;
        case U'√':
            out += "\\ensuremath{\\surd}";
            break;
        case U'≈':
            out += "\\ensuremath{\\approx}";
            break;
        case U'≠':
            out += "\\ensuremath{\\neq}";
            break;
        case U'±':
            out += "\\ensuremath{\\pm}";
            break;
        case U'·':
            out += "\\ensuremath{\\cdot}";
            break;
        case U'°':
            out += "\\ensuremath{^\\circ}";
            break;
        case U'≤':
            out += "\\ensuremath{\\le}";
            break;
        case U'≥':
            out += "\\ensuremath{\\ge}";
            break;
        case U'⇒':
            out += "\\ensuremath{\\Rightarrow}";
            break;
        case U'→':
            out += "\\ensuremath{\\to}";
            break;
        case U'∼':
            out += "\\ensuremath{\\sim}";
            break;
        case U'¹':
        case U'²':
        case U'³':
            out += "\\ensuremath{^";
            out += static_cast<char>(code == U'¹' ? '1' : code == U'²' ? '2' : '3');
            out += '}';
            break;
        case U'⁴':
            out += "\\ensuremath{^4}";
            break;
        case '\n':
            // A line break of the text is a space: two would end the paragraph.
            out += ' ';
            break;
        default:
            if (code >= 0x20 && code < 0x7F) {
                out += static_cast<char>(code);
            } else if ((code >= 0x410 && code <= 0x44F) || code == 0x401 || code == 0x451) {
                // Cyrillic letters: two bytes of UTF-8, which the T2A fonts hold.
                AppendUtf8(out, code);
            } else if (const std::string_view greek = GreekCommand(code); !greek.empty()) {
                // The Greek letters of the working (λ, Δ, φ, π, α…) in math.
                out += "\\ensuremath{\\";
                out += greek;
                out += '}';
            } else {
                // What the fonts do not hold, U+FFFD of the rule included.
                out += '?';
            }
        }
        const bool inWord = i < text.size() && text[i] != ' ' && text[i] != '\n';
        word = code == ' ' || code == '\n' ? 0 : word + 1;
        // A word longer than a line may break every WordLength characters,
        // so that nothing of it runs off the page.
        if (word >= WordLength && inWord) {
            out += "\\wordbreak{}";
            word = 0;
        }
        run += out.size() - before;
        // A break between two characters, never before a space (TeX would drop
        // it at the start of the next line).
        if (run >= BreakLength && inWord) {
            out += "%\n";
            run = 0;
        }
    }
}

std::string RenderLatex(const Solution& solution, std::optional<std::string_view> error) {
    std::string out(Preamble);
    // TikZ only where there is a drawing: the other documents need no more than they did.
    if (std::any_of(solution.Items.begin(), solution.Items.end(),
                    [](const Item& item) { return std::holds_alternative<Figure>(item); }))
        out.insert(out.rfind("\\begin{document}"), "\\usepackage{tikz}\n");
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
