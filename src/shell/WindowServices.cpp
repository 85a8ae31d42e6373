// Forwarding the window services to the bound front end.
#include "shell/WindowServices.h"

#include <stdexcept>

namespace tavrix {

namespace {
WindowServices* Bound = nullptr;

// Checked in every build type: without it a command run outside the guarded
// runner would dereference null in an optimised build.
WindowServices& Services() {
    if (Bound == nullptr) throw std::logic_error("Tavrix internal error: a command ran with no window services bound");
    return *Bound;
}
} // namespace

WindowServices* BindWindowServices(WindowServices* services) {
    WindowServices* const previous = Bound;
    Bound = services;
    return previous;
}

std::string GetEntryText() {
    return Services().GetEntryText();
}

void AddResultLine(std::string_view text) {
    WindowServices& services = Services();
    ForEachResultLine(text, [&](std::string_view line) { services.AppendResultLine(line); });
}

void ClearResults() {
    Services().ClearResults();
}
void SetResultText(std::string_view text) {
    Services().SetResultText(text);
}
bool IsFractionMode() {
    return Services().IsFractionMode();
}

} // namespace tavrix
