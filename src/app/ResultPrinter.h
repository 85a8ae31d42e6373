// The page layout of the result field on paper and in PDF.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace tavrix {

// Prints the result lines onto pages: the heading "Tavrix" with the date and
// time on the first page, the page number at the foot of every page. A block
// (the lines between two empty lines: a matrix, an expansion, the answers)
// that fits on one page never starts on one page and ends on the next. Every
// character reaches the page: a block wider than the page is set in a smaller
// size, and a line still too wide wraps, its continuation indented behind a
// mark, so nothing is cut at the margin.
class ResultPrinter {
public:
    explicit ResultPrinter(QStringList lines, QDateTime printedAt = QDateTime::currentDateTime());

    // Paints every page onto `device`, a printer or a PDF writer. False when
    // the device cannot be opened, for example a PDF file that cannot be written.
    bool Print(QPagedPaintDevice& device) const;

    // The figures of the working (SVG documents), each on a page of its own
    // after the lines, as wide as the text and at most two thirds as tall.
    void SetFigures(std::vector<std::string> svgs) { figures_ = std::move(svgs); }

private:
    QStringList lines_;
    std::vector<std::string> figures_;
    QDateTime printedAt_;
};

} // namespace tavrix
