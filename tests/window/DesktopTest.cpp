// Tests of the window as a desktop tool: printing and PDF export read back
// from the PDF's text, Qt's own texts in Russian, the result field's scrolling,
// the help window, accessible names and the About window's place.
#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "Parsing/Functions.h"
#include "WindowDriver.h"
#include "app/About.h"
#include "app/HelpWindow.h"
#include "app/ResultPrinter.h"
#include "app/Translations.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "shell/MenuTable.h"
#include "shell/WindowTexts.h"
#include "solvers/Commands.h"
#include "worked/Renderers.h"

using namespace windowtest;

namespace {

// A result line as it reads on paper, and the page it is on (from 1).
struct PrintedLine {
    QString Text;
    int Page;
};

// What a PDF says, page by page, as pdftotext lays it out.
struct PrintedPdf {
    QStringList Pages;
    QString Heading;
    QStringList Footers;
    QList<PrintedLine> Lines;
};

QString WithoutSpaces(QString text) {
    return text.remove(QRegularExpression("\\s"));
}

// Reads the PDF back: the heading (the first row of the first page), the
// footer of each page, and the result lines, each continuation row joined to
// the row it continues.
PrintedPdf ReadPdf(const QString& path) {
    PrintedPdf pdf;
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) qFatal("pdftotext is not installed (poppler-utils)");
    QProcess process;
    process.start(tool, {"-layout", "-enc", "UTF-8", path, "-"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) qFatal("pdftotext failed on %s", qPrintable(path));
    pdf.Pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pdf.Pages.isEmpty() && pdf.Pages.last().trimmed().isEmpty()) pdf.Pages.removeLast();
    const QRegularExpression footer("^Страница \\d+ из \\d+$");
    for (int page = 1; page <= pdf.Pages.size(); ++page) {
        for (const QString& row : pdf.Pages[page - 1].split(u'\n')) {
            const QString text = row.trimmed();
            if (text.isEmpty()) continue;
            if (page == 1 && pdf.Heading.isEmpty()) {
                pdf.Heading = text;
            } else if (footer.match(text).hasMatch()) {
                pdf.Footers << text;
            } else if (text.startsWith(u'»') && !pdf.Lines.isEmpty()) {
                pdf.Lines.last().Text += text.mid(1);
            } else {
                pdf.Lines.append({text, page});
            }
        }
    }
    return pdf;
}

// The result lines that print something, without their spaces, which the PDF's
// text may space differently.
QStringList VisibleLines(const QStringList& lines) {
    QStringList visible;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty()) visible << WithoutSpaces(line);
    return visible;
}

QStringList PrintedTexts(const PrintedPdf& pdf) {
    QStringList texts;
    for (const PrintedLine& line : pdf.Lines)
        texts << WithoutSpaces(line.Text);
    return texts;
}

// Every block of `lines` (a run between empty lines) is on one page of `pdf`.
void VerifyBlocksOnOnePage(const QStringList& lines, const PrintedPdf& pdf) {
    int printed = 0;
    int blockPage = 0;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            blockPage = 0;
            continue;
        }
        QVERIFY(printed < pdf.Lines.size());
        const int page = pdf.Lines[printed++].Page;
        if (blockPage == 0) blockPage = page;
        QVERIFY2(
            page == blockPage,
            qPrintable(QString("block split across pages %1 and %2 at \"%3\"").arg(blockPage).arg(page).arg(line)));
    }
}

QString PrintToPdf(const QStringList& lines, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    if (!tavrix::ResultPrinter(lines, QDateTime(QDate(2026, 3, 8), QTime(9, 5))).Print(writer)) return {};
    return path;
}

// The augmented system of a well-conditioned system of n unknowns.
QString DominantSystem(int n) {
    QStringList rows;
    for (int r = 1; r <= n; ++r) {
        QStringList row;
        for (int c = 1; c <= n; ++c)
            row << QString::number(r == c ? 4 * n : (r * 7 + c * 3) % 11 - 5);
        row << QString::number(r % 5 + 1);
        rows << row.join(u',');
    }
    return rows.join(u'\n');
}

// The texts of a menu's actions, without access keys and shortcuts.
QStringList ActionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // As the program does at start.
        QVERIFY2(tavrix::InstallRussianQtTranslations(*qApp), "Qt's Russian translations (qt6-translations-l10n)");
    }

    // The «Файл» and «Помощь» menus hold the menu table's items in its order.
    void fileAndHelpMenus() {
        Window window;
        QList<QAction*> file, help;
        for (const tavrix::MenuItem& item : tavrix::MenuItems())
            (item.Menu == tavrix::WindowMenu::File ? file : help)
                << window.Find<QAction>(std::string(item.ObjectName).c_str());
        QCOMPARE(window.Find<QMenu>("N1")->actions(), file);
        QCOMPARE(window.Find<QMenu>("Help1")->actions(), help);
        QCOMPARE(file.size(), 4);
        QCOMPARE(help.size(), 2);
    }

    // The PDF saved from the window after a number-mode Cramer run and a
    // 10-unknown Gauss run, whose lines are wider than the page: every line
    // whole and in order, every block on one page, the heading, page numbers.
    void savedPdfKeepsEveryLine() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("Результаты.pdf");
        Window window;
        QString proposed;
        window.Form.SetPdfPathChooser([&](QWidget*, const QString& offered) {
            proposed = offered;
            return path;
        });
        QTest::mouseClick(window.Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        window.Type("1,2,3,14\n4,5,6,32\n7,8,10,53");
        QVERIFY(!window.Run(Cramer).Box);
        window.Type(DominantSystem(10));
        QVERIFY(!window.Run(Gauss).Box);
        const QStringList lines = window.Form.ResultLines();
        QTest::keyClick(window.Entry(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

        // Proposed in the documents folder under a Russian name, not where the program was started.
        QCOMPARE(QFileInfo(proposed).fileName(), QString("Результаты Tavrix.pdf"));
        QVERIFY(QFileInfo(proposed).absolutePath() != QDir::currentPath());
        const PrintedPdf pdf = ReadPdf(path);
        QCOMPARE(PrintedTexts(pdf), VisibleLines(lines));
        VerifyBlocksOnOnePage(lines, pdf);
        QVERIFY(pdf.Heading.startsWith("Tavrix"));
        QVERIFY2(QRegularExpression("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$").match(pdf.Heading).hasMatch(),
                 qPrintable(pdf.Heading));
        QVERIFY(pdf.Pages.size() > 1);
        QCOMPARE(pdf.Footers.size(), pdf.Pages.size());
        QCOMPARE(pdf.Footers.last(), QString("Страница %1 из %1").arg(pdf.Pages.size()));
        QCOMPARE(window.Form.ResultLines(), lines);
    }

    // Lines that no smaller size fits: each wraps, nothing is lost at the
    // margin, the pieces read back in order.
    void overWideLinesWrapWhole_data() {
        QTest::addColumn<QStringList>("lines");
        QString digits;
        for (int i = 0; i < 40; ++i)
            digits += QString::number(1234567890LL + i);
        QString row;
        for (int c = 1; c <= 30; ++c)
            row += QString::number(-123456.78 * c, 'f', 2) + " , ";
        QString formula = " = ";
        for (int i = 1; i <= 30; ++i)
            formula += QString("%1.00*%2.00*%3.00").arg(i).arg(i + 1).arg(i + 2) + (i % 2 ? "-" : "+");
        formula += "1.00 = -12345.00";
        QTest::newRow("no place to break") << QStringList{"", digits, ""};
        QTest::newRow("matrix row") << QStringList{"", row + "| 1.00", row + "| 2.00", ""};
        QTest::newRow("expansion") << QStringList{formula, "Ответ: " + formula};
        QTest::newRow("Cyrillic") << QStringList{QString("Определитель системы ").repeated(12)};
    }

    void overWideLinesWrapWhole() {
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = PrintToPdf(lines, dir.filePath("wide.pdf"));
        QVERIFY(!path.isEmpty());
        QCOMPARE(PrintedTexts(ReadPdf(path)), VisibleLines(lines));
    }

    // A block that would straddle a page break starts the next page instead,
    // wherever the lines before it end.
    void blockIsNeverSplitWhenItFits() {
        QStringList block;
        for (int r = 1; r <= 15; ++r)
            block << QString("%1 , %2 , %3 , ").arg(r).arg(r * 2).arg(r * 3);
        QTemporaryDir dir;
        int moved = 0; // rounds in which the block did not fit below the filler
        for (int before = 20; before <= 32; ++before) {
            QStringList lines;
            for (int i = 1; i <= before; ++i)
                lines << QString("x%1 = %2").arg(i).arg(i * 7) << "";
            lines += block;
            lines << ""
                  << "конец";
            const QString path = PrintToPdf(lines, dir.filePath(QString("block%1.pdf").arg(before)));
            QVERIFY(!path.isEmpty());
            const PrintedPdf pdf = ReadPdf(path);
            QCOMPARE(PrintedTexts(pdf), VisibleLines(lines));
            VerifyBlocksOnOnePage(lines, pdf);
            if (QTest::currentTestFailed()) return;
            // The block's first line follows the `before` filler lines.
            if (pdf.Lines[before].Page > pdf.Lines[before - 1].Page) ++moved;
        }
        // Some round must have put the block on the next page, or this checked nothing.
        QVERIFY(moved > 0);
    }

    void emptyFieldPrintsTheHeadingOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath("empty.pdf");
        Window window;
        QTest::mouseClick(window.Find<QPushButton>("Button2"), Qt::LeftButton);
        window.Form.SetPrinterChooser([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        window.Find<QAction>("N2")->trigger();
        const PrintedPdf pdf = ReadPdf(path);
        QCOMPARE(pdf.Pages.size(), 1);
        QVERIFY(pdf.Heading.startsWith("Tavrix"));
        QCOMPARE(pdf.Footers, QStringList{"Страница 1 из 1"});
        QCOMPARE(pdf.Lines.size(), 0);
    }

    // Ctrl+Shift+L writes the worked solution of everything in the result
    // field, its start text included, as the core renders it; the clear
    // button starts it afresh.
    void savedLatexHoldsTheFieldsWorking() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("Результаты.tex");
        Window window;
        window.Form.SetLatexPathChooser([&](QWidget*, const QString& offered) {
            if (!offered.endsWith(".tex")) return QString();
            return path;
        });
        const auto saved = [&] {
            // An error box leaves the window inactive where nothing gives it back its focus.
            window.Form.activateWindow();
            if (!QTest::qWaitForWindowActive(&window.Form)) return std::string("the window stays inactive");
            QTest::keyClick(window.Entry(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("unreadable");
        };
        const auto expected = [](const std::vector<std::pair<void (*)(), std::string>>& runs, bool started) {
            tavrix::ResultField field;
            field.KeepWorking = true;
            if (started) field.SetResultText(tavrix::ResultFieldStartText);
            for (const auto& [command, entry] : runs) {
                field.EntryText = entry;
                tavrix::RunGuardedCommand(field, command);
            }
            return tavrix::worked::RenderLatex(field.Working);
        };
        window.Type("1,2\n3,4");
        window.Run(Determinant);
        window.Type("2,1,5\n1,3,10");
        window.Run(Gauss);
        QCOMPARE(saved(),
                 expected({{tavrix::RunDeterminantCommand, "1,2\r\n3,4"}, {tavrix::RunGaussCommand, "2,1,5\r\n1,3,10"}},
                          true));
        QTest::mouseClick(window.Find<QPushButton>("Button2"), Qt::LeftButton);
        QCOMPARE(window.Form.ResultLines(), QStringList{});
        window.Type("5,6\n7,8");
        window.Run(Determinant);
        QCOMPARE(saved(), expected({{tavrix::RunDeterminantCommand, "5,6\r\n7,8"}}, false));
        // A failed run's error ends the document, as the page's and tavrix-cli's.
        window.Type("1,2\n3");
        const Outcome failed = window.Run(Determinant);
        QVERIFY(failed.Box);
        const std::string error = failed.BoxText.toStdString();
        tavrix::ResultField field;
        field.KeepWorking = true;
        for (const char* entry : {"5,6\r\n7,8", "1,2\r\n3"}) {
            field.EntryText = entry;
            tavrix::RunGuardedCommand(field, tavrix::RunDeterminantCommand);
        }
        QCOMPARE(saved(), tavrix::worked::RenderLatex(field.Working, error));
        QVERIFY(saved().find("Ошибка:") != std::string::npos);
        // The next run that succeeds leaves no error behind.
        window.Type("1,2\n3,4");
        QVERIFY(!window.Run(Determinant).Box);
        QVERIFY(saved().find("Ошибка:") == std::string::npos);
    }

    // An answer sheet of three runs reads as three: the LaTeX document that
    // pdflatex compiles has a section for each, in order, each run's working
    // under its own; the printout of «Формулы» heads them alike, and the
    // printout of «Текст» stays the field's lines.
    void threeRunsUnderThreeHeadings() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Window window;
        window.Type("1,2\n3,4");
        QVERIFY(!window.Run(Determinant).Box);
        window.Type("2,1,5\n1,3,10");
        QVERIFY(!window.Run(Gauss).Box);
        window.Type("3,2,1,5\n2,3,1,1\n2,1,3,11");
        QVERIFY(!window.Run(Cramer).Box);
        const QStringList headings{"Задание 1. Определитель", "Задание 2. Метод Гаусса", "Задание 3. Правило Крамера"};

        const QString tex = dir.filePath("three.tex");
        window.Form.SetLatexPathChooser([&](QWidget*, const QString&) { return tex; });
        window.Find<QAction>("SaveLatex1")->trigger();
        QFile source(tex);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString document = QString::fromUtf8(source.readAll());
        const QRegularExpression section("\\\\section\\*\\{([^}]*)\\}");
        QStringList sections;
        for (const QRegularExpressionMatch& match : section.globalMatch(document))
            sections << match.captured(1);
        QCOMPARE(sections, headings);
        const QString pdflatex = QStandardPaths::findExecutable("pdflatex");
        if (pdflatex.isEmpty()) qFatal("pdflatex is not installed (texlive-latex-base)");
        QProcess compile;
        compile.setWorkingDirectory(dir.path());
        compile.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "three.tex"});
        QVERIFY(compile.waitForFinished(120000));
        QVERIFY2(compile.exitCode() == 0, compile.readAllStandardOutput().right(2000).constData());
        const auto inOrder = [&](const QString& text) {
            qsizetype at = 0;
            for (const QString& heading : headings) {
                const qsizetype found = text.indexOf(heading, at);
                if (found < 0) return QString("no %1 after %2").arg(heading).arg(at);
                at = found + heading.size();
            }
            return QString();
        };
        QString compiled;
        for (const QString& page : ReadPdf(dir.filePath("three.pdf")).Pages)
            compiled += page;
        QCOMPARE(inOrder(compiled), QString());
        // The runs' own steps under their own headings.
        QVERIFY(compiled.indexOf(headings[1]) < compiled.indexOf("Прямой ход"));
        QVERIFY(compiled.indexOf("Прямой ход") < compiled.indexOf(headings[2]));

        const QString printed = dir.filePath("formulas.pdf");
        window.Form.SetPrinterChooser([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        window.Find<QTabWidget>("ResultTabs")->setCurrentIndex(1);
        window.Find<QAction>("N2")->trigger();
        QString formulas;
        for (const QString& page : ReadPdf(printed).Pages)
            formulas += page;
        QVERIFY(formulas.trimmed().startsWith("Tavrix"));
        QCOMPARE(inOrder(formulas), QString());
        QVERIFY(formulas.indexOf(headings[1]) < formulas.indexOf("Прямой ход"));
        QVERIFY(formulas.indexOf("Прямой ход") < formulas.indexOf(headings[2]));

        window.Find<QTabWidget>("ResultTabs")->setCurrentIndex(0);
        window.Find<QAction>("N2")->trigger();
        QCOMPARE(PrintedTexts(ReadPdf(printed)), VisibleLines(window.Form.ResultLines()));
    }

    void unwritablePdfGivesAnErrorBoxAndKeepsTheResults() {
        QTemporaryDir dir;
        const QString path = dir.filePath("нет такой папки/результаты.pdf");
        Window window;
        window.Type("1,2\n3,4");
        window.Run(Determinant);
        const QStringList before = window.Form.ResultLines();
        window.Form.SetPdfPathChooser([&](QWidget*, const QString&) { return path; });
        QString title, text;
        if (!WithModal([&] { window.Find<QAction>("SavePdf1")->trigger(); },
                       [&](QWidget* modal) {
                           auto* box = qobject_cast<QMessageBox*>(modal);
                           QVERIFY(box != nullptr);
                           title = box->windowTitle();
                           text = box->text();
                           QCOMPARE(box->icon(), QMessageBox::Critical);
                           box->button(QMessageBox::Ok)->click();
                       }))
            return;
        QCOMPARE(title, QString("Tavrix"));
        QVERIFY2(text.startsWith("Не удалось записать файл «" + path + "»"), qPrintable(text));
        QCOMPARE(window.Form.ResultLines(), before);
        QVERIFY(!QFileInfo::exists(path));
    }

    // Qt's own texts come in Russian: the print dialog, whose "print to file"
    // proposes the documents folder, and the context menus of both fields.
    void qtTextsAreRussian() {
        Window window;
        QString title, fileName;
        if (!WithModal([&] { window.Find<QAction>("N2")->trigger(); },
                       [&](QWidget* modal) {
                           auto* dialog = qobject_cast<QPrintDialog*>(modal);
                           QVERIFY(dialog != nullptr);
                           title = dialog->windowTitle();
                           if (auto* edit = dialog->findChild<QLineEdit*>("filename")) fileName = edit->text();
                           dialog->reject();
                       }))
            return;
        QCOMPARE(title, QString("Печать"));
        QVERIFY2(fileName.endsWith("Результаты Tavrix.pdf"), qPrintable(fileName));

        for (const char* field : {"EntryEdit", "ResultEdit"}) {
            std::unique_ptr<QMenu> menu(window.Find<QPlainTextEdit>(field)->createStandardContextMenu());
            const QStringList texts = ActionTexts(menu.get());
            QVERIFY(!texts.isEmpty());
            for (const QString& text : texts)
                QVERIFY2(text.contains(QRegularExpression("[А-Яа-яЁё]")), qPrintable(QString(field) + ": " + text));
        }
    }

    // After each command the newest line is in view from its left edge, even
    // when it is wider than the field, and no scroll bar covers it.
    void newestLineInViewFromItsLeftEdge() {
        Window window;
        QTest::mouseClick(window.Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        window.Type("1,2,3\n4,5,6\n7,8,10");
        auto* result = window.Find<QPlainTextEdit>("ResultEdit");
        for (int run = 1; run <= 2; ++run) {
            QTest::keyClick(window.Entry(), Qt::Key_D, Qt::ControlModifier);
            QTest::qWait(50);
            QCOMPARE(result->horizontalScrollBar()->value(), 0);
            const QRect last = result->cursorRect(QTextCursor(result->document()->lastBlock()));
            QVERIFY2(result->viewport()->rect().contains(last),
                     qPrintable(QString("run %1: last line at %2,%3 outside the view %4 high")
                                    .arg(run)
                                    .arg(last.top())
                                    .arg(last.bottom())
                                    .arg(result->viewport()->height())));
            // The case that matters: the newest line is the formula, wider than the view.
            const QString lastLine = result->document()->lastBlock().text();
            QVERIFY(lastLine.startsWith(" = 1"));
            QVERIFY(result->fontMetrics().horizontalAdvance(lastLine) > result->viewport()->width());
        }
    }

    void helpWindowIsNonModalAndListsEveryFunction() {
        Window window;
        QTest::keyClick(window.Entry(), Qt::Key_F1);
        auto* help = window.Form.findChild<tavrix::HelpWindow*>();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), QString("Справка Tavrix"));
        QVERIFY(!help->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QString text = help->findChild<QTextBrowser*>()->toPlainText();
        for (const tavrix::FunctionEntry& entry : tavrix::FunctionNames) {
            const QString name = QString::fromUtf8(entry.Name.data(), qsizetype(entry.Name.size()));
            QVERIFY2(text.contains(name + "(x)"), qPrintable(name));
            QVERIFY2(text.contains(QString::fromUtf8(entry.Meaning.data(), qsizetype(entry.Meaning.size()))),
                     qPrintable(name));
        }
        QVERIFY(text.contains("2,1,5\n1,3,10"));
        for (const tavrix::CommandEntry& entry : tavrix::CommandTable()) {
            const QString caption = QString::fromStdString(tavrix::PlainCaption(entry));
            QVERIFY2(text.contains(caption + "\t" +
                                   QString::fromUtf8(entry.Shortcut.data(), qsizetype(entry.Shortcut.size()))) ||
                         text.contains(caption + "\n" +
                                       QString::fromUtf8(entry.Shortcut.data(), qsizetype(entry.Shortcut.size()))),
                     qPrintable(caption));
        }
        // The main window still works beside it, and F1 again shows the same window.
        window.Type("2*3");
        QCOMPARE(window.Run(Expression).Lines, QStringList{"Ответ: 6"});
        window.Find<QAction>("HelpTopics1")->trigger();
        QCOMPARE(window.Form.findChildren<tavrix::HelpWindow*>().size(), 1);
    }

    void everyControlHasAnAccessibleName() {
        Window window;
        const QList<QWidget*> widgets = window.Form.findChildren<QWidget*>();
        int controls = 0;
        for (QWidget* widget : widgets) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                                 qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBar*>(widget) ||
                                 qobject_cast<QStatusBar*>(widget) || qobject_cast<QGroupBox*>(widget);
            if (!control || !widget->isVisible()) continue;
            ++controls;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible != nullptr);
            QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), widget->metaObject()->className());
        }
        QVERIFY(controls >= 12);
        const QStringList hints{"Метод Гаусса", "Правило Крамера", "Определитель", "Вычислить выражение"};
        for (int i = 0; i < hints.size(); ++i) {
            auto* button = window.Find<QToolButton>(qPrintable(QString("ToolButton%1").arg(i + 1)));
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), hints[i]);
        }
        QCOMPARE(
            QAccessible::queryAccessibleInterface(window.Find<QRadioButton>("RadioButton1"))->text(QAccessible::Name),
            QString("Числа"));
    }

    void aboutWindowIsCentredOnTheMainWindow() {
        Window window;
        window.Form.move(window.Form.pos() + QPoint(60, 40));
        QPoint offset(1000, 1000);
        if (!WithModal([&] { window.Find<QAction>("About1")->trigger(); },
                       [&](QWidget* modal) {
                           offset = modal->frameGeometry().center() - window.Form.frameGeometry().center();
                           qobject_cast<QDialog*>(modal)->accept();
                       }))
            return;
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
