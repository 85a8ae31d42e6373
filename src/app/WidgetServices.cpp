// The window services on the entry field, the result field and the mode buttons.
#include "app/WidgetServices.h"

#include <algorithm>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tavrix {

WidgetServices::WidgetServices(QPlainTextEdit& entry, QPlainTextEdit& result, QAbstractButton& fractionMode)
    : entry_(entry), result_(result), fractionMode_(fractionMode) {
    resultHasLines_ = !result_.document()->isEmpty();
    // What the field holds before the first command (its start text) belongs to
    // the worked solution too, as on the page.
    for (QTextBlock block = result_.document()->begin(); resultHasLines_ && block.isValid(); block = block.next())
        working_.Items.emplace_back(worked::Line{worked::LineKind::Text, block.text().toStdString()});
}

std::string WidgetServices::GetEntryText() {
    // Block by block rather than toPlainText, which would turn no-break spaces
    // into spaces that the commands then remove.
    QString text;
    for (QTextBlock block = entry_.document()->begin(); block.isValid(); block = block.next()) {
        if (block != entry_.document()->begin()) text += u"\r\n";
        text += block.text();
    }
    return text.toStdString();
}

namespace {
// Large enough that a run of the largest system gathers a few pieces, small
// enough that a piece's text in UTF-16 stays in the cache while it is copied.
constexpr std::size_t PieceSize = std::size_t{1} << 20;
} // namespace

std::string& WidgetServices::StartLine() {
    // A new line goes into a new piece once the last is full, so a piece
    // holds whole lines and is never moved to grow.
    if (pending_.empty() || pending_.back().size() >= PieceSize) {
        pending_.emplace_back();
        pending_.back().reserve(PieceSize + PieceSize / 8);
    }
    std::string& piece = pending_.back();
    // A field without lines is an empty document, whose one empty block the
    // first line fills.
    if (resultHasLines_) piece += '\n';
    resultHasLines_ = true;
    return piece;
}

void WidgetServices::AppendResultLine(std::string_view line) {
    StartLine() += line;
}

void WidgetServices::DiscardGathered() {
    pending_.clear();
}

void WidgetServices::Record(worked::Item item) {
    // Written straight into the gathered lines, not line by line. A CR LF
    // that an item's text holds of its own parts two lines here too, since the
    // field's insertion takes a CR LF as one line break, as AddResultLine does.
    worked::AppendItemText(StartLine(), item, "\n");
    working_.Items.push_back(std::move(item));
}

void WidgetServices::BeginRun(worked::RunStart start) {
    running_ = true;
    start.Item = working_.Items.size();
    working_.Runs.push_back(std::move(start));
}

void WidgetServices::ClearResults() {
    working_.Clear(running_);
    DiscardGathered();
    result_.clear();
    resultHasLines_ = false;
}

void WidgetServices::SetResultText(std::string_view text) {
    working_.Clear(running_);
    DiscardGathered();
    QString lines;
    bool first = true;
    ForEachResultLine(text, [&](std::string_view line) {
        if (!first) lines += u'\n';
        lines += QString::fromUtf8(line.data(), qsizetype(line.size()));
        working_.Items.emplace_back(worked::Line{worked::LineKind::Text, std::string(line)});
        first = false;
    });
    result_.setPlainText(lines);
    resultHasLines_ = !text.empty();
}

bool WidgetServices::IsFractionMode() {
    return fractionMode_.isChecked();
}

void WidgetServices::Flush() {
    // Nothing appended since the field was last written: a line, even an
    // empty one, leaves a piece.
    if (pending_.empty()) return;
    // The text in one string of its final size: a UTF-8 text never has more
    // UTF-16 units than bytes.
    qsizetype bytes = 0;
    for (const std::string& piece : pending_)
        bytes += qsizetype(piece.size());
    QString text(bytes, Qt::Uninitialized);
    QChar* at = text.data();
    for (const std::string& piece : pending_) {
        const QString converted = QString::fromUtf8(piece.data(), qsizetype(piece.size()));
        at = std::copy(converted.cbegin(), converted.cend(), at);
    }
    text.truncate(at - text.constData());
    DiscardGathered();
    QTextCursor end(result_.document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    // The cursor goes to the start of the last line, not its end: the view
    // then shows the newest line from its left edge, even when that line is
    // a long formula, rather than scrolling sideways to where it ends.
    result_.setTextCursor(QTextCursor(result_.document()->lastBlock()));
    result_.ensureCursorVisible();
    result_.horizontalScrollBar()->setValue(0);
}

QStringList WidgetServices::ResultLines() const {
    QStringList lines;
    if (!resultHasLines_) return lines;
    for (QTextBlock block = result_.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

} // namespace tavrix
