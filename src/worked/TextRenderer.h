// The worked solution as the result field's text: every item as the lines the
// commands have always printed, byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "worked/Solution.h"

namespace tavrix {

// Calls `line` for each piece of `text` between CR LF pairs.
template <typename LineFn> void ForEachResultLine(std::string_view text, LineFn&& line) {
    for (;;) {
        const auto end = text.find("\r\n");
        if (end == std::string_view::npos) break;
        line(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    line(text);
}

namespace worked {

// The note written after a row: " x-q +стр.i", " +стр.k x-q" or " x1/p".
void AppendNoteText(std::string& out, const RowNote& note);

// One row of a block, without its line break.
void AppendRowText(std::string& out, const Block& block, int r);

// Appends the text of an item to `out`, a block's lines parted by `lineBreak`:
// its heading (empty when it has none), its rows and an empty line. The other
// items are one line each, unless their text holds a CR LF of its own.
void AppendItemText(std::string& out, const Item& item, std::string_view lineBreak);

// The text of an item as one piece, its lines parted by CR LF.
std::string ItemText(const Item& item);

// Calls `line` for each line of the item's text.
template <typename LineFn> void RenderText(const Item& item, LineFn&& line) {
    ForEachResultLine(ItemText(item), line);
}

} // namespace worked
} // namespace tavrix
