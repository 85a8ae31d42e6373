// The in-memory result field.
#include "shell/ResultField.h"

namespace tavrix {

void ResultField::SetResultText(std::string_view text) {
    Lines.clear();
    // A field whose text is empty holds no line at all.
    if (text.empty()) return;
    ForEachResultLine(text, [&](std::string_view line) { Lines.emplace_back(line); });
}

} // namespace tavrix
