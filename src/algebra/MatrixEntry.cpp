// Splitting the matrix command's entry into its definitions and its tasks.
#include "algebra/MatrixEntry.h"

#include <optional>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/EntryText.h"

namespace tavrix::algebra {

namespace {

constexpr std::string_view LineBreak = "\r\n";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A line of numbers and separators only (an exponent E or e right after a
// digit or a point), which is a row of the matrix being defined; any other
// line is a task.
bool IsRow(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (IsDigit(c) || c == '+' || c == '-' || c == '.' || c == ',' || c == ';' || c == '/') continue;
        const bool exponent = (c == 'E' || c == 'e') && i > 0 && (IsDigit(line[i - 1]) || line[i - 1] == '.');
        if (!exponent) return false;
    }
    return true;
}

// The name of a line «A =» (look-alikes folded), or nothing.
std::optional<std::string> HeaderName(std::string_view line) {
    if (!line.ends_with('=')) return std::nullopt;
    std::string name = FoldLookAlikes(line.substr(0, line.size() - 1));
    if (name.empty() || NameLength(name, 0) != name.size()) return std::nullopt;
    return name;
}

// A message of the course commands' reader, told of the matrix it concerns:
// "В матрице B: в строке 2 3 элемента, а в первой 4".
std::string AboutMatrix(const std::string& name, std::string message) {
    if (message.size() >= 2 && static_cast<unsigned char>(message[0]) == 0xD0) {
        // А..П are D0 90..D0 9F, а..п D0 B0..D0 BF; Р..Я are D0 A0..D0 AF, р..я D1 80..D1 8F.
        const auto second = static_cast<unsigned char>(message[1]);
        if (second >= 0x90 && second <= 0x9F) {
            message[1] = static_cast<char>(second + 0x20);
        } else if (second >= 0xA0 && second <= 0xAF) {
            message[0] = static_cast<char>(0xD1);
            message[1] = static_cast<char>(second - 0x20);
        }
    }
    return "В матрице " + name + ": " + message;
}

// A task in the parser's form: look-alikes folded, «·» (C2 B7) and «×» (C3 97) as «*».
std::string TaskText(std::string_view typed) {
    std::string folded = FoldLookAlikes(typed);
    std::string text;
    text.reserve(folded.size());
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto lead = static_cast<unsigned char>(folded[i]);
        const auto next = i + 1 < folded.size() ? static_cast<unsigned char>(folded[i + 1]) : 0;
        if ((lead == 0xC2 && next == 0xB7) || (lead == 0xC3 && next == 0x97)) {
            text += '*';
            ++i;
        } else {
            text += folded[i];
        }
    }
    return text;
}

} // namespace

const Definition* Entry::Find(std::string_view name) const {
    for (const Definition& d : Matrices)
        if (d.Name == name) return &d;
    return nullptr;
}

std::size_t NameLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] < 'A' || text[at] > 'Z') return 0;
    std::size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - at;
}

Entry SplitEntry(std::string_view text) {
    struct Line {
        std::string_view Text;
        std::size_t Begin;
    };
    std::vector<Line> lines;
    for (std::size_t begin = 0;;) {
        const auto end = text.find(LineBreak, begin);
        lines.push_back(
            {text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin), begin});
        if (end == std::string_view::npos) break;
        begin = end + LineBreak.size();
    }
    while (!lines.empty() && lines.back().Text.empty())
        lines.pop_back();
    Entry entry;
    if (lines.empty()) return entry;
    if (HeaderName(lines.back().Text))
        throw Exception("Последней строкой напишите выражение или уравнение, например «2A-B^T» или «AX=B»");

    // Each definition's rows are one piece of the text, from its first row to the end of its last.
    struct Rows {
        std::string Name;
        std::size_t Begin = 0, End = 0;
        bool Any = false;
    };
    std::vector<Rows> definitions;
    Rows* current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i].Text;
        const bool last = i + 1 == lines.size();
        if (const auto name = last ? std::nullopt : HeaderName(line)) {
            if (*name == "E") throw Exception("Имя E занято единичной матрицей: назовите матрицу другой буквой");
            for (const Rows& d : definitions)
                if (d.Name == *name) throw Exception("Матрица " + *name + " задана дважды");
            current = &definitions.emplace_back(Rows{*name});
        } else if (line.empty()) {
            current = nullptr;
        } else if (!last && IsRow(line)) {
            if (current == nullptr)
                throw Exception("Строка " + IntToStr(static_cast<long long>(i) + 1) +
                                " не относится ни к одной матрице: перед строками матрицы напишите её имя, например "
                                "«A =»");
            if (!current->Any) current->Begin = lines[i].Begin;
            current->End = lines[i].Begin + line.size();
            current->Any = true;
        } else {
            current = nullptr;
            entry.Tasks.push_back({line, TaskText(line)});
        }
    }
    for (const Rows& d : definitions) {
        if (!d.Any) throw Exception("Матрица " + d.Name + " задана без строк");
        std::optional<TypedMatrix> typed;
        try {
            typed = SplitTypedMatrix(text.substr(d.Begin, d.End - d.Begin), MatrixShape::Any);
        } catch (const Exception& e) {
            throw Exception(AboutMatrix(d.Name, e.Message()));
        }
        entry.Matrices.push_back({d.Name, std::move(*typed)});
    }
    return entry;
}

} // namespace tavrix::algebra
