// Printing and PDF export of the result field.
#include "app/ResultOutput.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>

#include "app/FigureImages.h"
#include "app/ResultPrinter.h"
#include "worked/Renderers.h"

namespace tavrix {

// Turns the result field into output: functions that choose a printer or a file name, and
// functions that write. The caller picks a destination first, then passes the path to
// WriteTextFile or the set-up printer to PrintResultLines or PrintFormulas. The writers share one
// convention: std::nullopt means no failure was detected, while a string is the message to show
// the user. Nothing is kept between calls.
QString ProposedPdfPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty test is needed on its own, because QDir takes an empty path as the current folder,
    // which exists.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath("Результаты Tavrix.pdf");
}

bool ChoosePrinterWithDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    // The dialog's own "print to file" would propose a file in the working
    // folder, which for a program started from a menu is often not the
    // user's at all. Its file field has no public interface, hence the name.
    if (auto* fileName = dialog.findChild<QLineEdit*>("filename")) fileName->setText(ProposedPdfPath());
    return dialog.exec() == QDialog::Accepted;
}

namespace {

QString ChooseSavePath(QWidget* parent, const QString& title, const QString& proposed, const QString& filter,
                       const QString& suffix) {
    QFileDialog dialog(parent, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without an extension, so "a" comes back as "a.pdf" when the suffix is
    // "pdf".
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString CannotWrite(const QString& file) {
    return QStringLiteral("Не удалось записать файл «%1».\nПроверьте, что папка существует и доступна для записи.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace

QString ChoosePdfPathWithDialog(QWidget* parent, const QString& proposed) {
    return ChooseSavePath(parent, "Сохранить в PDF", proposed, "Документы PDF (*.pdf)", "pdf");
}

QString ProposedLatexPath() {
    QString path = ProposedPdfPath();
    // Relies on the proposed name ending in a three-letter extension: "Tavrix.pdf" loses "pdf",
    // keeps its dot and gains "tex".
    path.chop(3);
    return path + "tex";
}

QString ChooseLatexPathWithDialog(QWidget* parent, const QString& proposed) {
    return ChooseSavePath(parent, "Сохранить в LaTeX", proposed, "Документы LaTeX (*.tex)", "tex");
}

std::optional<QString> WriteTextFile(const QString& path, const std::string& text) {
    QSaveFile file(path);
    // The order matters: QSaveFile writes to a temporary file and only commit puts it in place of
    // `path`. An earlier failure returns without commit, so a file already there keeps its
    // content.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
        !file.commit())
        return CannotWrite(path);
    return std::nullopt;
}

std::optional<QString> PrintResultLines(const QStringList& lines, QPrinter& printer,
                                        const std::vector<std::string>& figures) {
    // Override cursors stack, so this needs exactly one restore; keep returns out of the stretch
    // between them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ResultPrinter pages(lines);
    pages.SetFigures(figures);
    const bool printed = pages.Print(printer);
    QApplication::restoreOverrideCursor();
    if (printed) return std::nullopt;

    // An output file name tells the two failures apart: empty means a real printer, otherwise the
    // file is at fault.
    const QString file = printer.outputFileName();
    if (file.isEmpty()) return QStringLiteral("Не удалось напечатать результаты: принтер недоступен.");
    return CannotWrite(file);
}

std::optional<QString> PrintFormulas(const worked::Solution& working, const std::optional<std::string>& error,
                                     QPrinter& printer) {
    // QTextDocument prints without saying whether it could: a file that cannot
    // be written is found before.
    const QString file = printer.outputFileName();
    // Opening for writing creates the file or empties an existing one. The temporary QFile closes
    // at the end of this condition, before the printing opens the same path.
    if (!file.isEmpty() && !QFile(file).open(QIODevice::WriteOnly)) return CannotWrite(file);
    if (file.isEmpty() && !printer.isValid())
        return QStringLiteral("Не удалось напечатать результаты: принтер недоступен.");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QString page = QString::fromStdString(worked::RenderHtml(working, error));
    const QString heading = QStringLiteral("<table width=\"100%\" style=\"border-bottom:1px solid #000000\"><tr>"
                                           "<td><b style=\"font-size:x-large\">Tavrix</b></td><td align=\"right\">") +
                            russian.toString(QDateTime::currentDateTime(), "dd.MM.yyyy HH:mm") +
                            QStringLiteral("</td></tr></table>\n");
    // The 6 is the length of "<body>", so the heading becomes the first thing in the body.
    // RenderHtml must give the tag without attributes: if it were not found, -1 + 6 would insert
    // at position 5.
    page.insert(page.indexOf(u"<body>") + 6, heading);
    QTextDocument document;
    document.setHtml(page);
    AddFigureImages(document, working);
    document.print(&printer);
    QApplication::restoreOverrideCursor();
    return std::nullopt;
}

} // namespace tavrix
