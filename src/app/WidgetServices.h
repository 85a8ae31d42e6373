// The window services bound to the widgets of the main window.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "port/WindowServices.h"

class QAbstractButton;
class QPlainTextEdit;

namespace tavrix {

// Reads the entry field and the mode, and writes the result field. A large
// Gauss run appends tens of thousands of lines: they are gathered in UTF-8, in
// pieces that never move, and Flush inserts them in one insertion. So the
// field lays itself out once, and each line costs the document no call of its
// own.
class WidgetServices final : public WindowServices {
public:
    WidgetServices(QPlainTextEdit& entry, QPlainTextEdit& result, QAbstractButton& fractionMode);

    std::string GetEntryText() override;
    void AppendResultLine(std::string_view line) override;
    void ClearResults() override;
    void SetResultText(std::string_view text) override;
    bool IsFractionMode() override;
    // Keeps each item beside its lines, for the LaTeX document of the field.
    void Record(worked::Item item) override;
    void BeginRun(worked::RunStart start) override;
    void EndRun() override { running_ = false; }

    // The worked solution of everything the result field holds.
    const worked::Solution& Working() const { return working_; }

    // Inserts the gathered lines into the field, so it shows them, and
    // scrolls to the start of the last.
    void Flush();

    // The lines the result field holds: none after ClearResults, although an
    // empty text field and a field holding one empty line look the same.
    QStringList ResultLines() const;

private:
    // Starts a line of the gathered ones and returns the piece it goes into.
    std::string& StartLine();
    // Forgets the gathered lines.
    void DiscardGathered();

    QPlainTextEdit& entry_;
    QPlainTextEdit& result_;
    QAbstractButton& fractionMode_;
    bool resultHasLines_ = false;
    // The lines appended since the field was last written, in UTF-8, each but
    // the field's first after a line break, in pieces of whole lines.
    std::vector<std::string> pending_;
    worked::Solution working_;
    // A command is under way: a clear then is its own, and keeps its run's heading.
    bool running_ = false;
};

} // namespace tavrix
