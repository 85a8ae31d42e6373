// The texts of the About window, shown by the window and by the browser page.
#pragma once

#include <string_view>

namespace tavrix {

// TAVRIX_VERSION: the project's version, which the build defines.
inline constexpr std::string_view AboutVersionLine = "Tavrix версия " TAVRIX_VERSION;
inline constexpr std::string_view AboutSummary = "Метод Гаусса, правило Крамера,\nопределители и выражения";

} // namespace tavrix
