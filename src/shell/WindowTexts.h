// The texts of the main window's controls, of the menus around the commands
// and the titles of the other windows, shown by the window and by the browser
// page (the commands' own captions, shortcuts and hints are in CommandTable.h).
#pragma once

#include <cstddef>
#include <string_view>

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

inline constexpr MenuText PrintItem{"&Печать", "Ctrl+P"};
inline constexpr MenuText SavePdfItem{"&Сохранить в PDF…", "Ctrl+Shift+S"};
// Writes the worked solution of everything in the result field as a LaTeX document.
inline constexpr MenuText SaveLatexItem{"Сохранить в &LaTeX…", "Ctrl+Shift+L"};
inline constexpr MenuText ExitItem{"&Выход", ""};
inline constexpr MenuText HelpTopicsItem{"&Справка", "F1"};
inline constexpr MenuText AboutItem{"&О программе", ""};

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
// Shown in «Формулы» instead of a working of more entries than FormulasEntryLimit.
inline constexpr std::string_view FormulasTooLongText =
    "Решение слишком длинное для вида «Формулы»: оно показано на вкладке «Текст».";
inline constexpr std::size_t FormulasEntryLimit = 20'000;
// What the result field holds at start.
inline constexpr std::string_view ResultFieldStartText = "Результат";
inline constexpr std::string_view StatusBarName = "Строка состояния";

inline constexpr std::string_view AboutWindowTitle = "О программе Tavrix";
inline constexpr std::string_view HelpWindowTitle = "Справка Tavrix";

} // namespace tavrix
