// The captions and shortcuts of the menus around the commands, shown by the
// window and by the browser page (the commands' own are in CommandTable.h).
#pragma once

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
inline constexpr MenuText ExitItem{"&Выход", ""};
inline constexpr MenuText HelpTopicsItem{"&Справка", "F1"};
inline constexpr MenuText AboutItem{"&О программе", ""};

} // namespace tavrix
