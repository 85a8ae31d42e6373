// Printing the result field and writing it to a PDF file: the dialogs that
// choose where, and the error box when it cannot be written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "worked/Solution.h"

class QPrinter;
class QWidget;

namespace tavrix {

// Where a PDF of the results is proposed: the user's documents folder (the
// home folder when there is none), under a Russian name.
QString ProposedPdfPath();

// The print dialog, whose "print to file" proposes ProposedPdfPath rather than
// the working folder. False when the user cancels.
bool ChoosePrinterWithDialog(QPrinter& printer, QWidget* parent);

// A file dialog that asks where to save the PDF, starting at `proposed`. The
// empty text when the user cancels; the name ends in ".pdf".
QString ChoosePdfPathWithDialog(QWidget* parent, const QString& proposed);

// Where the LaTeX document of the results is proposed, beside the PDF's place.
QString ProposedLatexPath();

// The same dialog for the LaTeX document; the name ends in ".tex".
QString ChooseLatexPathWithDialog(QWidget* parent, const QString& proposed);

// Writes `text` to `path` whole or not at all; the error box's text when it cannot.
std::optional<QString> WriteTextFile(const QString& path, const std::string& text);

// Lays the lines out on `printer`'s pages and prints them, showing a wait
// cursor meanwhile. When the printer or the file cannot be opened, gives the
// text of the error box that tells the user so; nothing else changes.
// The figures (SVG documents) follow the lines, each on a page of its own.
std::optional<QString> PrintResultLines(const QStringList& lines, QPrinter& printer,
                                        const std::vector<std::string>& figures = {});

// The same for the «Формулы» view: the rich text of `working` (RenderHtml's,
// with `error` at its end, the figures drawn in it) under the heading "Tavrix"
// with the date and time, paged by Qt's rich text, each page's number at its foot.
std::optional<QString> PrintFormulas(const worked::Solution& working, const std::optional<std::string>& error,
                                     QPrinter& printer);

} // namespace tavrix
