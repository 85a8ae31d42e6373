// Forwarding the window services to the bound front end.
#include "port/WindowServices.h"

#include <stdexcept>

#include "worked/TextRenderer.h"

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

void WindowServices::WriteText(const worked::Item& item) {
    worked::RenderText(item, [this](std::string_view line) { AppendResultLine(line); });
}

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

void Record(worked::Item item) {
    Services().Record(std::move(item));
}

void RecordLine(worked::LineKind kind, std::string_view text) {
    Record(worked::Line{kind, std::string(text)});
}

void RecordAnswer(std::string name, std::string lead, std::string value) {
    Record(worked::Answer{std::move(name), std::move(lead), std::move(value)});
}

int NewChain() {
    return Services().NewChain();
}

} // namespace tavrix
