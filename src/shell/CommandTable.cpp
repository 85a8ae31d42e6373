// The table of commands: captions, shortcuts, tool buttons, console names and help lines.
#include "shell/CommandTable.h"

#include <algorithm>
#include <array>

#include "Parsing/ExpressionCommand.h"
#include "solvers/Commands.h"

namespace tavrix {

namespace {

const std::array<CommandEntry, 4> Commands{{
    {"N5", "&Метод Гаусса", "Ctrl+G", "GaussMethod", "Метод Гаусса", "gauss", "gauss",
     "solve a system by Gauss elimination",
     "Решает систему до 29 неизвестных исключением: матрица после каждого шага, затем ответы.", true, false,
     RunGaussCommand},
    {"N6", "&Определитель", "Ctrl+D", "Det", "Определитель", "det", "det", "determinant of a 2 by 2 or 3 by 3 matrix",
     "Раскладывает определитель матрицы 2×2 или 3×3 (одно число выводится как есть).", true, false,
     RunDeterminantCommand},
    {"N7", "&Правило Крамера", "Ctrl+K", "CramersRule", "Правило Крамера", "cramer", "cramer",
     "solve a system of 2 or 3 unknowns by Cramer's rule",
     "Решает систему из 2 или 3 неизвестных: каждый определитель с разложением, затем каждое неизвестное как "
     "частное.",
     true, false, RunCramerCommand},
    {"N8", "&Вычислить выражение", "Ctrl+E", "Expression", "Вычислить выражение", "expression", "expr",
     "evaluate an expression", "Вычисляет выражение из верхнего поля; ответ заменяет содержимое нижнего поля.", false,
     false, RunExpressionCommand},
}};

// The tool bar keeps its own order: the two system solvers first.
const std::array<const CommandEntry*, 4> ToolBar{&Commands[0], &Commands[2], &Commands[1], &Commands[3]};

} // namespace

std::span<const CommandEntry> CommandTable() {
    return Commands;
}

std::span<const CommandEntry* const> ToolBarCommands() {
    return ToolBar;
}

const CommandEntry* FindCliCommand(std::string_view name) {
    const auto* found = std::find_if(Commands.begin(), Commands.end(),
                                     [name](const CommandEntry& entry) { return entry.CliName == name; });
    return found == Commands.end() ? nullptr : &*found;
}

const CommandEntry* FindCommandByObjectName(std::string_view name) {
    const auto* found = std::find_if(Commands.begin(), Commands.end(),
                                     [name](const CommandEntry& entry) { return entry.ObjectName == name; });
    return found == Commands.end() ? nullptr : &*found;
}

std::string PlainCaption(const CommandEntry& entry) {
    std::string text(entry.Caption);
    std::erase(text, '&');
    return text;
}

} // namespace tavrix
