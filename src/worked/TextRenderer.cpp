// The result field's text of each item of the worked solution.
#include "worked/TextRenderer.h"

#include <algorithm>
#include <charconv>

namespace tavrix::worked {

namespace {

void AppendNumber(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendBlock(std::string& s, const Block& block) {
    s.reserve(s.size() + block.Heading.size() + block.Cells.size() +
              static_cast<std::size_t>(block.Rows) * (static_cast<std::size_t>(block.Columns) * 3 + 8));
    s += block.Heading;
    for (int r = 1; r <= block.Rows; ++r) {
        s += "\r\n";
        AppendRowText(s, block, r);
    }
    s += "\r\n";
}

void AppendExpansion(std::string& s, const Expansion& expansion) {
    s += expansion.Lead;
    if (expansion.Negated) s += "-(";
    bool first = true;
    for (const Term& term : expansion.Terms) {
        if (!first) {
            if (expansion.Spaced) s += ' ';
            s += term.Sign;
            if (expansion.Spaced) s += ' ';
        }
        first = false;
        bool firstFactor = true;
        for (const Factor& factor : term.Factors) {
            if (!firstFactor) s += '*';
            firstFactor = false;
            if (factor.Bracketed) s += '(';
            s += factor.Value;
            if (factor.Bracketed) s += ')';
        }
    }
    if (expansion.Negated) s += ')';
    s += " = ";
    s += expansion.Value;
}

} // namespace

CellParts SplitFraction(std::string_view text) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return {text, {}};
    return {text.substr(0, slash), text.substr(slash + 1)};
}

bool IsNumberText(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'E' || c == 'e'))
            return false;
    return true;
}

void AppendNoteText(std::string& out, const RowNote& note) {
    switch (note.Kind) {
    case NoteKind::None:
        break;
    case NoteKind::AddRow:
        out += " +стр.";
        AppendNumber(out, note.Row);
        out += " x";
        out += note.Factor;
        break;
    case NoteKind::AddToRow:
        out += " x";
        out += note.Factor;
        out += " +стр.";
        AppendNumber(out, note.Row);
        break;
    case NoteKind::Multiply:
        out += " x";
        out += note.Factor;
        break;
    }
}

// A block of the largest Gauss run writes some 26,000 rows of 30 entries: each
// row is sized once and copied entry by entry, without a check per append.
void AppendRowText(std::string& out, const Block& block, int r) {
    constexpr std::string_view Separator = " , ";
    constexpr std::string_view Bar = " | ";
    const std::size_t first = static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(block.Columns);
    const std::size_t begin = first == 0 ? 0 : block.Ends[first - 1];
    const std::size_t end = block.Ends[first + static_cast<std::size_t>(block.Columns) - 1];
    std::size_t length = end - begin + static_cast<std::size_t>(block.Columns) * Separator.size();
    if (block.Bar != 0) {
        length += Bar.size();
        if (block.BareRightPart) length -= static_cast<std::size_t>(block.Columns - block.Bar + 1) * Separator.size();
    }
    const std::size_t at = out.size();
    out.resize(at + length);
    char* p = out.data() + at;
    std::size_t cell = begin;
    for (int c = 1; c <= block.Columns; ++c) {
        if (c == block.Bar) p = std::copy(Bar.begin(), Bar.end(), p);
        const std::size_t cellEnd = block.Ends[first + static_cast<std::size_t>(c - 1)];
        p = std::copy(block.Cells.data() + cell, block.Cells.data() + cellEnd, p);
        cell = cellEnd;
        if (!(block.BareRightPart && block.Bar != 0 && c >= block.Bar))
            p = std::copy(Separator.begin(), Separator.end(), p);
    }
    if (const RowNote* note = block.Note(r)) AppendNoteText(out, *note);
}

std::string ItemText(const Item& item) {
    std::string s;
    if (const auto* line = std::get_if<Line>(&item)) {
        s = line->Text;
    } else if (const auto* block = std::get_if<Block>(&item)) {
        AppendBlock(s, *block);
    } else if (const auto* expansion = std::get_if<Expansion>(&item)) {
        AppendExpansion(s, *expansion);
    } else {
        const Answer& answer = std::get<Answer>(item);
        s = answer.Lead + answer.Value;
    }
    return s;
}

} // namespace tavrix::worked
