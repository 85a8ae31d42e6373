// The result field of the console program, held as one text until the command ends.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "shell/WindowServices.h"

namespace tavrix {

// Keeps the lines a command appends, since the command may still replace
// them all, and writes them when it has ended. The lines are held as one text
// in pieces of a mebibyte that never move, so the largest run holds its output
// about once: no object per line, no copy when the text grows.
class OutputField final : public WindowServices {
public:
    std::string EntryText;
    bool FractionMode = true;

    std::string GetEntryText() override { return EntryText; }
    void AppendResultLine(std::string_view line) override;
    void ClearResults() override { pieces_.clear(); }
    void SetResultText(std::string_view text) override;
    bool IsFractionMode() override { return FractionMode; }

    // Writes every line, each ended by a line feed.
    void WriteTo(std::FILE* out) const;

private:
    std::vector<std::string> pieces_;
};

} // namespace tavrix
