// An in-memory entry and result field: the window services of the console
// program and the tests.
#pragma once

#include <string>
#include <vector>

#include "shell/WindowServices.h"

namespace tavrix {

class ResultField : public WindowServices {
public:
    std::string EntryText;
    bool FractionMode = true;
    std::vector<std::string> Lines;

    std::string GetEntryText() override { return EntryText; }
    void AppendResultLine(std::string_view line) override { Lines.emplace_back(line); }
    void ClearResults() override { Lines.clear(); }
    void SetResultText(std::string_view text) override;
    bool IsFractionMode() override { return FractionMode; }
};

} // namespace tavrix
