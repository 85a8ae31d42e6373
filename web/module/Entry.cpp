// The functions the WebAssembly module exports to the page: one run of a
// command through the same guarded runner as tavrix-cli, and the texts the
// page shows beside the window (its commands and its help).
#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Parsing/ExpressionCommand.h"
#include "platform/Locale.h"
#include "shell/AboutText.h"
#include "shell/CommandRun.h"
#include "shell/EntryText.h"
#include "solvers/Commands.h"

namespace {

// The result field as the page sees one run of a command: whether the command
// emptied or replaced the field, and the lines it appended after that.
class PageField final : public tavrix::WindowServices {
public:
    std::string EntryText;
    bool FractionMode = true;
    bool Replaced = false;
    // The appended lines, each followed by LF.
    std::string Lines;

    std::string GetEntryText() override { return EntryText; }
    void AppendResultLine(std::string_view line) override { Lines.append(line).push_back('\n'); }
    void ClearResults() override {
        Replaced = true;
        Lines.clear();
    }
    void SetResultText(std::string_view text) override {
        ClearResults();
        // A field whose text is empty holds no line at all.
        if (text.empty()) return;
        tavrix::ForEachResultLine(text, [&](std::string_view line) { AppendResultLine(line); });
    }
    bool IsFractionMode() override { return FractionMode; }
};

struct Command {
    std::string_view Name;
    void (*Run)();
};

constexpr Command Commands[] = {
    {"gauss", tavrix::RunGaussCommand},
    {"cramer", tavrix::RunCramerCommand},
    {"det", tavrix::RunDeterminantCommand},
    {"expr", tavrix::RunExpressionCommand},
};

// What the last run left for the page to read.
std::string LastLines;
std::string LastError;

} // namespace

extern "C" {

// Runs the command named `command` (its tavrix-cli name) on `entry`, the text
// of the page's entry field with LF line ends, in fraction mode or number mode,
// with the separator that the browser's locale's radix text `radix` names.
// Returns -1 for an unknown command; otherwise bit 0 says the command emptied
// or replaced the result field before appending, bit 1 that it failed. The
// lines and the error box text are then read with the functions below.
EMSCRIPTEN_KEEPALIVE int tavrix_run(const char* command, std::size_t commandSize, int fractionMode, const char* radix,
                                    std::size_t radixSize, const char* entry, std::size_t entrySize) {
    LastLines.clear();
    LastError.clear();
    const std::string_view name(command, commandSize);
    const Command* chosen = nullptr;
    for (const Command& candidate : Commands)
        if (candidate.Name == name) chosen = &candidate;
    if (chosen == nullptr) return -1;

    tavrix::DecimalSeparator = tavrix::SeparatorFromRadix(std::string_view(radix, radixSize));
    PageField field;
    field.EntryText = tavrix::EntryFromLfText(std::string_view(entry, entrySize));
    field.FractionMode = fractionMode != 0;
    const std::optional<std::string> failure = tavrix::RunGuardedCommand(field, chosen->Run);
    LastLines.swap(field.Lines);
    if (failure) LastError = *failure;
    return (field.Replaced ? 1 : 0) | (failure ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE const char* tavrix_lines() {
    return LastLines.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t tavrix_lines_size() {
    return LastLines.size();
}
EMSCRIPTEN_KEEPALIVE const char* tavrix_error() {
    return LastError.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t tavrix_error_size() {
    return LastError.size();
}

// The commands in menu order, one line each: name, caption, shortcut, hint, icon.
// (Provisional until the core's command table is merged.)
EMSCRIPTEN_KEEPALIVE const char* tavrix_command_table() {
    return "gauss\t&Метод Гаусса\tCtrl+G\tМетод Гаусса\tgauss\n"
           "det\t&Определитель\tCtrl+D\tОпределитель\tdet\n"
           "cramer\t&Правило Крамера\tCtrl+K\tПравило Крамера\tcramer\n"
           "expr\t&Вычислить выражение\tCtrl+E\tВычислить выражение\texpression\n";
}

EMSCRIPTEN_KEEPALIVE const char* tavrix_help_html() {
    return "<p>(provisional)</p>";
}

// The About box's two texts, parted by a NUL: the version line, then the summary.
EMSCRIPTEN_KEEPALIVE const char* tavrix_about_text() {
    static const std::string text = std::string(tavrix::AboutVersionLine) + '\0' + std::string(tavrix::AboutSummary);
    return text.data();
}

} // extern "C"
