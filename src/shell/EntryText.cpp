// The shared first step of the matrix commands.
#include "shell/EntryText.h"

#include "shell/WindowServices.h"

namespace tavrix {

void RemoveSpaces(std::string& text) {
    std::erase(text, ' ');
}

std::optional<std::string> PrepareEntryText() {
    std::string text = GetEntryText();
    // Tested before the spaces go, so only a truly empty field gives nothing.
    if (text.empty()) return std::nullopt;
    RemoveSpaces(text);
    return text;
}

} // namespace tavrix
