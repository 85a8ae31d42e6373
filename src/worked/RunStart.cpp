// The heading of a run: its command and its task as typed, cut for a heading.
#include <algorithm>
#include <string>

#include "worked/ShownText.h"
#include "worked/Solution.h"

namespace tavrix::worked {

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6"; // …

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An entry of a row of numbers: an integer, a decimal or "n/d", with a digit in each part.
bool IsEntry(std::string_view text) {
    // Digits, a sign, a point or a comma, an exponent; a digit among them.
    const auto isNumber = [](std::string_view part) {
        const auto numeric = [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'E' || c == 'e';
        };
        return !part.empty() && std::all_of(part.begin(), part.end(), numeric) &&
               std::any_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return isNumber(text);
    return isNumber(text.substr(0, slash)) && isNumber(text.substr(slash + 1));
}

// The line's entries when it is a row of numbers; none otherwise. Entries are
// parted by ";" when the line holds one (a decimal comma's row), else by ",";
// one empty entry after the last separator is allowed, as the readers allow it.
std::vector<std::string> RowEntries(std::string_view line) {
    const char separator = line.find(';') != std::string_view::npos ? ';' : ',';
    std::vector<std::string> entries;
    while (true) {
        const auto end = line.find(separator);
        const std::string_view entry = Trimmed(line.substr(0, end));
        if (end == std::string_view::npos && entry.empty() && !entries.empty()) break;
        if (!IsEntry(entry) || entries.size() == RunTaskColumns) return {};
        entries.emplace_back(entry);
        if (end == std::string_view::npos) break;
        line.remove_prefix(end + 1);
    }
    return entries;
}

} // namespace

std::string RunTitle(const RunStart& start, int number) {
    std::string title = "Задание ";
    title += std::to_string(number);
    title += ". ";
    title += start.Command;
    return title;
}

Block TaskBlock(const TaskPart& part) {
    Block block;
    block.Rows = static_cast<int>(part.Rows.size());
    block.Columns = part.Rows.empty() ? 0 : static_cast<int>(part.Rows.front().size());
    for (const std::vector<std::string>& row : part.Rows)
        for (const std::string& entry : row)
            block.AddCell(entry);
    return block;
}

RunStart MakeRunStart(std::string command, std::string_view entry) {
    RunStart start;
    start.Command = std::move(command);
    // The task's lines; an empty view stands for the empty lines between two
    // (the parts of a chain, the definitions before a task), which count
    // toward no limit.
    std::vector<std::string_view> lines;
    std::size_t written = 0;
    bool cut = false;
    bool lineCut = false;
    bool parted = false;
    std::size_t characters = 0;
    while (!entry.empty() && !cut) {
        const auto end = entry.find('\n');
        std::string_view line = entry.substr(0, end);
        entry.remove_prefix(end == std::string_view::npos ? entry.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trimmed(line);
        if (line.empty()) {
            parted = written > 0;
            continue;
        }
        if (written == RunTaskLines) {
            cut = true;
            break;
        }
        ++written;
        // Characters counted as UTF-8 lead bytes; the cut falls before one.
        std::size_t at = 0;
        for (; at < line.size(); ++at) {
            if ((static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;
            if (characters == RunTaskCharacters) break;
            ++characters;
        }
        cut = at < line.size();
        // A line cut within ends in the mark; cut before it, it is one more line left out.
        lineCut = cut && at > 0;
        if (at == 0) break;
        if (parted) lines.emplace_back();
        parted = false;
        lines.push_back(line.substr(0, at));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) start.Task += '\n';
        AppendShownText(start.Task, lines[i]);
    }
    if (cut) {
        if (!start.Task.empty()) start.Task += lineCut ? ' ' : '\n';
        start.Task += Ellipsis;
    }
    // The parts: a row of numbers joins the matrix above it when it is as
    // long; a line cut within, whatever it holds, is text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> row =
            lines[i].empty() || (lineCut && i + 1 == lines.size()) ? std::vector<std::string>{} : RowEntries(lines[i]);
        if (!row.empty()) {
            TaskPart* last = start.Parts.empty() ? nullptr : &start.Parts.back();
            if (last == nullptr || last->Rows.empty() || last->Rows.front().size() != row.size())
                last = &start.Parts.emplace_back();
            last->Rows.push_back(std::move(row));
            continue;
        }
        AppendShownText(start.Parts.emplace_back().Text, lines[i]);
        if (lineCut && i + 1 == lines.size()) start.Parts.back().Text += std::string(" ") + std::string(Ellipsis);
    }
    if (cut && !lineCut) start.Parts.push_back({std::string(Ellipsis), {}});
    // A single number is no matrix (a task "5"): it is its text.
    for (TaskPart& part : start.Parts)
        if (part.Rows.size() == 1 && part.Rows.front().size() == 1) part = {std::move(part.Rows.front().front()), {}};
    return start;
}

} // namespace tavrix::worked
