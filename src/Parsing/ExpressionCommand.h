// The body of the expression command, called by every front end.
#pragma once

namespace tavrix {

// Evaluates the whole entry text; only on success the result field is
// replaced by the single line "Ответ: " and the value.
void RunExpressionCommand();

} // namespace tavrix
