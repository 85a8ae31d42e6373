// The entry of the check command: the student's matrices one after another and
// an optional answer, split into typed matrices before any entry is read.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "course/TypedMatrix.h"

namespace tavrix {

// The most matrices one working may hold: a 29-unknown elimination written
// one column per matrix needs 30, and twice that leaves room for exchanges.
inline constexpr int MaxChainMatrices = 60;

struct TypedChain {
    // The task first, then each step; all of one shape.
    std::vector<TypedMatrix> Matrices;
    // The answer's value for each unknown in order; empty when none was given.
    std::vector<std::string_view> Answer;
};

// Splits `text` (the entry without spaces, lines joined by CR LF). Matrices are
// separated by empty lines, lines holding «~», or both; lines holding "=" after
// the last matrix are the answer («X[1]= 1», «x1 = 1», «x1=1, x2=2»). Nothing
// comes of a text without a matrix. Every refusal (too few or too many
// matrices, a step of another shape, a row of the wrong length, an answer that
// does not name each unknown once) raises an Exception with its message.
std::optional<TypedChain> SplitChain(std::string_view text);

} // namespace tavrix
