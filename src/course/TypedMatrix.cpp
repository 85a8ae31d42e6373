// Splitting the entry text into the rows and entries of a matrix of any shape.
#include "course/TypedMatrix.h"

#include "matrix/Readers.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix {

namespace {

constexpr std::string_view LineBreak = "\r\n";

// One more than the separators in the line, so an empty line counts as one entry and two adjacent
// separators enclose an empty one. The splitting loop of SplitTypedMatrix must follow the same
// rule, or the checked counts would not match the entries stored.
long long CountEntries(std::string_view line) {
    const char separator = EntrySeparatorOf(line);
    long long separators = 0;
    for (const char c : line)
        if (c == separator) ++separators;
    return separators + 1;
}

std::string RowsAndColumns(long long rows, long long columns) {
    return CountedNoun(rows, "строка", "строки", "строк") + " и " +
           CountedNoun(columns, "столбец", "столбца", "столбцов");
}

} // namespace

std::string CountedNoun(long long count, std::string_view one, std::string_view few, std::string_view many) {
    // The last two digits are tested first because 11 to 14 take `many` whatever their last digit:
    // 21 gives `one` and 22 `few`, but 111 and 112 give `many`.
    const long long lastTwo = count % 100;
    const long long last = count % 10;
    std::string_view noun = many;
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            noun = one;
        else if (last >= 2 && last <= 4)
            noun = few;
    }
    std::string text = IntToStr(count);
    text += ' ';
    text += noun;
    return text;
}

std::optional<TypedMatrix> SplitTypedMatrix(std::string_view text, MatrixShape shape) {
    // A closing line break would otherwise add a row with a single empty entry. Text of nothing
    // but line breaks ends up empty and gives nullopt, not an exception.
    while (text.ends_with(LineBreak))
        text.remove_suffix(LineBreak.size());
    if (text.empty()) return std::nullopt;

    std::vector<std::string_view> lines;
    for (;;) {
        const auto end = text.find(LineBreak);
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + LineBreak.size());
        // More rows than any command takes: refused before the rest is split.
        if (lines.size() > CourseMaxOrder) break;
    }

    const bool system = shape == MatrixShape::System || shape == MatrixShape::SquareSystem;
    const long long columns = CountEntries(lines.front());
    // The last column of a system is its right part: rows of 3 entries have 2 coefficients, so a
    // square system of them has 2 rows.
    const long long coefficients = system ? columns - 1 : columns;
    const auto rows = static_cast<long long>(lines.size());
    // This also catches the early stop above, which leaves CourseMaxOrder + 1 lines, the last rows
    // unread.
    if (rows > CourseMaxOrder || coefficients > CourseMaxOrder)
        throw Exception("Не более " + IntToStr(CourseMaxOrder) + " строк и " + IntToStr(CourseMaxOrder) + " столбцов");
    for (std::size_t r = 1; r < lines.size(); ++r) {
        const long long count = CountEntries(lines[r]);
        if (count != columns)
            throw Exception("В строке " + IntToStr(static_cast<long long>(r) + 1) + " " +
                            CountedNoun(count, "элемент", "элемента", "элементов") + ", а в первой " +
                            IntToStr(columns));
    }
    // Tested before squareness, which would otherwise report a matrix of 0 columns.
    if (system && coefficients < 1)
        throw Exception("В строке системы не менее 2 элементов: коэффициенты и правая часть");
    if ((shape == MatrixShape::Square || shape == MatrixShape::SquareSystem) && rows != coefficients)
        throw Exception("Матрица должна быть квадратной, а в ней " + RowsAndColumns(rows, coefficients));

    TypedMatrix matrix;
    matrix.Rows = static_cast<int>(rows);
    matrix.Columns = static_cast<int>(columns);
    // Entries go in row by row, and a system's Columns includes the right part.
    matrix.Entries.reserve(static_cast<std::size_t>(rows * columns));
    for (std::string_view line : lines) {
        // Chosen anew for each line, as in CountEntries.
        const char separator = EntrySeparatorOf(line);
        for (;;) {
            const auto end = line.find(separator);
            matrix.Entries.push_back(line.substr(0, end));
            if (end == std::string_view::npos) break;
            line.remove_prefix(end + 1);
        }
    }
    return matrix;
}

} // namespace tavrix
