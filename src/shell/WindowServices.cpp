// Forwarding the window services to the bound front end.
#include "shell/WindowServices.h"

#include <cassert>

namespace tavrix {

namespace {
WindowServices* Bound = nullptr;

WindowServices& Services() {
    assert(Bound != nullptr && "no window services bound");
    return *Bound;
}
} // namespace

void BindWindowServices(WindowServices* services) {
    Bound = services;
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
