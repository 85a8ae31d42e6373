// The window services through which every command reads the entry field and
// records its worked solution, so that the commands run without a window.
#pragma once

#include <string>
#include <string_view>

#include "worked/Solution.h"
#include "worked/TextRenderer.h"

namespace tavrix {

// What a front end provides: the window binds its widgets, the console program,
// the page and the tests bind an in-memory result field.
class WindowServices {
public:
    virtual ~WindowServices() = default;
    // The entry text, its lines joined by CR LF.
    virtual std::string GetEntryText() = 0;
    // Appends one line that holds no CR LF (AddResultLine has split the text).
    virtual void AppendResultLine(std::string_view line) = 0;
    virtual void ClearResults() = 0;
    virtual void SetResultText(std::string_view text) = 0;
    virtual bool IsFractionMode() = 0;
    // Takes one item of the worked solution: by default the result field gets
    // its text, line by line; a front end that renders the working otherwise
    // (JSON, LaTeX, the typeset page) keeps the item too, or instead.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the item it is given
    virtual void Record(worked::Item item) { WriteText(item); }
    // Where a run begins and ends (the guarded runner calls both around the
    // command): a front end that keeps the working keeps `start` too, for the
    // heading of the run in the typeset faces. The text gets nothing.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the start it is given
    virtual void BeginRun(worked::RunStart start) { static_cast<void>(start); }
    // `headed`: whether the run keeps its heading; a run of an empty entry,
    // which ends silently, has none to show.
    virtual void EndRun(bool headed) { static_cast<void>(headed); }

    // Appends the item's lines to the result field.
    void WriteText(const worked::Item& item);

    // A chain number for the blocks of one elimination, new for each call.
    int NewChain() { return ++chains_; }

private:
    int chains_ = 0;
};

// Makes `services` the one the free functions below forward to (null unbinds)
// and returns the one bound before. A call with none bound throws
// std::logic_error: it is a fault of the caller, never of the user's entry.
WindowServices* BindWindowServices(WindowServices* services);

// Binds a window-service implementation for the lifetime of this object, then
// restores whatever was bound before, also when an exception leaves the scope.
class ScopedWindowServices {
public:
    explicit ScopedWindowServices(WindowServices& services) : previous_(BindWindowServices(&services)) {}
    ~ScopedWindowServices() { BindWindowServices(previous_); }
    ScopedWindowServices(const ScopedWindowServices&) = delete;
    ScopedWindowServices& operator=(const ScopedWindowServices&) = delete;

private:
    WindowServices* previous_;
};

std::string GetEntryText();
// Appends `text` as new lines of the result field: each CR LF inside it starts a
// further line, so a leading or trailing CR LF leaves an empty line.
void AddResultLine(std::string_view text);
void ClearResults();
void SetResultText(std::string_view text);
bool IsFractionMode();

// Records one item of the worked solution with the bound services.
void Record(worked::Item item);
// The common items in one call.
void RecordLine(worked::LineKind kind, std::string_view text);
void RecordAnswer(std::string name, std::string lead, std::string value);
int NewChain();

} // namespace tavrix
