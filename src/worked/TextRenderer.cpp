// The result field's text of each item of the worked solution.
#include "worked/TextRenderer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "worked/ShownText.h"

namespace tavrix::worked {

namespace {

void AppendNumber(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

constexpr std::string_view Separator = " , ";
constexpr std::string_view Bar = " | ";

// Room past a row's end for the whole-word copies of its last entry.
constexpr std::size_t CopySlack = 16;

// Copies `n` bytes from `from` to `to` and returns the end of the copy. An
// entry is mostly a few bytes: where 16 bytes can be read from `from` up to
// `fromEnd`, and the caller leaves 16 bytes of room after the copy, it moves
// whole 16-byte words, overwriting the room, rather than calling the library
// for every entry.
char* CopyEntry(char* to, const char* from, std::size_t n, const char* fromEnd) {
    if (n <= CopySlack && static_cast<std::size_t>(fromEnd - from) >= CopySlack) {
        std::memcpy(to, from, CopySlack);
        return to + n;
    }
    std::memcpy(to, from, n);
    return to + n;
}

char* CopyText(char* to, std::string_view text) {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

// The index of row r's first entry, and where its text begins in the block's.
std::size_t FirstEntry(const Block& block, int r) {
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(block.Columns);
}
std::size_t EntryBegin(const Block& block, std::size_t entry) {
    return entry == 0 ? 0 : block.Ends[entry - 1];
}

// The length of row r's entries with their separators and the bar.
std::size_t RowLength(const Block& block, int r) {
    const std::size_t first = FirstEntry(block, r);
    const std::size_t begin = EntryBegin(block, first);
    const std::size_t end = block.Ends[first + static_cast<std::size_t>(block.Columns) - 1];
    std::size_t length = end - begin + static_cast<std::size_t>(block.Columns) * Separator.size();
    if (block.Bar != 0) {
        length += Bar.size();
        if (block.BareRightPart) length -= static_cast<std::size_t>(block.Columns - block.Bar + 1) * Separator.size();
    }
    return length;
}

// Writes row r's entries with their separators and the bar at `p`, which has
// RowLength bytes and CopySlack more of room, and returns their end.
char* WriteRow(char* p, const Block& block, int r) {
    const std::size_t first = FirstEntry(block, r);
    const char* const cells = block.Cells.data();
    const char* const cellsEnd = cells + block.Cells.size();
    const std::uint32_t* const ends = block.Ends.data() + first;
    std::size_t cell = EntryBegin(block, first);
    // The entries before the bar (all of them when there is none), then those after it.
    const int left = block.Bar == 0 ? block.Columns : block.Bar - 1;
    for (int c = 0; c < left; ++c) {
        p = CopyText(CopyEntry(p, cells + cell, ends[c] - cell, cellsEnd), Separator);
        cell = ends[c];
    }
    if (block.Bar == 0) return p;
    p = CopyText(p, Bar);
    for (int c = left; c < block.Columns; ++c) {
        p = CopyEntry(p, cells + cell, ends[c] - cell, cellsEnd);
        cell = ends[c];
        if (!block.BareRightPart) p = CopyText(p, Separator);
    }
    return p;
}

void AppendBlock(std::string& s, const Block& block, std::string_view lineBreak) {
    AppendShownText(s, block.Heading, true);
    if (!block.Notes.empty()) {
        for (int r = 1; r <= block.Rows; ++r) {
            s += lineBreak;
            AppendRowText(s, block, r);
        }
        s += lineBreak;
        return;
    }
    // Without notes the block's length is known at once: sized once, its rows
    // written in place.
    std::size_t length = static_cast<std::size_t>(block.Rows + 1) * lineBreak.size();
    for (int r = 1; r <= block.Rows; ++r)
        length += RowLength(block, r);
    const std::size_t at = s.size();
    s.resize(at + length + CopySlack);
    char* p = s.data() + at;
    for (int r = 1; r <= block.Rows; ++r)
        p = WriteRow(CopyText(p, lineBreak), block, r);
    CopyText(p, lineBreak);
    s.resize(at + length);
}

void AppendExpansion(std::string& s, const Expansion& expansion) {
    AppendShownText(s, expansion.Lead, true);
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
            AppendShownText(s, factor.Value, true);
            if (factor.Bracketed) s += ')';
        }
    }
    if (expansion.Negated) s += ')';
    s += " = ";
    AppendShownText(s, expansion.Value, true);
}

} // namespace

void AppendNoteText(std::string& out, const RowNote& note) {
    switch (note.Kind) {
    case NoteKind::None:
        break;
    case NoteKind::AddRow:
        out += " +стр.";
        AppendNumber(out, note.Row);
        out += " x";
        AppendNumberText(out, note.FactorNumber());
        break;
    case NoteKind::AddToRow:
        out += " x";
        AppendNumberText(out, note.FactorNumber());
        out += " +стр.";
        AppendNumber(out, note.Row);
        break;
    case NoteKind::Multiply:
        out += " x";
        AppendNumberText(out, note.FactorNumber());
        break;
    }
}

// A block of the largest Gauss run writes some 26,000 rows of 30 entries: each
// row is sized once and copied entry by entry, without a check per append and
// mostly without a library call per entry.
void AppendRowText(std::string& out, const Block& block, int r) {
    const std::size_t length = RowLength(block, r);
    const std::size_t at = out.size();
    out.resize(at + length + CopySlack);
    WriteRow(out.data() + at, block, r);
    out.resize(at + length);
    if (const RowNote* note = block.Note(r)) AppendNoteText(out, *note);
}

void AppendItemText(std::string& out, const Item& item, std::string_view lineBreak) {
    // The texts an engine was given (a typed answer, a message quoting the
    // entry) are shown by the rule of every renderer; a block's entries are
    // numbers that the engine wrote or its reader accepted.
    if (const auto* line = std::get_if<Line>(&item)) {
        AppendShownText(out, line->Text, true);
    } else if (const auto* block = std::get_if<Block>(&item)) {
        AppendBlock(out, *block, lineBreak);
    } else if (const auto* expansion = std::get_if<Expansion>(&item)) {
        AppendExpansion(out, *expansion);
    } else if (const auto* formula = std::get_if<Formula>(&item)) {
        AppendExprText(out, *formula->Value, formula->Style, lineBreak);
    } else if (const auto* answer = std::get_if<Answer>(&item)) {
        AppendShownText(out, answer->Lead, true);
        AppendShownText(out, answer->Value, true);
    } else {
        out += FigureTextLine;
    }
}

std::string ItemText(const Item& item) {
    std::string s;
    AppendItemText(s, item, "\r\n");
    return s;
}

} // namespace tavrix::worked
