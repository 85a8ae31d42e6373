// The entry of the check command: the student's matrices one after another and
// an optional answer, split into typed matrices before any entry is read.
#pragma once

#include <optional>
#include <string>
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
    // The lines after the last matrix: the answer, read only after the steps are checked.
    std::vector<std::string_view> AnswerLines;
};

// Splits `text` (the entry without spaces, lines joined by CR LF). Matrices are
// separated by empty lines, lines holding «~», or both; lines holding "=", and
// the words of an answer («Система несовместна», solve's «Свободные
// неизвестные: …»), after the last matrix are the answer. Nothing comes of an empty text. Every refusal (no matrix, too
// few or too many matrices, a step of another shape, a row of the wrong length) raises an Exception with its message.
std::optional<TypedChain> SplitChain(std::string_view text);

// One term of an answer's value: a coefficient as typed ("" for 1), of the
// unknown X[Unknown], or a constant when Unknown is 0.
struct TypedTerm {
    int Unknown = 0;
    bool Negative = false;
    std::string Coefficient;
};

// The answer as typed: the value of each unknown (index 0 for X[1]) as a sum
// of terms, none for an unknown the answer leaves free; or the statement that
// the system has no solution.
struct TypedAnswer {
    bool Inconsistent = false;
    // Some value holds an unknown: a general solution, whose free unknowns are those without a value.
    bool General = false;
    std::vector<std::optional<std::vector<TypedTerm>>> Values;
};

// Reads «X[1]= 1», «x1 = 1, x2 = 2», «x1 = 3 - 2x2 + x4», «X[1]= 3 - 2*X[2]»
// (solve's own lines, «Свободные неизвестные: …» among them) or «Система
// несовместна» / «нет решений». Cyrillic look-alikes of x and X are read as
// them. A line that holds a semicolon separates its items by semicolons. An
// answer that cannot be read raises an Exception with its message.
TypedAnswer ReadAnswer(const std::vector<std::string_view>& lines, int unknowns);

} // namespace tavrix
