// The reading of a matrix entry for every command after the original four: a
// matrix of any shape, its rows checked against the first and against the
// limits before any entry is read.
//
// How a command reads its entry, so that every one reads rows and numbers
// alike, with the same messages:
//   1. `PrepareEntryText()` (port/EntryText.h): the entry without its spaces,
//      refused where a space stands between two digits;
//   2. `SplitTypedMatrix(text, shape)` below: rows at CR LF, entries at the
//      line's separator (the semicolon where the line holds one, else the
//      comma; `EntrySeparatorOf` in matrix/Readers.h for a command that cuts
//      its own lines, such as a definition "A =" followed by rows);
//   3. each entry by its mode: `RationalEntry` (course/RationalEntry.h) in
//      fraction mode, `NumberEntry` (matrix/Readers.h) in number mode. Both
//      read decimals and fractions ("0.5", "0,5" from a line of semicolons,
//      "1/2", "15E-1") and raise their own messages.
// `FractionArithmetic::Read` and `NumberArithmetic::Read` (course/CourseArithmetic.h)
// are those two readers, for code templated on the mode.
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
// entries at each line's separator: semicolons where the line holds one
// ("0,2;0,5;1,9" is three entries), else commas; the first line's count
// gives the columns. Empty lines at the end are left out; nothing remains of
// an empty text, and the command then ends silently. A row longer or shorter
// than the first, too many rows or columns, or a shape the command cannot
// take raises an Exception with its message, before any entry is converted.
std::optional<TypedMatrix> SplitTypedMatrix(std::string_view text, MatrixShape shape);

// "1 элемент", "3 элемента", "25 элементов": the number with its noun in the
// form Russian gives it after that number.
std::string CountedNoun(long long count, std::string_view one, std::string_view few, std::string_view many);

} // namespace tavrix
