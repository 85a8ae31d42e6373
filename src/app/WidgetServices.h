// The window services bound to the widgets of the main window.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <string>

#include "port/WindowServices.h"

class QAbstractButton;
class QPlainTextEdit;

namespace tavrix {

// Reads the entry field and the mode, and writes the result field. A large
// Gauss run appends tens of thousands of lines: they are gathered into pieces
// of some 64 KiB, each inserted at once, inside a single edit block that Flush
// closes. So the field lays itself out once, each line costs the document no
// call of its own, and no second copy of the whole text is ever built.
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

    // The worked solution of everything the result field holds.
    const worked::Solution& Working() const { return working_; }

    // Ends the edit block of the appended lines, so the field shows them, and
    // scrolls to the start of the last.
    void Flush();

    // The lines the result field holds: none after ClearResults, although an
    // empty text field and a field holding one empty line look the same.
    QStringList ResultLines() const;

private:
    // Opens the edit block if need be and starts a line of the gathered ones.
    void StartLine();
    // Inserts the gathered lines at the end of the result field.
    void InsertPending();
    // Inserts the gathered lines and ends the edit block, if one is open, without scrolling.
    void EndAppending();

    QPlainTextEdit& entry_;
    QPlainTextEdit& result_;
    QAbstractButton& fractionMode_;
    bool resultHasLines_ = false;
    // At the end of the result field, with an edit block open, while lines are appended.
    QTextCursor appending_;
    bool appendingOpen_ = false;
    // The lines not yet inserted, in UTF-8, each but the field's first after a line break.
    std::string pending_;
    worked::Solution working_;
};

} // namespace tavrix
