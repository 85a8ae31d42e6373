// The texts of the main window's controls, of the menus around the commands
// and the titles of the other windows, shown by the window and by the browser
// page (the commands' own captions, shortcuts and hints are in CommandTable.h).
#pragma once

#include <string_view>

#include "shell/MenuTable.h"

namespace tavrix {

struct MenuText {
    // The caption with its & accelerator.
    std::string_view Caption;
    // The shortcut as portable text ("Ctrl+Shift+S"); empty for none.
    std::string_view Shortcut;
};

inline constexpr std::string_view FileMenuCaption = "&Файл";
inline constexpr std::string_view SolveMenuCaption = "&Решить";
inline constexpr std::string_view HelpMenuCaption = "&Помощь";

// The window's menu items by name, as views of the one menu table
// (MenuTable.h). The page's module reads them by these names; a new item
// reaches it once the module iterates over MenuItems() as the window does.
inline constexpr MenuText PrintItem{WindowMenuItems[0].Caption, WindowMenuItems[0].Shortcut};
inline constexpr MenuText SavePdfItem{WindowMenuItems[1].Caption, WindowMenuItems[1].Shortcut};
inline constexpr MenuText SaveLatexItem{WindowMenuItems[2].Caption, WindowMenuItems[2].Shortcut};
inline constexpr MenuText ExitItem{WindowMenuItems[3].Caption, WindowMenuItems[3].Shortcut};
inline constexpr MenuText HelpTopicsItem{WindowMenuItems[4].Caption, WindowMenuItems[4].Shortcut};
inline constexpr MenuText AboutItem{WindowMenuItems[5].Caption, WindowMenuItems[5].Shortcut};

// Captions of the controls, and the names by which screen readers (and tests) find them.
inline constexpr std::string_view MainMenuName = "Главное меню";
inline constexpr std::string_view ToolBarName = "Панель команд";
inline constexpr std::string_view EntryFieldName = "Ввод задачи";
// Shown grey in the empty entry field, gone at the first character typed.
inline constexpr std::string_view EntryPlaceholder = "2,1,5 / 1,3,10 — строка на строку";
inline constexpr std::string_view ClearButtonCaption = "Очистить результаты";
inline constexpr std::string_view ModeGroupCaption = " Режим ";
inline constexpr std::string_view ModeGroupName = "Режим";
inline constexpr std::string_view NumbersCaption = "Числа";
inline constexpr std::string_view FractionsCaption = "Дроби";
inline constexpr std::string_view ResultFieldName = "Результаты";
// The page shows the result field as typeset formulas or as the field's text.
inline constexpr std::string_view ViewGroupCaption = " Вид ";
inline constexpr std::string_view ViewGroupName = "Вид";
inline constexpr std::string_view FormulasCaption = "Формулы";
inline constexpr std::string_view TextCaption = "Текст";
// The window shows the result field in two tabs, the same two views.
inline constexpr std::string_view ResultTabsName = "Вид результатов";
inline constexpr std::string_view FormulasViewName = "Результаты формулами";
// Shown in «Формулы» instead of a working heavier than worked::TypesetWeightLimit.
inline constexpr std::string_view FormulasTooLongText =
    "Решение слишком длинное для вида «Формулы»: оно показано на вкладке «Текст».";
// What the result field holds at start.
inline constexpr std::string_view ResultFieldStartText = "Результат";
inline constexpr std::string_view StatusBarName = "Строка состояния";

inline constexpr std::string_view AboutWindowTitle = "О программе Tavrix";
inline constexpr std::string_view HelpWindowTitle = "Справка Tavrix";

} // namespace tavrix
