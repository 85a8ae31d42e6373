// The shared first step of the matrix commands.
#include "port/EntryText.h"

#include "port/WindowServices.h"

namespace tavrix {

std::string EntryFromLfText(std::string_view raw) {
    std::string text;
    text.reserve(raw.size() + raw.size() / 8);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) text += '\r';
        text += raw[i];
    }
    return text;
}

void RemoveSpaces(std::string& text) {
    std::erase(text, ' ');
}

std::optional<std::string> PrepareEntryText() {
    std::string text = GetEntryText();
    if (text.empty()) return std::nullopt;
    RemoveSpaces(text);
    return text;
}

} // namespace tavrix
