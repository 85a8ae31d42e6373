// The console program's result field.
#include "cli/OutputField.h"

#include <algorithm>

namespace tavrix {

namespace {
// Reserved, not touched: a piece's pages become resident only as lines fill them.
constexpr std::size_t PieceSize = std::size_t{1} << 20;
} // namespace

void OutputField::AppendResultLine(std::string_view line) {
    const std::size_t needed = line.size() + 1;
    if (pieces_.empty() || pieces_.back().capacity() - pieces_.back().size() < needed) {
        pieces_.emplace_back();
        pieces_.back().reserve(std::max(PieceSize, needed));
    }
    pieces_.back().append(line).push_back('\n');
}

void OutputField::SetResultText(std::string_view text) {
    pieces_.clear();
    // A field whose text is empty holds no line at all.
    if (text.empty()) return;
    ForEachResultLine(text, [&](std::string_view line) { AppendResultLine(line); });
}

void OutputField::WriteTo(std::FILE* out) const {
    for (const std::string& piece : pieces_)
        std::fwrite(piece.data(), 1, piece.size(), out);
}

} // namespace tavrix
