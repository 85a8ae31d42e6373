// The text of the help window.
#pragma once

#include <QString>

namespace tavrix {

// The help page as HTML, in Russian: how to type a task, the commands with
// their shortcuts and limits, the two modes, the expression syntax, examples
// to copy, and the table of the evaluator's functions, built from the
// evaluator's own function table so that the two always agree.
QString HelpHtml();

} // namespace tavrix
