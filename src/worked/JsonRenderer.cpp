// The worked solution of a run as one JSON object.
#include <charconv>

#include "platform/Utf8.h"
#include "worked/Layout.h"
#include "worked/Renderers.h"
#include "worked/ShownText.h"

namespace tavrix::worked {

namespace {

void AppendNumber(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

const char* KindName(LineKind kind) {
    switch (kind) {
    case LineKind::Heading:
        return "heading";
    case LineKind::Verdict:
        return "verdict";
    case LineKind::Message:
        return "message";
    case LineKind::Blank:
        return "blank";
    case LineKind::Rule:
        return "rule";
    case LineKind::Text:
        break;
    }
    return "text";
}

const char* NoteName(NoteKind kind) {
    switch (kind) {
    case NoteKind::AddRow:
        return "add-row";
    case NoteKind::AddToRow:
        return "add-to-row";
    case NoteKind::Multiply:
        return "multiply";
    case NoteKind::None:
        break;
    }
    return "none";
}

// A plain entry, factor or value as its number: the digits alone where it
// is a whole number or a decimal with neither a sign nor a power ("3",
// "0,25"), else [minus, digits, denominator, power]: minus 0 or 1, the
// digits of the numerator or the mantissa, the denominator's digits or null,
// the power of ten as a JSON number or null, the last nulls left out
// ([1,"3"], [0,"3","5"], [1,"1,5",null,-3]); a whole number over 1 is the
// whole number. Anything else (a root, a formula, words) is its layout.
void AppendNumberJson(std::string& out, const NumberParts& n) {
    const std::string_view den = n.Den == "1" ? std::string_view() : n.Den;
    std::string_view power = n.Power;
    if (!n.Minus && den.empty() && power.empty()) {
        AppendJsonString(out, n.Digits);
        return;
    }
    out += n.Minus ? "[1," : "[0,";
    AppendJsonString(out, n.Digits);
    if (!den.empty() || !power.empty()) {
        out += ',';
        if (den.empty())
            out += "null";
        else
            AppendJsonString(out, den);
    }
    if (!power.empty()) {
        out += ',';
        if (power[0] == '-') {
            out += '-';
            power.remove_prefix(1);
        }
        while (power.size() > 1 && power[0] == '0')
            power.remove_prefix(1);
        out += power;
    }
    out += ']';
}

void AppendValueJson(std::string& out, const Expr& e) {
    if (e.Kind != Shape::Number || e.Value.Type == Number::Kind::Root) {
        AppendLayoutJson(out, Typeset(e));
        return;
    }
    const Number& n = e.Value;
    NumberParts parts;
    if (n.Type == Number::Kind::Exact) {
        parts.Minus = n.Negative();
        parts.Digits = std::string_view(n.Num).substr(parts.Minus ? 1 : 0);
        parts.Den = n.Den;
    } else {
        parts.Minus = n.Minus;
        parts.Digits = n.Mantissa;
        parts.Power = n.Exponent;
    }
    AppendNumberJson(out, parts);
}

// A block's entry: a plain number in parts, read without a copy (the largest
// runs write hundreds of thousands), a formula as its layout.
void AppendCellJson(std::string& out, const Block& block, int r, int c) {
    if (block.EntryFormula(r, c) == nullptr)
        if (const std::optional<NumberParts> parts = TextNumber(block.Text(r, c))) {
            AppendNumberJson(out, *parts);
            return;
        }
    AppendValueJson(out, CellExpr(block, r, c));
}

void AppendField(std::string& out, const char* name) {
    out += '"';
    out += name;
    out += "\":";
}

void AppendLayout(std::string& out, const Expr& formula);

// A block's fields up to its cells, the object left open.
void AppendBlockShape(std::string& out, const Block& block) {
    out += "{\"type\":\"block\",";
    AppendField(out, "heading");
    AppendJsonString(out, block.Heading);
    if (block.HeadingFormula) {
        out += ",\"headingLayout\":";
        AppendLayout(out, *block.HeadingFormula);
    }
    if (block.ExchangedA != 0) {
        out += ",\"exchange\":[";
        AppendNumber(out, block.ExchangedA);
        out += ',';
        AppendNumber(out, block.ExchangedB);
        out += ']';
    }
    out += ",\"rows\":";
    AppendNumber(out, block.Rows);
    out += ",\"columns\":";
    AppendNumber(out, block.Columns);
    out += ",\"bar\":";
    AppendNumber(out, block.Bar);
    out += ",\"numbers\":";
    out += block.Kind == Numbers::Fractions ? "\"fractions\"" : "\"decimals\"";
    out += ",\"determinant\":";
    out += block.Determinant ? "true" : "false";
    out += ",\"result\":";
    out += block.Result ? "true" : "false";
    out += ",\"chain\":";
    AppendNumber(out, block.Chain);
}

void AppendBlock(std::string& out, const Block& block) {
    AppendBlockShape(out, block);
    out += ",\"cells\":[";
    for (int r = 1; r <= block.Rows; ++r) {
        if (r > 1) out += ',';
        out += '[';
        for (int c = 1; c <= block.Columns; ++c) {
            if (c > 1) out += ',';
            AppendCellJson(out, block, r, c);
        }
        out += ']';
    }
    out += ']';
    if (!block.Marked.empty()) {
        out += ",\"marked\":[";
        bool first = true;
        for (int r = 1; r <= block.Rows; ++r)
            for (int c = 1; c <= block.Columns; ++c) {
                if (!block.IsMarked(r, c)) continue;
                if (!first) out += ',';
                first = false;
                out += '[';
                AppendNumber(out, r);
                out += ',';
                AppendNumber(out, c);
                out += ']';
            }
        out += ']';
    }
    if (!block.Notes.empty()) {
        out += ",\"notes\":[";
        for (int r = 1; r <= block.Rows; ++r) {
            if (r > 1) out += ',';
            const RowNote& note = *block.Note(r);
            if (note.Kind == NoteKind::None) {
                out += "null";
                continue;
            }
            out += "{\"kind\":\"";
            out += NoteName(note.Kind);
            out += '"';
            if (note.Kind != NoteKind::Multiply) {
                out += ",\"row\":";
                AppendNumber(out, note.Row);
            }
            // The factor as a number of the layout, and the whole note as the typeset faces set it.
            out += ",\"factor\":";
            AppendLayoutJson(out, Typeset(Num(note.FactorNumber())));
            out += ",\"layout\":";
            AppendLayoutJson(out, NoteLayout(note));
            out += '}';
        }
        out += ']';
    }
    out += '}';
}

// The layout of a line as the one typeset pass sets it.
void AppendLayout(std::string& out, const Expr& formula) {
    out += "{\"version\":";
    AppendNumber(out, LayoutJsonVersion);
    out += ",\"root\":";
    AppendLayoutJson(out, Typeset(formula));
    out += '}';
}

// An expansion as its values, not its layout: the longest runs write
// hundreds of them of dozens of factors, which a face builds from these.
void AppendExpansion(std::string& out, const Expansion& expansion) {
    out += "{\"type\":\"expansion\",\"name\":";
    AppendJsonString(out, expansion.Name);
    out += ",\"symbol\":";
    AppendLayoutJson(out, Typeset(NameExpr(expansion.Name)));
    out += ",\"negated\":";
    out += expansion.Negated ? "true" : "false";
    out += ",\"terms\":[";
    for (std::size_t t = 0; t < expansion.Terms.size(); ++t) {
        const Term& term = expansion.Terms[t];
        if (t > 0) out += ',';
        out += "{\"sign\":\"";
        out += t == 0 ? '+' : term.Sign;
        out += "\",\"factors\":[";
        for (std::size_t f = 0; f < term.Factors.size(); ++f) {
            if (f > 0) out += ',';
            AppendValueJson(out, TextValue(term.Factors[f].Value));
        }
        out += ']';
        // The factors that the typeset faces bracket, when there are any.
        bool bracketed = false;
        for (std::size_t f = 0; f < term.Factors.size(); ++f) {
            if (!ExpansionBrackets(expansion, t, f)) continue;
            out += bracketed ? "," : ",\"bracketed\":[";
            bracketed = true;
            AppendNumber(out, static_cast<long long>(f));
        }
        if (bracketed) out += ']';
        out += '}';
    }
    out += "],\"value\":";
    AppendValueJson(out, TextValue(expansion.Value));
    out += '}';
}

} // namespace

namespace {

void AppendPair(std::string& out, double x, double y) {
    out += '[';
    out += FigureNumber(x);
    out += ',';
    out += FigureNumber(y);
    out += ']';
}

void AppendSegments(std::string& out, const std::vector<FigureSegment>& segments) {
    out += '[';
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const FigureSegment& s = segments[i];
        if (i > 0) out += ',';
        out += "{\"from\":";
        AppendPair(out, s.X1, s.Y1);
        out += ",\"to\":";
        AppendPair(out, s.X2, s.Y2);
        out += s.Style == StrokeStyle::Dashed ? ",\"style\":\"dashed\"" : ",\"style\":\"solid\"";
        out += ",\"label\":";
        AppendJsonString(out, s.Label);
        out += '}';
    }
    out += ']';
}

void AppendFigure(std::string& out, const Figure& figure) {
    out += "{\"type\":\"figure\",\"space\":";
    out += figure.Space == FigureSpace::Plane ? "\"plane\"" : "\"space\"";
    out += ",\"frame\":[";
    out += FigureNumber(figure.MinX) + ',' + FigureNumber(figure.MinY) + ',' + FigureNumber(figure.MaxX) + ',' +
           FigureNumber(figure.MaxY);
    out += "],\"axes\":";
    out += figure.Axes ? "true" : "false";
    out += ",\"ticks\":[";
    for (std::size_t i = 0; i < figure.Ticks.size(); ++i) {
        const FigureTick& tick = figure.Ticks[i];
        if (i > 0) out += ',';
        out += tick.OnX ? "{\"axis\":\"x\",\"at\":" : "{\"axis\":\"y\",\"at\":";
        out += FigureNumber(tick.At);
        out += ",\"label\":";
        AppendJsonString(out, tick.Label);
        out += '}';
    }
    out += "],\"segments\":";
    AppendSegments(out, figure.Segments);
    out += ",\"lines\":";
    AppendSegments(out, figure.Lines);
    out += ",\"points\":[";
    for (std::size_t i = 0; i < figure.Points.size(); ++i) {
        const FigurePoint& p = figure.Points[i];
        if (i > 0) out += ',';
        out += "{\"at\":";
        AppendPair(out, p.X, p.Y);
        out += ",\"label\":";
        AppendJsonString(out, p.Label);
        out += p.Mark == PointMark::Foot ? ",\"mark\":\"foot\"" : ",\"mark\":\"dot\"";
        out += ",\"labelDirection\":";
        AppendPair(out, p.LabelDX, p.LabelDY);
        out += '}';
    }
    out += "]}";
}

} // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // Printable ASCII is copied a run at a time: the largest runs write
        // megabytes of digits.
        std::size_t plain = i;
        while (plain < text.size()) {
            const unsigned char byte = static_cast<unsigned char>(text[plain]);
            if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') break;
            ++plain;
        }
        if (plain > i) {
            out.append(text.substr(i, plain - i));
            i = plain;
            continue;
        }
        const char32_t code = NextShownCodePoint(text, i);
        switch (code) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            AppendUtf8(out, code);
        }
    }
    out += '"';
}

namespace {

// An item of an outline: a block without its cells, notes and marks, an
// expansion or a formula line as its type alone (and a formula's "result");
// false for the items that the outline writes whole.
bool AppendOutlineItem(std::string& out, const Item& item) {
    if (const auto* block = std::get_if<Block>(&item)) {
        AppendBlockShape(out, *block);
        out += '}';
    } else if (std::holds_alternative<Expansion>(item)) {
        out += "{\"type\":\"expansion\"}";
    } else if (const auto* formula = std::get_if<Formula>(&item)) {
        out += formula->Result ? "{\"type\":\"formula\",\"result\":true}" : "{\"type\":\"formula\"}";
    } else {
        return false;
    }
    return true;
}

// The list of the items from `begin` to `end`.
void AppendItems(std::string& out, const Item* begin, const Item* end, bool outline) {
    out += '[';
    bool first = true;
    for (const Item* at = begin; at != end; ++at) {
        const Item& item = *at;
        if (!first) out += ',';
        first = false;
        if (outline && AppendOutlineItem(out, item)) continue;
        if (const auto* line = std::get_if<Line>(&item)) {
            out += "{\"type\":\"line\",\"kind\":\"";
            out += KindName(line->Kind);
            out += "\",\"text\":";
            AppendJsonString(out, line->Text);
            out += '}';
        } else if (const auto* block = std::get_if<Block>(&item)) {
            AppendBlock(out, *block);
        } else if (const auto* expansion = std::get_if<Expansion>(&item)) {
            AppendExpansion(out, *expansion);
        } else if (const auto* formula = std::get_if<Formula>(&item)) {
            out += "{\"type\":\"formula\",\"text\":";
            // A block's rows parted by LF, as the JSON's lines are.
            std::string text;
            AppendExprText(text, *formula->Value, formula->Style, "\n");
            AppendJsonString(out, text);
            if (formula->Result) out += ",\"result\":true";
            if (formula->Kind != LineKind::Text) {
                out += ",\"kind\":\"";
                out += KindName(formula->Kind);
                out += '"';
            }
            out += ",\"layout\":";
            AppendLayout(out, *formula->Value);
            out += '}';
        } else if (const auto* answer = std::get_if<Answer>(&item)) {
            out += "{\"type\":\"answer\",\"name\":";
            AppendJsonString(out, answer->Name);
            out += ",\"value\":";
            AppendJsonString(out, answer->Value);
            if (IsEquationAnswer(*answer)) out += ",\"equation\":true";
            out += ",\"layout\":";
            AppendLayout(out, AnswerExpr(*answer));
            out += '}';
        } else {
            AppendFigure(out, std::get<Figure>(item));
        }
    }
    out += ']';
}

} // namespace

std::string RenderJson(const Solution& solution, const RunFacts& run) {
    // The items take about as many bytes as the text: one allocation for both, near enough.
    std::string out;
    out.reserve(2 * run.Text.size() + 256);
    out += "{\"version\":";
    AppendNumber(out, JsonVersion);
    out += ",\"command\":";
    AppendJsonString(out, run.Command);
    out += ",\"mode\":";
    out += run.FractionMode ? "\"fractions\"" : "\"numbers\"";
    out += ",\"replaced\":";
    out += run.Replaced ? "true" : "false";
    out += ",\"weight\":";
    AppendNumber(out, static_cast<long long>(TypesetWeight(solution)));
    // The run's heading for the typeset faces: its command's caption and its
    // task as typed, and the task in parts: lines of text and matrices.
    out += ",\"heading\":";
    if (solution.Runs.empty()) {
        out += "null";
    } else {
        const RunStart& start = solution.Runs.front();
        out += "{\"command\":";
        AppendJsonString(out, start.Command);
        out += ",\"task\":";
        AppendJsonString(out, start.Task);
        out += ",\"parts\":[";
        for (std::size_t p = 0; p < start.Parts.size(); ++p) {
            const TaskPart& part = start.Parts[p];
            if (p > 0) out += ',';
            if (part.Rows.empty()) {
                out += "{\"text\":";
                AppendJsonString(out, part.Text);
                out += '}';
                continue;
            }
            const Block task = TaskBlock(part);
            out += "{\"rows\":[";
            for (int r = 1; r <= task.Rows; ++r) {
                if (r > 1) out += ',';
                out += '[';
                for (int c = 1; c <= task.Columns; ++c) {
                    if (c > 1) out += ',';
                    AppendCellJson(out, task, r, c);
                }
                out += ']';
            }
            out += "]}";
        }
        out += ']';
        out += '}';
    }
    out += ",\"items\":";
    if (run.ItemsSerial) {
        AppendNumber(out, *run.ItemsSerial);
    } else {
        AppendItems(out, solution.Items.data(), solution.Items.data() + solution.Items.size(), false);
    }
    out += ",\"text\":";
    AppendJsonString(out, run.Text);
    out += ",\"error\":";
    if (run.Error)
        AppendJsonString(out, *run.Error);
    else
        out += "null";
    out += "}";
    return out;
}

std::string RenderJsonItems(std::span<const Item> items, bool outline) {
    std::string out = "{\"items\":";
    AppendItems(out, items.data(), items.data() + items.size(), outline);
    out += '}';
    return out;
}

} // namespace tavrix::worked
