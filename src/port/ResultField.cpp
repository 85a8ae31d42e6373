// The in-memory result field.
#include "port/ResultField.h"

#include <algorithm>

namespace tavrix {

namespace {
// Reserved, not touched: a piece's pages become resident only as lines fill them.
constexpr std::size_t PieceSize = std::size_t{1} << 20;
} // namespace

void ResultField::AppendResultLine(std::string_view line) {
    const std::size_t needed = line.size() + 1;
    // The line and its LF must fit in the spare capacity, so an append never reallocates a piece.
    // A line longer than PieceSize gets a piece of its own size, and no line is split between two
    // pieces.
    if (pieces_.empty() || pieces_.back().capacity() - pieces_.back().size() < needed) {
        pieces_.emplace_back();
        pieces_.back().reserve(std::max(PieceSize, needed));
    }
    pieces_.back().append(line).push_back('\n');
}

void ResultField::ClearResults() {
    Replaced = true;
    pieces_.clear();
    Working.Clear(running_);
}

void ResultField::SetResultText(std::string_view text) {
    // The old pieces are freed before `text` is read, so `text` must not view this field's own
    // storage.
    ClearResults();
    // A field whose text is empty holds no line at all.
    if (text.empty()) return;
    ForEachResultLine(text, [&](std::string_view line) {
        AppendResultLine(line);
        if (KeepWorking) Working.Items.emplace_back(worked::Line{worked::LineKind::Text, std::string(line)});
    });
}

void ResultField::Record(worked::Item item) {
    // The text is written first because the next step moves the item away.
    WriteText(item);
    if (KeepWorking) Working.Items.push_back(std::move(item));
}

void ResultField::BeginRun(worked::RunStart start) {
    running_ = true;
    if (!KeepWorking) return;
    // The index of the run's first item: with 5 items already kept, the run starts at 5. It has to
    // be taken before the command records anything.
    start.Item = Working.Items.size();
    Working.Runs.push_back(std::move(start));
}

std::string ResultField::Text() const {
    std::string text;
    for (const std::string& piece : pieces_)
        text += piece;
    return text;
}

std::vector<std::string> ResultField::Lines() const {
    std::vector<std::string> lines;
    for (const std::string& piece : pieces_) {
        std::string_view rest = piece;
        while (!rest.empty()) {
            // Each piece ends with a line feed, so the search always succeeds here; without that,
            // `end + 1` would wrap to 0 and the loop would never finish.
            const auto end = rest.find('\n');
            lines.emplace_back(rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
    }
    return lines;
}

void ResultField::WriteTo(std::FILE* out) const {
    for (const std::string& piece : pieces_)
        std::fwrite(piece.data(), 1, piece.size(), out);
}

} // namespace tavrix
