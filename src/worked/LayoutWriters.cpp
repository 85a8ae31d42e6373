// The writers of a layout (Layout.h): each a walk of the tree that decides nothing.
#include <charconv>
#include <utility>

#include "worked/Layout.h"
#include "worked/Renderers.h"

namespace tavrix::worked {

namespace {

// Writes a finished layout tree as LaTeX, as Qt rich text or as JSON, each by a recursive walk.
// The LaTeX and JSON walks append to the caller's string as they go. Rich text needs state: a
// RichLine collects inline markup until a stacked piece comes, then moves the pieces into cells of
// a one-row table, and Finish() decides which form to return. The walks index a node's children by
// position, so a fraction must have two, scripts three and a table Rows × Columns, as the typeset
// pass builds them.
void AppendInt(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

bool IsLatinName(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// Whether a node holds a stacked fraction, which makes its row of a table taller.
bool HasFraction(const LayoutNode& n) {
    // Searches the whole subtree through Children, so a fraction deep inside a bracket or an
    // exponent counts too; a table's Notes are not looked at.
    if (n.Kind == Box::Fraction) return true;
    for (const LayoutNode& child : n.Children)
        if (HasFraction(child)) return true;
    return false;
}

// ---- LaTeX ----

// The Greek letters that the course names things by; the T2A fonts hold none of them as text.
std::string_view LatexLetter(std::string_view letter) {
    // The whole name must match. The letter commands end in a space because TeX reads letters as
    // part of a command's name: \Delta before x would otherwise become \Deltax. The degree sign is
    // here because it arrives as an Identifier. No match gives an empty view, and the caller then
    // sets the name as text.
    static constexpr std::pair<std::string_view, std::string_view> Greek[] = {
        {"Δ", "\\Delta "}, {"λ", "\\lambda "}, {"α", "\\alpha "}, {"β", "\\beta "},
        {"γ", "\\gamma "}, {"δ", "\\delta "},  {"μ", "\\mu "},    {"φ", "\\varphi "},
        {"π", "\\pi "},    {"σ", "\\sigma "},  {"ω", "\\omega "}, {"°", "^{\\circ}"},
    };
    for (const auto& [utf8, command] : Greek)
        if (letter == utf8) return command;
    return {};
}

std::string_view LatexOperator(std::string_view op) {
    if (op == "+" || op == "=" || op == "," || op == ";") return op;
    if (op == "\xE2\x88\x92") return "-";
    if (op == "\xC2\xB7") return "\\cdot ";
    if (op == "\xE2\x89\x88") return "\\approx ";
    if (op == "\xE2\x89\xA0") return "\\neq ";
    if (op == "\xE2\x88\xBC") return "\\sim ";
    if (op == "\xE2\x87\x92") return "\\Rightarrow ";
    if (op == "\xC2\xB1") return "\\pm ";
    return {};
}

std::string_view LatexFence(std::string_view fence) {
    if (fence == "|" || fence == "(" || fence == ")" || fence == "[" || fence == "]") return fence;
    // A full stop is TeX's invisible delimiter, so \left and \right stay paired when a side has no
    // bracket or one not listed.
    return ".";
}

void Latex(std::string& out, const LayoutNode& n, bool inTable) {
    // inTable passes through rows, brackets and script bases and is dropped inside fractions,
    // roots and scripts, so only the outermost fraction of a matrix entry is set with \dfrac.
    switch (n.Kind) {
    case Box::Row:
        for (const LayoutNode& child : n.Children)
            Latex(out, child, inTable);
        break;
    case Box::Number:
        // In math mode a bare comma is punctuation and gets a space after it; the braces make it
        // an ordinary symbol, so 1,5 is written 1{,}5.
        for (const char c : n.Text) {
            if (c == ',')
                out += "{,}";
            else
                out += c;
        }
        break;
    case Box::Identifier:
        if (n.Arrow) {
            // A letter's arrow is \vec's; a name of points gets one as long as the name.
            const bool letters = n.Text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                          "0123456789") == std::string::npos &&
                                 !n.Text.empty();
            // size() counts bytes: A gets \vec, AB the long arrow, and so does a single letter
            // outside ASCII, which then goes through \text below.
            out += n.Text.size() == 1 ? "\\vec{" : "\\overrightarrow{";
            if (letters) {
                out += n.Text;
            } else {
                out += "\\text{";
                AppendLatexText(out, n.Text);
                out += '}';
            }
            out += '}';
        } else if (IsLatinName(n.Text)) {
            out += n.Text;
        } else if (const std::string_view letter = LatexLetter(n.Text); !letter.empty()) {
            out += letter;
        } else {
            out += "\\text{";
            AppendLatexText(out, n.Text);
            out += '}';
        }
        break;
    case Box::Operator:
        if (const std::string_view op = LatexOperator(n.Text); !op.empty()) {
            out += op;
        } else {
            out += "\\text{";
            AppendLatexText(out, n.Text);
            out += '}';
        }
        break;
    case Box::Words: {
        // A word at a time, with a break allowed between two: a long formula's
        // words run on to its next line rather than off the page.
        std::string_view words = n.Text;
        for (std::size_t space = words.find(' '); space != std::string_view::npos; space = words.find(' ')) {
            // A leading, trailing or doubled space ends the splitting, and the rest goes out as
            // one \text, which keeps its spaces and avoids empty pieces. Otherwise each pass
            // removes at least two bytes, so the loop ends: "a b c" leaves three pieces with two
            // allowed breaks.
            if (space == 0 || space + 1 == words.size() || words[space + 1] == ' ') break;
            out += "\\text{";
            AppendLatexText(out, words.substr(0, space));
            out += "}\\allowbreak\\ ";
            words.remove_prefix(space + 1);
        }
        out += "\\text{";
        AppendLatexText(out, words);
        out += '}';
        break;
    }
    case Box::Fraction:
        // At full size inside a matrix, as in the line around it.
        out += inTable ? "\\dfrac{" : "\\frac{";
        Latex(out, n.Children[0], false);
        out += "}{";
        Latex(out, n.Children[1], false);
        out += '}';
        break;
    case Box::Radical:
        out += "\\sqrt{";
        Latex(out, n.Children[0], false);
        out += '}';
        break;
    case Box::Fenced:
        out += "\\left";
        out += LatexFence(n.Open);
        Latex(out, n.Children[0], inTable);
        out += "\\right";
        out += LatexFence(n.Close);
        break;
    case Box::Scripts:
        // The braces make the scripts belong to the whole base, as in {10}^{-3}, and not to its
        // last character alone.
        out += '{';
        Latex(out, n.Children[0], inTable);
        out += '}';
        if (!n.Children[1].Empty()) {
            out += "_{";
            Latex(out, n.Children[1], false);
            out += '}';
        }
        if (!n.Children[2].Empty()) {
            out += "^{";
            Latex(out, n.Children[2], false);
            out += '}';
        }
        break;
    case Box::Table:
        // Rows of stacked fractions spaced apart so that they never touch.
        out += "{\\renewcommand{\\arraystretch}{1.4}\\left";
        out += LatexFence(n.Open);
        out += "\\begin{array}{";
        // The bar goes before its own column: three columns with Bar 3 give rr|r. Bar 0 matches no
        // column.
        for (int c = 1; c <= n.Columns; ++c) {
            if (c == n.Bar) out += '|';
            out += 'r';
        }
        out += '}';
        for (int r = 1; r <= n.Rows; ++r) {
            if (r > 1) out += " \\\\ ";
            for (int c = 1; c <= n.Columns; ++c) {
                if (c > 1) out += " & ";
                // A wrong entry of a student's step is framed.
                if (n.IsMarked(r, c)) out += "\\boxed{";
                Latex(out, n.Entry(r, c), true);
                if (n.IsMarked(r, c)) out += '}';
            }
        }
        out += "\\end{array}\\right";
        out += LatexFence(n.Close);
        if (!n.Notes.empty()) {
            // The notes in an array of their own, each row as tall as the table's.
            out += "\\quad\\begin{array}{l}";
            for (int r = 1; r <= n.Rows; ++r) {
                if (r > 1) out += " \\\\ ";
                // The notes' array knows nothing of the other one's row heights, so a row with a
                // stacked fraction gets an invisible strut as tall as \dfrac and of no width;
                // without it the notes would drift from their rows.
                bool tall = false;
                for (int c = 1; c <= n.Columns; ++c)
                    tall = tall || HasFraction(n.Entry(r, c));
                if (tall) out += "\\vphantom{\\dfrac{1}{1}}";
                Latex(out, n.Notes[static_cast<std::size_t>(r - 1)], false);
            }
            out += "\\end{array}";
        }
        // Ends the group opened before \renewcommand, so the stretch of 1.4 covers this table and
        // its notes and does not reach what follows.
        out += '}';
        break;
    }
}

// ---- Qt's rich text ----

constexpr std::string_view Rule = "1px solid #000000";
constexpr std::string_view WrongColour = "#c00000";

// A formula's markup: inline text as long as it can be, and where a stacked
// fraction or a matrix comes, a one-row table whose cells are the pieces.
class RichLine {
public:
    // Adds a node to the line. A nested row or bracket writes into the same object, so its pieces
    // become neighbours in one table row; parts that need markup of their own go through Piece(),
    // which starts a new line.
    void Write(const LayoutNode& n) {
        switch (n.Kind) {
        case Box::Row:
            for (const LayoutNode& child : n.Children)
                Write(child);
            break;
        case Box::Number:
            AppendHtmlText(text_, n.Text);
            break;
        case Box::Identifier:
            // A vector in bold, as print sets it where no arrow can be drawn.
            if (n.Arrow) {
                text_ += "<b>";
                AppendHtmlText(text_, n.Text);
                text_ += "</b>";
                break;
            }
            if (IsLatinName(n.Text)) text_ += "<i>";
            AppendHtmlText(text_, n.Text);
            if (IsLatinName(n.Text)) text_ += "</i>";
            break;
        case Box::Operator:
            if (n.Prefix || n.Text == ",") {
                AppendHtmlText(text_, n.Text);
            } else if (n.Text == ";") {
                // Between a vector's coordinates.
                text_ += ";&nbsp;";
            } else {
                text_ += "&nbsp;";
                AppendHtmlText(text_, n.Text);
                text_ += "&nbsp;";
            }
            break;
        case Box::Words:
            AppendHtmlText(text_, n.Text);
            break;
        case Box::Fraction: {
            // The fraction is a table of two rows whose upper cell's bottom border is the bar.
            // Piece() renders each part by itself, so a fraction within it becomes a table inside
            // the cell.
            std::string cell = "<table cellspacing=\"0\" cellpadding=\"0\" "
                               "style=\"border-collapse:collapse\"><tr><td align=\"center\" style=\"border-bottom:";
            cell += Rule;
            cell += "; padding-left:2px; padding-right:2px; white-space:nowrap\">";
            cell += Piece(n.Children[0]);
            cell += "</td></tr><tr><td align=\"center\" style=\"padding-left:2px; padding-right:2px; "
                    "white-space:nowrap\">";
            cell += Piece(n.Children[1]);
            cell += "</td></tr></table>";
            AddCell(std::move(cell));
            break;
        }
        case Box::Radical: {
            text_ += "\xE2\x88\x9A"; // √
            // A trial run in a separate line shows whether the body stacks. If not, its text is
            // used under an overline; if it does, the trial is thrown away and the body is written
            // again into this line, in brackets, so that its cells join this row.
            RichLine body;
            body.Write(n.Children[0]);
            if (!body.stacked_) {
                text_ += "<span style=\"text-decoration:overline\">";
                text_ += body.text_;
                text_ += "</span>";
            } else {
                text_ += '(';
                Write(n.Children[0]);
                text_ += ')';
            }
            break;
        }
        case Box::Fenced:
            // Brackets are plain text, so around a stacked body they get cells of their own: 1/2
            // in brackets gives three pieces, the opening bracket, the fraction and the closing
            // bracket.
            AppendHtmlText(text_, n.Open);
            Write(n.Children[0]);
            AppendHtmlText(text_, n.Close);
            break;
        case Box::Scripts:
            Write(n.Children[0]);
            if (!n.Children[1].Empty()) {
                text_ += "<sub>";
                text_ += Piece(n.Children[1]);
                text_ += "</sub>";
            }
            if (!n.Children[2].Empty()) {
                text_ += "<sup>";
                text_ += Piece(n.Children[2]);
                text_ += "</sup>";
            }
            break;
        case Box::Table: {
            std::string cell;
            AppendTable(cell, n);
            AddCell(std::move(cell));
            break;
        }
        }
    }

    std::string Finish() {
        if (!stacked_) return std::move(text_);
        // Text after the last stacked piece is still pending and must be turned into a cell before
        // the pieces are counted.
        EndText();
        // A fraction or a matrix alone is its own table.
        if (pieces_ == 1) return std::move(only_);
        std::string out = "<table cellspacing=\"0\" cellpadding=\"0\"><tr>";
        out += cells_;
        out += "</tr></table>";
        return out;
    }

private:
    static std::string Piece(const LayoutNode& n) {
        RichLine piece;
        piece.Write(n);
        return piece.Finish();
    }

    static void AppendBracket(std::string& out, const LayoutNode& table, int r, bool left) {
        // The bracket is drawn with cell borders: a side rule in each row, plus a top rule in the
        // first row and a bottom rule in the last. A determinant has only the side rules. In a
        // table of one row the same cell gets both ends.
        out += "<td width=\"4\" style=\"padding:0px; ";
        out += left ? "border-left:" : "border-right:";
        out += Rule;
        if (table.Open != "|") {
            if (r == 1) {
                out += "; border-top:";
                out += Rule;
            }
            if (r == table.Rows) {
                out += "; border-bottom:";
                out += Rule;
            }
        }
        out += "\"></td>";
    }

    static void AppendTable(std::string& out, const LayoutNode& n) {
        out += "<table cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse\">";
        for (int r = 1; r <= n.Rows; ++r) {
            out += "<tr>";
            AppendBracket(out, n, r, true);
            for (int c = 1; c <= n.Columns; ++c) {
                out += "<td align=\"right\" valign=\"middle\" style=\"white-space:nowrap; padding-top:2px; "
                       "padding-bottom:2px; padding-left:";
                // With three columns and Bar 3 the left paddings are 6, 16 and 10 pixels; column 2
                // adds 10 on its right, so the rule has equal space on both sides.
                out += c == 1 ? "6px" : c == n.Bar ? "10px" : "16px";
                if (c == n.Columns) out += "; padding-right:6px";
                if (c + 1 == n.Bar) out += "; padding-right:10px";
                if (c == n.Bar) {
                    out += "; border-left:";
                    out += Rule;
                }
                if (n.IsMarked(r, c)) {
                    out += "; font-weight:bold; color:";
                    out += WrongColour;
                }
                out += "\">";
                out += Piece(n.Entry(r, c));
                out += "</td>";
            }
            AppendBracket(out, n, r, false);
            if (!n.Notes.empty()) {
                out += "<td valign=\"middle\" style=\"padding-left:16px; white-space:nowrap\">";
                out += Piece(n.Notes[static_cast<std::size_t>(r - 1)]);
                out += "</td>";
            }
            out += "</tr>";
        }
        out += "</table>";
    }

    void AddCell(std::string cell) {
        EndText();
        cells_ += "<td valign=\"middle\">";
        cells_ += cell;
        cells_ += "</td>";
        // Moved only now that cells_ has its copy; Finish() returns it when it is the sole piece.
        only_ = std::move(cell);
        ++pieces_;
        stacked_ = true;
    }

    void EndText() {
        // Empty text must not count: an extra piece would make Finish() wrap a lone fraction in a
        // second table.
        if (text_.empty()) return;
        ++pieces_;
        // A number never breaks across lines.
        cells_ += "<td valign=\"middle\" style=\"white-space:nowrap\">";
        cells_ += text_;
        cells_ += "</td>";
        text_.clear();
    }

    // Inline markup not yet put in a cell; the whole result as long as nothing stacks.
    std::string text_;
    std::string cells_;
    // The last stacked piece without its cell, of use only while pieces_ is 1.
    std::string only_;
    int pieces_ = 0;
    bool stacked_ = false;
};

// ---- JSON ----

void Json(std::string& out, const LayoutNode& n);

// Begins with a comma, so another member must already stand in the object. An empty node becomes
// null, which is how an absent script is written.
void JsonField(std::string& out, std::string_view name, const LayoutNode& n) {
    out += ",\"";
    out += name;
    out += "\":";
    if (n.Empty())
        out += "null";
    else
        Json(out, n);
}

void JsonText(std::string& out, std::string_view type, const LayoutNode& n) {
    out += "{\"type\":\"";
    out += type;
    out += "\",\"text\":";
    AppendJsonString(out, n.Text);
    if (n.Prefix) out += ",\"prefix\":true";
    if (n.Arrow) out += ",\"arrow\":true";
    out += '}';
}

void Json(std::string& out, const LayoutNode& n) {
    switch (n.Kind) {
    case Box::Row:
        out += "{\"type\":\"row\",\"items\":[";
        for (std::size_t i = 0; i < n.Children.size(); ++i) {
            if (i > 0) out += ',';
            Json(out, n.Children[i]);
        }
        out += "]}";
        break;
    case Box::Number:
        JsonText(out, "num", n);
        break;
    case Box::Identifier:
        JsonText(out, "id", n);
        break;
    case Box::Operator:
        JsonText(out, "op", n);
        break;
    case Box::Words:
        JsonText(out, "text", n);
        break;
    case Box::Fraction:
        out += "{\"type\":\"frac\",\"num\":";
        Json(out, n.Children[0]);
        out += ",\"den\":";
        Json(out, n.Children[1]);
        out += '}';
        break;
    case Box::Radical:
        out += "{\"type\":\"sqrt\",\"body\":";
        Json(out, n.Children[0]);
        out += '}';
        break;
    case Box::Fenced:
        out += "{\"type\":\"fence\",\"open\":";
        AppendJsonString(out, n.Open);
        out += ",\"close\":";
        AppendJsonString(out, n.Close);
        out += ",\"body\":";
        Json(out, n.Children[0]);
        out += '}';
        break;
    case Box::Scripts:
        out += "{\"type\":\"scripts\"";
        JsonField(out, "base", n.Children[0]);
        JsonField(out, "sub", n.Children[1]);
        JsonField(out, "sup", n.Children[2]);
        out += '}';
        break;
    case Box::Table: {
        out += "{\"type\":\"table\",\"open\":";
        AppendJsonString(out, n.Open);
        out += ",\"close\":";
        AppendJsonString(out, n.Close);
        out += ",\"rows\":";
        AppendInt(out, n.Rows);
        out += ",\"columns\":";
        AppendInt(out, n.Columns);
        out += ",\"bar\":";
        AppendInt(out, n.Bar);
        out += ",\"cells\":[";
        for (int r = 1; r <= n.Rows; ++r) {
            if (r > 1) out += ',';
            out += '[';
            for (int c = 1; c <= n.Columns; ++c) {
                if (c > 1) out += ',';
                Json(out, n.Entry(r, c));
            }
            out += ']';
        }
        out += ']';
        // The member is opened by the first marked entry found and closed only if one was, so an
        // unmarked table has none. Marks on (1, 2) and (2, 3) give "marked":[[1,2],[2,3]], counted
        // from 1.
        bool first = true;
        for (int r = 1; r <= n.Rows; ++r)
            for (int c = 1; c <= n.Columns; ++c) {
                if (!n.IsMarked(r, c)) continue;
                out += first ? ",\"marked\":[[" : ",[";
                first = false;
                AppendInt(out, r);
                out += ',';
                AppendInt(out, c);
                out += ']';
            }
        if (!first) out += ']';
        if (!n.Notes.empty()) {
            out += ",\"notes\":[";
            // A null holds the place of a row without a note, so the position in the array stays
            // the row's number less one.
            for (std::size_t r = 0; r < n.Notes.size(); ++r) {
                if (r > 0) out += ',';
                if (n.Notes[r].Empty())
                    out += "null";
                else
                    Json(out, n.Notes[r]);
            }
            out += ']';
        }
        out += '}';
        break;
    }
    }
}

} // namespace

void AppendLayoutLatex(std::string& out, const LayoutNode& node) {
    Latex(out, node, false);
}

// The line is built apart and appended at the end, since whether it is inline or a table is known
// only when the last node is written.
void AppendLayoutHtml(std::string& out, const LayoutNode& node) {
    RichLine line;
    line.Write(node);
    out += line.Finish();
}

void AppendLayoutJson(std::string& out, const LayoutNode& node) {
    Json(out, node);
}

} // namespace tavrix::worked
