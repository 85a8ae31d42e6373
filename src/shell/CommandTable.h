// The one table of Tavrix's commands, from which the window's menu and tool bar,
// tavrix-cli's dispatch and usage, and the help page are made.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavrix {

struct CommandEntry {
    // The window's name of the menu action, by which tests trigger it.
    std::string_view ObjectName;
    // The menu caption with its & accelerator.
    std::string_view Caption;
    // The shortcut as portable text ("Ctrl+Shift+D"); empty for none.
    std::string_view Shortcut;
    // The tool button's action name, hint and icon name (":/icons/<Icon>.svg");
    // empty when the command has no tool button.
    std::string_view ToolName;
    std::string_view ToolHint;
    std::string_view Icon;
    // The COMMAND argument of tavrix-cli and its one-line description in the usage.
    std::string_view CliName;
    std::string_view CliSummary;
    // What the command does, for the help page's command table (HTML).
    std::string_view HelpSummary;
    // True when the result depends on the mode (Числа or Дроби).
    bool UsesMode;
    // True for the first command of a group, which the menu sets off by a separator.
    bool StartsGroup;
    // The command's body, run on the bound window services; null only in the
    // browser page's first module, for a command that its second module runs.
    void (*Run)();
};

// Every command in menu order.
std::span<const CommandEntry> CommandTable();

// The commands with a tool button, in the tool bar's order.
std::span<const CommandEntry* const> ToolBarCommands();

// The command of a tavrix-cli name or of a window object name; null when none has it.
const CommandEntry* FindCliCommand(std::string_view name);
const CommandEntry* FindCommandByObjectName(std::string_view name);

// The caption without its & accelerator, as the help page names the command.
std::string PlainCaption(const CommandEntry& entry);

} // namespace tavrix
