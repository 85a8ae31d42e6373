// The window services bound to the widgets of the main window.
#pragma once

#include <QString>
#include <QStringList>

#include "shell/WindowServices.h"

class QAbstractButton;
class QPlainTextEdit;

namespace tavrix {

// Reads the entry field and the mode, and writes the result field. Appended
// lines are collected and reach the result field only on Flush: a large Gauss
// run appends tens of thousands of lines, and one insertion is many times
// faster than one per line or per block.
class WidgetServices final : public WindowServices {
public:
    WidgetServices(QPlainTextEdit& entry, QPlainTextEdit& result, QAbstractButton& fractionMode);

    std::string GetEntryText() override;
    void AppendResultLine(std::string_view line) override;
    void ClearResults() override;
    void SetResultText(std::string_view text) override;
    bool IsFractionMode() override;

    // Hands the collected lines to the result field in one insertion and
    // scrolls to them.
    void Flush();

    // The lines the result field holds: none after ClearResults, although an
    // empty text field and a field holding one empty line look the same.
    QStringList ResultLines() const;

private:
    QPlainTextEdit& entry_;
    QPlainTextEdit& result_;
    QAbstractButton& fractionMode_;
    bool resultHasLines_ = false;
    // The collected lines joined by "\n"; `pendingLines_` tells one empty line from none.
    QString pending_;
    bool pendingLines_ = false;
};

} // namespace tavrix
