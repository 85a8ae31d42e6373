// The matrix command's entry: its named matrices, read by the course commands'
// reader of rows, and its tasks, one a line, in the form the parser reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "course/TypedMatrix.h"

namespace tavrix::algebra {

// A named matrix, its entries as typed.
struct Definition {
    std::string Name;
    TypedMatrix Typed;
};

// A task as typed, and as the parser reads it: Cyrillic look-alikes of Latin
// letters folded to them, «·» and «×» written as «*».
struct Task {
    std::string_view Typed;
    std::string Text;
};

struct Entry {
    std::vector<Definition> Matrices;
    std::vector<Task> Tasks;

    // The definition of `name`, or nothing.
    const Definition* Find(std::string_view name) const;
};

// The length of the matrix name at `at` (a capital Latin letter and the digits
// after it, as A or B2), or 0 when no name starts there.
std::size_t NameLength(std::string_view text, std::size_t at);

// Splits the entry text (without spaces) into definitions, each a line «A =»
// and its rows, and tasks: every line that is not a row (a row holds only
// numbers and separators), and always the last line. Every definition is read
// into its rows and entries (not yet converted), so that a malformed one is
// refused before any working.
Entry SplitEntry(std::string_view text);

} // namespace tavrix::algebra
