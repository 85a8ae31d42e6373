// The texts of the About window, shown by the window and by the browser page.
#pragma once

#include <string_view>

namespace tavrix {

inline constexpr std::string_view AboutVersionLine = "Tavrix версия 0.15";
inline constexpr std::string_view AboutSummary = "Метод Гаусса, правило Крамера,\nопределители и выражения";

} // namespace tavrix
