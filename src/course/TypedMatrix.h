// The course commands' reading of the entry text: a matrix of any shape, its
// rows checked against the first and against the limits before any entry is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// The most rows, and the most columns of coefficients, a course command takes.
inline constexpr int CourseMaxOrder = 29;

// What a command needs: any matrix, a square one, an augmented system (a
// column of right-hand sides after the coefficients), or an augmented square system.
enum class MatrixShape { Any, Square, System, SquareSystem };

// The entries as typed, row after row; Columns counts the right-hand sides too.
struct TypedMatrix {
    int Rows = 0;
    int Columns = 0;
    std::vector<std::string_view> Entries;

    std::string_view At(int r, int c) const {
        return Entries[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns) +
                       static_cast<std::size_t>(c - 1)];
    }
};

// Splits `text` (the entry text without spaces) into rows at CR LF and into
// entries at commas. Empty lines at the end are left out; nothing remains of
// an empty text, and the command then ends silently. A row longer or shorter
// than the first, too many rows or columns, or a shape the command cannot
// take raises an Exception with its message, before any entry is converted.
std::optional<TypedMatrix> SplitTypedMatrix(std::string_view text, MatrixShape shape);

// "1 элемент", "3 элемента", "25 элементов": the number with its noun in the
// form Russian gives it after that number.
std::string CountedNoun(long long count, std::string_view one, std::string_view few, std::string_view many);

} // namespace tavrix
