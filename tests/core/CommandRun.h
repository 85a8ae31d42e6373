// Runs a command body on an in-memory entry and result field, for the solver tests.
#pragma once

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "shell/ResultField.h"

namespace tavrix::test {

// The lines a command left in the result field, and its error message if it failed.
struct Outcome {
    std::vector<std::string> Lines;
    std::string Error;
};

inline Outcome RunCommand(void (*command)(), const std::string& text, bool fractions) {
    ResultField field;
    field.EntryText = text;
    field.FractionMode = fractions;
    ScopedWindowServices bound(field);
    Outcome run;
    try {
        command();
    } catch (const Exception& e) {
        run.Error = e.Message();
    }
    run.Lines = std::move(field.Lines);
    return run;
}

} // namespace tavrix::test
