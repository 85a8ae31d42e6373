// Finding the window's menu items by name.
#include "shell/MenuTable.h"

#include <algorithm>

namespace tavrix {

// The match is exact, case included. The pointer refers into the constant table, so it stays valid
// for the whole run.
const MenuItem* FindMenuItem(std::string_view objectName) {
    const auto* found = std::find_if(WindowMenuItems.begin(), WindowMenuItems.end(),
                                     [objectName](const MenuItem& item) { return item.ObjectName == objectName; });
    return found == WindowMenuItems.end() ? nullptr : &*found;
}

std::string PlainCaption(std::string_view caption) {
    std::string text(caption);
    // Removes each &, not just the first, so a caption cannot show a literal one.
    std::erase(text, '&');
    return text;
}

} // namespace tavrix
