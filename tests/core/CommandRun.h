// Runs a command body on an in-memory entry and result field, for the solver tests.
#pragma once

#include <string>
#include <vector>

#include "port/ResultField.h"
#include "shell/CommandRun.h"

namespace tavrix::test {

// The lines a command left in the result field, and the error box's text if it failed.
struct Outcome {
    std::vector<std::string> Lines;
    std::string Error;
};

inline Outcome RunCommand(void (*command)(), const std::string& text, bool fractions) {
    ResultField field;
    field.EntryText = text;
    field.FractionMode = fractions;
    Outcome run;
    run.Error = RunGuardedCommand(field, command).value_or("");
    run.Lines = field.Lines();
    return run;
}

} // namespace tavrix::test
