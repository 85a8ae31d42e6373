// The functions the WebAssembly module exports to the page: one run of a
// command through the same guarded runner as tavrix-cli, and the texts the
// page shows beside the window (its commands and its help).
#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Locale.h"
#include "port/EntryText.h"
#include "port/ResultField.h"
#include "shell/AboutText.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "shell/HelpPage.h"
#include "shell/WindowTexts.h"
#include "worked/Renderers.h"

namespace {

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
    const tavrix::CommandEntry* chosen = tavrix::FindCliCommand(std::string_view(command, commandSize));
    if (chosen == nullptr) return -1;

    tavrix::DecimalSeparator = tavrix::SeparatorFromRadix(std::string_view(radix, radixSize));
    tavrix::ResultField field;
    field.EntryText = tavrix::EntryFromLfText(std::string_view(entry, entrySize));
    field.FractionMode = fractionMode != 0;
    const std::optional<std::string> failure = tavrix::RunGuardedCommand(field, chosen->Run);
    LastLines = field.Text();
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

// The commands in menu order, one line each, fields parted by tabs: the
// tavrix-cli name, the caption with its "&", the shortcut, the tool button's
// hint and icon (empty without a tool button), and "1" when a separator sets
// the command off from the one before.
EMSCRIPTEN_KEEPALIVE const char* tavrix_command_table() {
    static const std::string text = [] {
        std::string rows;
        for (const tavrix::CommandEntry& entry : tavrix::CommandTable()) {
            for (const std::string_view field :
                 {entry.CliName, entry.Caption, entry.Shortcut, entry.ToolHint, entry.Icon})
                rows.append(field).push_back('\t');
            rows += entry.StartsGroup ? "1\n" : "0\n";
        }
        return rows;
    }();
    return text.c_str();
}

// The tavrix-cli names of the commands with a tool button, in the tool bar's order, one a line.
EMSCRIPTEN_KEEPALIVE const char* tavrix_tool_bar() {
    static const std::string text = [] {
        std::string names;
        for (const tavrix::CommandEntry* entry : tavrix::ToolBarCommands())
            names.append(entry->CliName).push_back('\n');
        return names;
    }();
    return text.c_str();
}

// The texts of the window's controls and menus, one a line: the page's name
// for it, the text (a caption with its "&"), the shortcut of a menu item.
EMSCRIPTEN_KEEPALIVE const char* tavrix_window_texts() {
    static const std::string text = [] {
        std::string rows;
        const auto row = [&rows](std::string_view name, std::string_view caption, std::string_view shortcut) {
            rows.append(name).append("\t").append(caption).append("\t").append(shortcut).push_back('\n');
        };
        row("file", tavrix::FileMenuCaption, {});
        row("solve", tavrix::SolveMenuCaption, {});
        row("help", tavrix::HelpMenuCaption, {});
        row("print", tavrix::PrintItem.Caption, tavrix::PrintItem.Shortcut);
        row("pdf", tavrix::SavePdfItem.Caption, tavrix::SavePdfItem.Shortcut);
        row("helptopics", tavrix::HelpTopicsItem.Caption, tavrix::HelpTopicsItem.Shortcut);
        row("about", tavrix::AboutItem.Caption, tavrix::AboutItem.Shortcut);
        row("mainmenu", tavrix::MainMenuName, {});
        row("toolbar", tavrix::ToolBarName, {});
        row("entry", tavrix::EntryFieldName, {});
        row("clear", tavrix::ClearButtonCaption, {});
        row("modegroup", tavrix::ModeGroupCaption, {});
        row("modename", tavrix::ModeGroupName, {});
        row("numbers", tavrix::NumbersCaption, {});
        row("fractions", tavrix::FractionsCaption, {});
        row("result", tavrix::ResultFieldName, {});
        row("resultstart", tavrix::ResultFieldStartText, {});
        row("status", tavrix::StatusBarName, {});
        row("abouttitle", tavrix::AboutWindowTitle, {});
        row("helptitle", tavrix::HelpWindowTitle, {});
        return rows;
    }();
    return text.c_str();
}

// The help page, the same HTML as the window's help window shows.
EMSCRIPTEN_KEEPALIVE const char* tavrix_help_html() {
    static const std::string html = tavrix::HelpHtml();
    return html.c_str();
}

// The About box's two texts, parted by a NUL: the version line, then the summary.
EMSCRIPTEN_KEEPALIVE const char* tavrix_about_text() {
    static const std::string text = std::string(tavrix::AboutVersionLine) + '\0' + std::string(tavrix::AboutSummary);
    return text.data();
}

} // extern "C"
