// The one table of the window's menu items beyond the command table (printing,
// saving, leaving, help), from which the window's menus, the help page and
// the page's menus are made.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrix {

enum class WindowMenu : std::uint8_t { File, Help };

struct MenuItem {
    // The window's name of the menu action, by which tests trigger it.
    std::string_view ObjectName;
    // The page's name of the item.
    std::string_view PageName;
    WindowMenu Menu;
    // The caption with its & accelerator.
    std::string_view Caption;
    // The shortcut as portable text ("Ctrl+Shift+S"); empty for none.
    std::string_view Shortcut;
    // What the item does, for the help page's command table.
    std::string_view HelpLine;
};

// In menu order: the «Файл» menu's items, then the «Помощь» menu's. The
// commands of the «Решить» menu stand between the two.
inline constexpr std::array<MenuItem, 6> WindowMenuItems{{
    {"N2", "print", WindowMenu::File, "&Печать", "Ctrl+P", "Печатает результаты."},
    {"SavePdf1", "pdf", WindowMenu::File, "&Сохранить в PDF…", "Ctrl+Shift+S", "Сохраняет результаты в файл PDF."},
    {"SaveLatex1", "latex", WindowMenu::File, "Сохранить в &LaTeX…", "Ctrl+Shift+L",
     "Сохраняет ход решения всех задач из поля результатов документом LaTeX: матрицы, дроби и ответы "
     "формулами, ошибка последней задачи в конце."},
    {"N3", "exit", WindowMenu::File, "&Выход", "", "Закрывает программу."},
    {"HelpTopics1", "helptopics", WindowMenu::Help, "&Справка", "F1", "Открывает это окно."},
    {"About1", "about", WindowMenu::Help, "&О программе", "", "Показывает версию программы."},
}};

inline std::span<const MenuItem> MenuItems() {
    return WindowMenuItems;
}

// The item of a window object name; null when none has it.
const MenuItem* FindMenuItem(std::string_view objectName);

// A caption without its & accelerator, as the help page names the item.
std::string PlainCaption(std::string_view caption);

} // namespace tavrix
