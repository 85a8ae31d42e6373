// The help page, shared by the window's help window and the browser page.
#pragma once

#include <string>

namespace tavrix {

// The help page as HTML (UTF-8), in Russian: how to type a task, the commands
// of the command table with their shortcuts, the two modes, the expression
// syntax, examples to copy, and the evaluator's function table, both tables
// made from the tables the program itself runs on so that they always agree.
std::string HelpHtml();

} // namespace tavrix
