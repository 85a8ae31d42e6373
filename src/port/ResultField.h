// An in-memory entry and result field: the window services of the console
// program, the page and the tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

// Keeps the lines a command appends, since the command may still replace them
// all. The lines are held as one text in pieces of a mebibyte that never move,
// so the largest run holds its output about once: no object per line, no copy
// when the text grows. The worked solution's items are kept beside the text
// only when asked for.
class ResultField : public WindowServices {
public:
    std::string EntryText;
    bool FractionMode = true;
    // Whether a command emptied or replaced the field before appending.
    bool Replaced = false;
    // Whether Working keeps every item recorded (for the JSON and LaTeX renderings).
    bool KeepWorking = false;
    worked::Solution Working;

    std::string GetEntryText() override { return EntryText; }
    void AppendResultLine(std::string_view line) override;
    void ClearResults() override;
    void SetResultText(std::string_view text) override;
    bool IsFractionMode() override { return FractionMode; }
    void Record(worked::Item item) override;
    void BeginRun(worked::RunStart start) override;
    void EndRun() override { running_ = false; }

    // Every line, each followed by a line feed.
    std::string Text() const;
    std::vector<std::string> Lines() const;
    void WriteTo(std::FILE* out) const;

private:
    std::vector<std::string> pieces_;
    bool running_ = false;
};

} // namespace tavrix
