// Tests of the window: the real TForm1 driven through its menu, shortcuts, tool
// buttons and controls, with error boxes and the About window read without blocking.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <variant>

#include "../support/SystemText.h"
#include "WindowDriver.h"
#include "app/About.h"
#include "app/ApplicationTitle.h"
#include "app/MainForm.h"
#include "course/CourseCommands.h"
#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "shell/MenuTable.h"
#include "solvers/Commands.h"

using namespace windowtest;

namespace {

// The lines that a determinant run of the entry 1,2 / 3,4 adds in fraction mode, the mode a new
// window starts in: an empty line, the matrix rows with their trailing commas, another empty line,
// then the expansion 1*4-3*2 = 4-6 = -2. Two tests compare against it, so it must change together
// with their entry text.
const QStringList DeterminantLines{"", "1 , 2 , ", "3 , 4 , ", "", " = 1*4-3*2 = -2"};

using Shapes = QList<QPair<int, int>>;

// The rows and columns of the tables that the worked solution of `entry`
// sets for its task and its blocks: one each, its entries between two bracket columns, a
// column for «~» and one for the notes.
Shapes BlockShapes(void (*command)(), const std::string& entry) {
    tavrix::ResultField field;
    // Lines as the window's entry field gives them.
    for (const char c : entry)
        field.EntryText += c == '\n' ? std::string("\r\n") : std::string(1, c);
    field.KeepWorking = true;
    tavrix::RunGuardedCommand(field, command);
    Shapes shapes;
    // The task under the run's heading, when it is rows of numbers.
    for (const tavrix::worked::RunStart& start : field.Working.Runs)
        for (const tavrix::worked::TaskPart& part : start.Parts)
            if (!part.Rows.empty())
                shapes.append({static_cast<int>(part.Rows.size()), static_cast<int>(part.Rows.front().size()) + 4});
    for (const tavrix::worked::Item& item : field.Working.Items)
        if (const auto* block = std::get_if<tavrix::worked::Block>(&item))
            shapes.append({block->Rows, block->Columns + 4});
    return shapes;
}

// The same of the document's own tables, but for the answers' frames, which have one column.
Shapes TableShapes(QTextDocument* document) {
    Shapes shapes;
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame); table != nullptr && table->columns() > 1)
            shapes.append({table->rows(), table->columns()});
    return shapes;
}

// The document's headings (the runs' headings) in order, each with the text
// of the block that follows it: the task's first line or first entry.
QStringList Headings(QTextDocument* document) {
    QStringList headings;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() != 0) {
            QTextBlock next = block.next();
            while (next.isValid() && next.text().trimmed().isEmpty())
                next = next.next();
            headings << block.text() + " | " +
                            (next.isValid() ? next.text().replace(QChar::Nbsp, u' ').trimmed() : QString());
        }
    return headings;
}

} // namespace

// QTest keeps a data column's values by their meta-type, and the command tables below have a
// column of this pointer type. The macro specialises a template of Qt's, so it has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(const Command*)

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void initialState() {
        Window window;
        TForm1& form = window.Form;
        QCOMPARE(form.windowTitle(), QString("Tavrix"));
        QCOMPARE(form.size(), QSize(562, 469));
        QCOMPARE(form.ResultLines(), QStringList{"Результат"});
        QCOMPARE(window.Entry()->toPlainText(), QString());
        // The empty entry shows how a task is typed.
        QCOMPARE(window.Entry()->placeholderText(), QString("2,1,5 / 1,3,10 — строка на строку"));
        QVERIFY(window.Entry()->hasFocus());
        QVERIFY(window.Find<QRadioButton>("ChkFractions")->isChecked());
        QVERIFY(!window.Find<QRadioButton>("RadioButton1")->isChecked());
        auto* result = window.Find<QPlainTextEdit>("ResultEdit");
        QVERIFY(result->isReadOnly());
        QCOMPARE(result->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(window.Find<QPushButton>("Button2")->text(), QString("Очистить результаты"));
        QVERIFY(window.Find<QWidget>("StatusBar1")->isVisible());
    }

    void menuItems_data() {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        const auto view = [](std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); };
        // The «Файл» and «Помощь» menus show each item as the menu table gives it.
        for (const tavrix::MenuItem& item : tavrix::MenuItems())
            QTest::newRow(item.ObjectName.data())
                << (item.Menu == tavrix::WindowMenu::File ? "N1" : "Help1") << view(item.ObjectName)
                << view(item.Caption) << QKeySequence(view(item.Shortcut));
        // The «Решить» menu shows each command as the table gives it.
        for (const tavrix::CommandEntry& entry : tavrix::CommandTable()) {
            QTest::newRow(entry.ObjectName.data())
                << "N4" << QString::fromUtf8(entry.ObjectName.data(), qsizetype(entry.ObjectName.size()))
                << QString::fromUtf8(entry.Caption.data(), qsizetype(entry.Caption.size()))
                << QKeySequence(QString::fromUtf8(entry.Shortcut.data(), qsizetype(entry.Shortcut.size())));
        }
    }

    void menuItems() {
        QFETCH(QString, submenu);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        Window window;
        auto* menu = window.Find<QMenu>(submenu.toUtf8());
        auto* action = window.Find<QAction>(item.toUtf8());
        // Checks membership and not position, so moving an item within its menu passes here. The
        // order inside N4 is held by solveMenuOrder.
        QVERIFY(menu->actions().contains(action));
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void toolBar() {
        Window window;
        auto* bar = window.Find<QToolBar>("ToolBar1");
        const QStringList names{"GaussMethod", "CramersRule", "Det", "Expression"};
        const QStringList hints{"Метод Гаусса", "Правило Крамера", "Определитель", "Вычислить выражение"};
        // Compared before the loop, which indexes the bar's actions by the position in `names`:
        // with fewer actions the index would run past the end. It also catches an extra button or
        // a separator, since a separator counts as an action too.
        QCOMPARE(bar->actions().size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QAction* action = bar->actions()[i];
            QCOMPARE(action->objectName(), names[i]);
            QCOMPARE(action->toolTip(), hints[i]);
            QVERIFY(!action->icon().isNull());
            // Goes from the action to the widget the bar made for it, so the name is checked on
            // the button that really belongs to this action. Buttons are numbered from 1: the
            // action GaussMethod at index 0 has ToolButton1.
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            QVERIFY(button != nullptr);
            QCOMPARE(button->objectName(), QString("ToolButton%1").arg(i + 1));
            // The button shows no caption, so the tooltip compared above is what tells a mouse
            // user which command it starts.
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        }
    }

    // The four original commands go through their handlers N5Click to N8Click
    // from the menu, the shortcut and the tool button alike.
    void originalCommandsRunThroughTheirHandlers() {
        class CountingForm : public TForm1 {
        public:
            QStringList Reached;
            void N5Click() override {
                Reached << "N5";
                TForm1::N5Click();
            }
            void N6Click() override {
                Reached << "N6";
                TForm1::N6Click();
            }
            void N7Click() override {
                Reached << "N7";
                TForm1::N7Click();
            }
            void N8Click() override {
                Reached << "N8";
                TForm1::N8Click();
            }
        };
        CountingForm form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* entry = form.findChild<QPlainTextEdit*>("EntryEdit");
        auto* bar = form.findChild<QToolBar*>("ToolBar1");
        const std::pair<const Command*, const char*> runs[] = {
            {&Gauss, "2,1,5\n1,3,10"}, {&Determinant, "1,2\n3,4"}, {&Cramer, "2,1,5\n1,3,10"}};
        for (const auto& [command, typed] : runs) {
            entry->setPlainText(typed);
            form.Reached.clear();
            form.findChild<QAction*>(command->MenuItem)->trigger();
            entry->setFocus();
            QTest::keyClick(entry, command->Key, command->Modifiers);
            QTest::mouseClick(bar->widgetForAction(form.findChild<QAction*>(command->ToolAction)), Qt::LeftButton);
            QCOMPARE(form.Reached, QStringList(3, QString(command->MenuItem)));
        }
        entry->setPlainText("2*3");
        form.Reached.clear();
        form.findChild<QAction*>("N8")->trigger();
        QTest::mouseClick(bar->widgetForAction(form.findChild<QAction*>("Expression")), Qt::LeftButton);
        QCOMPARE(form.Reached, QStringList(2, QString("N8")));
        QCOMPARE(form.ResultLines(), QStringList{"Ответ: 6"});
        // The commands beyond the four run from the table, through no handler of theirs.
        form.Reached.clear();
        entry->setPlainText("2,1\n1,3");
        form.findChild<QAction*>("InverseMatrix1")->trigger();
        QVERIFY(form.Reached.isEmpty());
        QVERIFY(form.ResultLines().contains("Обратная матрица:"));
    }

    // Menu item, shortcut and tool button reach the same handler: each command
    // gives the same lines and the same error box whichever way it is started.
    void routesGiveIdenticalResults_data() {
        // Holds the commands that have a tool button; the course commands have none and are run
        // from their own table by two routes. The system 2,1,5 / 1,3,10 has the whole solution 1
        // and 3: 2*1+1*3 = 5 and 1*1+3*3 = 10.
        QTest::addColumn<const Command*>("command");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Gauss") << &Gauss << "2,1,5\n1,3,10";
        QTest::newRow("Cramer") << &Cramer << "2,1,5\n1,3,10";
        QTest::newRow("determinant") << &Determinant << "1,2\n3,4";
        QTest::newRow("expression") << &Expression << "2*3";
    }

    // The «Решить» menu: the four commands, then behind separators the five of
    // the course, the three of matrix algebra with the eigenvalues, and the check of a working.
    void solveMenuOrder() {
        Window window;
        QStringList names;
        for (QAction* action : window.Find<QMenu>("N4")->actions())
            names << (action->isSeparator() ? QString("-") : action->objectName());
        QCOMPARE(names, QStringList({"N5", "N6", "N7", "N8", "-", "InverseMatrix1", "DetAnyOrder1", "Rank1",
                                     "Investigation1", "MatrixMethod1", "-", "MatrixAlgebra1", "InverseByComplements1",
                                     "DetByExpansion1", "-", "Geometry1", "Eigen1", "-", "CheckWorking1"}));
    }

    // The course commands by menu and by shortcut, in the mode selected.
    void courseCommands_data() {
        QTest::addColumn<const Command*>("command");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("last");
        QTest::newRow("inverse") << &Inverse << false << "2,1\n1,3"
                                 << QStringList{"[2,2] = 1*(-1/5) + 3*2/5 = 1", "", "1 , 0 , ", "0 , 1 , ", ""};
        QTest::newRow("determinant") << &DeterminantAnyOrder << true << "0,1\n1,0" << QStringList{"Det = -(1*1) = -1"};
        QTest::newRow("rank") << &Rank << false << "1,2\n2,4\n3,6" << QStringList{"Ранг = 1"};
        QTest::newRow("investigation") << &Investigation << true << "0,1,2\n1,1,3"
                                       << QStringList{"Система имеет единственное решение", "X[1]= 1", "X[2]= 2"};
        QTest::newRow("matrix method") << &MatrixMethod << false << "0,1,2\n1,1,3"
                                       << QStringList{"X[2]= 1*2 + 0*3 = 2",
                                                      "Проверка: A*X = B",
                                                      "[1,1] = 0*1 + 1*2 = 2",
                                                      "[2,1] = 1*1 + 1*2 = 3",
                                                      "",
                                                      "2 , ",
                                                      "3 , ",
                                                      ""};
        QTest::newRow("refusal") << &Rank << false << "1,2\n3" << QStringList{"Результат"};
    }

    void courseCommands() {
        QFETCH(const Command*, command);
        QFETCH(bool, numbers);
        QFETCH(QString, entry);
        QFETCH(QStringList, last);
        // Indexed by the number of the route, so Menu and Shortcut have to be numbered 0 and 1. A
        // new route placed before them in the enumeration would write outside this array.
        Outcome byRoute[2];
        for (const Route route : {Route::Menu, Route::Shortcut}) {
            // A window for each route: in a shared one the second run would append below the
            // first, and the two outcomes could not be equal.
            Window window;
            if (numbers) QTest::mouseClick(window.Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
            window.Type(entry);
            byRoute[int(route)] = window.Run(*command, route);
            // Takes as many lines from the end as `last` has. If a run leaves 7 lines and `last`
            // holds 3, the comparison starts at index 4.
            QCOMPARE(byRoute[int(route)].Lines.mid(byRoute[int(route)].Lines.size() - last.size()), last);
        }
        QCOMPARE(byRoute[int(Route::Shortcut)], byRoute[int(Route::Menu)]);
        // The refusal row is recognised by its expected lines. Another row that expects just
        // «Результат» would be held to this same box text, so it would need a column of its own
        // for the message.
        if (last == QStringList{"Результат"})
            QCOMPARE(byRoute[0].BoxText, QString("В строке 2 1 элемент, а в первой 2."));
    }

    void routesGiveIdenticalResults() {
        QFETCH(const Command*, command);
        QFETCH(QString, entry);
        Outcome byRoute[3];
        for (const Route route : {Route::Menu, Route::Shortcut, Route::ToolButton}) {
            Window window;
            window.Type(entry);
            byRoute[int(route)] = window.Run(*command, route);
            // Something happened: a line was appended or replaced, or a box showed.
            const Outcome& outcome = byRoute[int(route)];
            // Guards the comparisons below: three routes that all did nothing would give equal
            // outcomes, and the test would pass without any command having run.
            QVERIFY2(outcome.Box || outcome.Lines != QStringList{"Результат"}, toString(outcome));
        }
        QCOMPARE(byRoute[int(Route::Shortcut)], byRoute[int(Route::Menu)]);
        QCOMPARE(byRoute[int(Route::ToolButton)], byRoute[int(Route::Menu)]);
        // The exact lines are checked for one route, as the two comparisons above have already
        // shown the others equal to it. The field keeps its starting line, and the run adds its
        // block below.
        if (command == &Determinant) QCOMPARE(byRoute[0].Lines, QStringList{"Результат"} + DeterminantLines);
    }

    void modeSwitchChangesTheNextRunOnly() {
        Window window;
        window.Type("0.5,1\n1,1");
        const Outcome fractions = window.Run(Determinant);
        QVERIFY(!fractions.Box); // a decimal is its exact fraction
        QCOMPARE(fractions.Lines, QStringList({"Результат", "", "1/2 , 1 , ", "1 , 1 , ", "", " = 1/2*1-1*1 = -1/2"}));

        QTest::mouseClick(window.Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        QVERIFY(!window.Find<QRadioButton>("ChkFractions")->isChecked());
        const Outcome numbers = window.Run(Determinant);
        QVERIFY(!numbers.Box);
        QCOMPARE(numbers.Lines.mid(fractions.Lines.size()),
                 QStringList({"", "0.50 , 1.00 , ", "1.00 , 1.00 , ", "", " = 0.50*1.00-1.00*1.00 = -0.50"}));

        QTest::mouseClick(window.Find<QRadioButton>("ChkFractions"), Qt::LeftButton);
        window.Type("1/2,1\n1,1");
        const Outcome back = window.Run(Determinant);
        QVERIFY(!back.Box);
        QCOMPARE(back.Lines.mid(numbers.Lines.size()),
                 QStringList({"", "1/2 , 1 , ", "1 , 1 , ", "", " = 1/2*1-1*1 = -1/2"}));
    }

    // After clearing, the field holds no line at all, so the next line appended
    // is the first; an empty line stays a line.
    void clearingLeavesNoLine_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("5") << "5" << QStringList{"Ответ: 5"};
        QTest::newRow("5 and a line break") << "5\n" << QStringList{"Ответ: 5", ""};
        QTest::newRow("spaces around") << "  5  " << QStringList{"Ответ: 5"};
        QTest::newRow("2 by 2") << "1,2\n3,4" << DeterminantLines;
        QTest::newRow("empty entry: nothing") << "" << QStringList{};
    }

    void clearingLeavesNoLine() {
        QFETCH(QString, entry);
        QFETCH(QStringList, lines);
        Window window;
        QTest::mouseClick(window.Find<QPushButton>("Button2"), Qt::LeftButton);
        // The list is compared as well as the text, because the text cannot tell the two cases
        // apart: a field with no line and a field with one empty line both read as an empty
        // string.
        QCOMPARE(window.Form.ResultLines(), QStringList{});
        QCOMPARE(window.Find<QPlainTextEdit>("ResultEdit")->toPlainText(), QString());
        window.Type(entry);
        const Outcome outcome = window.Run(Determinant);
        QVERIFY(!outcome.Box);
        QCOMPARE(outcome.Lines, lines);
        // Joining puts breaks between lines and none after the last, so a stray empty line at the
        // start or end of the field shows up here.
        QCOMPARE(window.Find<QPlainTextEdit>("ResultEdit")->toPlainText(), lines.join('\n'));
    }

    void errorBoxShowsTheMessageAndKeepsTheLines() {
        Window window;
        window.Type("1,2\n3,4");
        window.Run(Determinant);
        const QStringList before = window.Form.ResultLines();

        // The 3 by 3 matrix is printed before its expansion overflows.
        window.Type("2147483647,2147483647,1\n1,2147483647,2147483647\n2147483647,1,2147483647");
        const Outcome overflow = window.Run(Determinant);
        QVERIFY(overflow.Box);
        QCOMPARE(overflow.BoxTitle, QString("Tavrix"));
        QCOMPARE(overflow.BoxText, QString("Integer overflow."));
        QCOMPARE(overflow.BoxIcon, QMessageBox::Critical);
        const QStringList block{"", "2147483647 , 2147483647 , 1 , ", "1 , 2147483647 , 2147483647 , ",
                                "2147483647 , 1 , 2147483647 , ", ""};
        // The matrix must already be in the field while the box is open, so that the user sees
        // what the message is about. Closing the box must not take the lines away, which the next
        // comparison checks.
        QCOMPARE(overflow.LinesBehindBox, before + block);
        QCOMPARE(overflow.Lines, before + block);

        window.Type("0/0,1\n1,1");
        const Outcome zero = window.Run(Determinant);
        QCOMPARE(zero.BoxText, QString("Division by zero."));
        // Unlike the overflow, 0/0 fails while the entry is being read, before the matrix is
        // printed, so the field gains no line from this run.
        QCOMPARE(zero.Lines, before + block);

        // An entry quoted in the message shows as typed, not as markup.
        window.Type("<img src=x>,1\n1,1");
        const Outcome markup = window.Run(Determinant);
        // The space inside the entry is missing from the expected text: <img src=x> is quoted as
        // <imgsrc=x>.
        QCOMPARE(markup.BoxText, QString("'<imgsrc=x>' is not a valid integer value."));
        // In its default format a message box guesses whether its text is rich text, and a tag in
        // the entry could then be drawn instead of shown.
        QCOMPARE(markup.BoxFormat, Qt::PlainText);
    }

    // Megabytes of lines, gathered in pieces, reach the field: every line arrives, in
    // order, also when the run fails after them, and before its error box.
    void largeRunsArriveWhole_data() {
        QTest::addColumn<bool>("fractions");
        QTest::addColumn<bool>("fails");
        QTest::newRow("numbers, complete") << false << false;
        QTest::newRow("fractions, overflow after 3783 lines") << true << true;
    }

    void largeRunsArriveWhole() {
        QFETCH(bool, fractions);
        QFETCH(bool, fails);
        tavrix::ResultField field;
        field.EntryText = tavrix::test::SystemOfSize(tavrix::MaxUnknowns, true);
        field.FractionMode = fractions;
        {
            tavrix::ScopedWindowServices bound(field);
            if (fails)
                QVERIFY_THROWS_EXCEPTION(tavrix::Exception, tavrix::RunGaussCommand());
            else
                tavrix::RunGaussCommand();
        }
        QStringList expected;
        for (const std::string& line : field.Lines())
            expected << QString::fromStdString(line);
        QVERIFY(expected.size() > 3000);

        Window window;
        window.Find<QRadioButton>(fractions ? "ChkFractions" : "RadioButton1")->setChecked(true);
        window.Find<QPushButton>("Button2")->click();
        window.Type(QString::fromStdString(tavrix::test::SystemOfSize(tavrix::MaxUnknowns, true, "\n")));
        const Outcome outcome = window.Run(Gauss);
        QCOMPARE(outcome.Box, fails);
        if (fails) QVERIFY(outcome.LinesBehindBox == expected);
        // Compared whole: a diff of thousands of lines says nothing.
        QVERIFY2(outcome.Lines == expected,
                 qPrintable(QString("%1 lines of %2").arg(outcome.Lines.size()).arg(expected.size())));
    }

    // «Формулы» is built only while it is shown: on switching to it and after
    // each command then; a block is a table, and nothing typed is markup.
    void formulasTab() {
        Window window;
        auto* tabs = window.Find<QTabWidget>("ResultTabs");
        auto* text = window.Find<QPlainTextEdit>("ResultEdit");
        auto* view = window.Find<QTextBrowser>("FormulasView");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Текст"));
        QCOMPARE(tabs->tabText(1), QString("Формулы"));
        QCOMPARE(tabs->currentWidget(), text);
        QVERIFY(view->isReadOnly());

        const std::string system = "2,1,-1,8\n-3,-1,2,-11\n-2,1,2,-3";
        window.Find<QPushButton>("Button2")->click();
        window.Type(QString::fromStdString(system));
        const QStringList gaussLines = window.Run(Gauss).Lines;
        QVERIFY(view->document()->isEmpty());

        tabs->setCurrentWidget(view);
        const Shapes gauss = BlockShapes(tavrix::RunGaussCommand, system);
        QVERIFY(gauss.size() >= 4);
        QCOMPARE(TableShapes(view->document()), gauss);
        QVERIFY(view->toPlainText().contains("Прямой ход"));
        // The text stays as it was.
        QCOMPARE(window.Form.ResultLines(), gaussLines);

        const std::string matrix = "2,1,1\n1,3,2\n1,0,0";
        window.Find<QPushButton>("Button2")->click();
        QVERIFY(view->document()->isEmpty());
        window.Type(QString::fromStdString(matrix));
        QVERIFY(!window.Run(Inverse).Box);
        const Shapes inverse = BlockShapes(tavrix::RunInverseCommand, matrix);
        QCOMPARE(TableShapes(view->document()), inverse);
        QCOMPARE(inverse.last(), qMakePair(3, 7));

        // The error of a failed run, with the entry it quotes as typed.
        window.Type("<b>1</b>,2");
        const Outcome failed = window.Run(Gauss);
        QVERIFY(failed.Box);
        QVERIFY2(view->toPlainText().contains(failed.BoxText), qPrintable(view->toPlainText()));
        QVERIFY(failed.BoxText.contains("<b>1<"));
        QCOMPARE(TableShapes(view->document()), inverse);

        // Back on «Текст», a run leaves the formulas as they were.
        tabs->setCurrentWidget(text);
        const QString before = view->toHtml();
        window.Type(QString::fromStdString(system));
        QVERIFY(!window.Run(Gauss).Box);
        QCOMPARE(view->toHtml(), before);
        tabs->setCurrentWidget(view);
        QCOMPARE(TableShapes(view->document()), inverse + gauss);
    }

    // Each run in «Формулы» under a heading of its own, numbered in the
    // field's order, with its command and its task as typed: rows of numbers
    // as a matrix, anything else as its lines. The expression, which replaces
    // the field, is then the field's one run.
    void formulasHeadEachRun() {
        Window window;
        auto* view = window.Find<QTextBrowser>("FormulasView");
        window.Find<QTabWidget>("ResultTabs")->setCurrentWidget(view);
        window.Type("1,2\n3,4");
        QVERIFY(!window.Run(Determinant).Box);
        window.Type("2,1,5\n1,3,10");
        QVERIFY(!window.Run(Gauss).Box);
        window.Type("A =\n1,2\n3,4\n\n2A");
        QVERIFY(
            !window.Run(Command{"MatrixAlgebra1", nullptr, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier}).Box);
        QCOMPARE(Headings(view->document()), QStringList({"Задание 1. Определитель | 1", "Задание 2. Метод Гаусса | 2",
                                                          "Задание 3. Действия с матрицами | A ="}));
        // The task's matrix is the first table under its heading.
        QCOMPARE(TableShapes(view->document()).first(), qMakePair(2, 2 + 4));
        // A failed run is headed too, its error at the end.
        window.Type("1,2\n3");
        QVERIFY(window.Run(Determinant).Box);
        QCOMPARE(Headings(view->document()).size(), 4);
        QCOMPARE(Headings(view->document()).last(), QString("Задание 4. Определитель | 1"));
        // The text has no heading.
        QVERIFY(!window.Form.ResultLines().join('\n').contains("Задание"));

        window.Type("2+3");
        QVERIFY(!window.Run(Expression).Box);
        QCOMPARE(Headings(view->document()), QStringList{"Задание 1. Вычислить выражение | 2+3"});
    }

    // A working too large for tables in reasonable time says so in one line.
    void formulasTabRefusesTheLargestRuns() {
        Window window;
        window.Find<QTabWidget>("ResultTabs")->setCurrentIndex(1);
        window.Find<QRadioButton>("RadioButton1")->setChecked(true);
        window.Type(QString::fromStdString(tavrix::test::SystemOfSize(tavrix::MaxUnknowns, true, "\n")));
        QVERIFY(!window.Run(Gauss).Box);
        QCOMPARE(window.Find<QTextBrowser>("FormulasView")->toPlainText(),
                 QString("Решение слишком длинное для вида «Формулы»: оно показано на вкладке «Текст»."));
    }

    // The written-out products count as much as the blocks: AB of two 29 by 29
    // fraction matrices (841 sums of 29 products of fractions) once froze the
    // tab for seconds, laid out as thousands of tables; now it is refused at once.
    void formulasTabRefusesTheLargestProducts() {
        Window window;
        window.Find<QTabWidget>("ResultTabs")->setCurrentIndex(1);
        QString entry;
        for (const char* name : {"A", "B"}) {
            entry += QString("%1 =\n").arg(name);
            for (int r = 1; r <= 29; ++r) {
                QStringList row;
                for (int c = 1; c <= 29; ++c)
                    row << QString("%1/%2").arg((r * 7 + c * 3) % 19 - 9).arg(2 + (r + c) % 7);
                entry += row.join(',') + "\n";
            }
        }
        window.Type(entry + "\nAB");
        QElapsedTimer timer;
        timer.start();
        window.Find<QAction>("MatrixAlgebra1")->trigger();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString("%1 ms").arg(timer.elapsed())));
        QCOMPARE(window.Find<QTextBrowser>("FormulasView")->toPlainText(),
                 QString("Решение слишком длинное для вида «Формулы»: оно показано на вкладке «Текст»."));
    }

    // A matrix wider than the window scrolls: no number of it breaks across
    // lines, however long its numerator or denominator.
    void formulasNeverBreakANumber() {
        Window window;
        window.Form.resize(300, 400);
        window.Find<QTabWidget>("ResultTabs")->setCurrentIndex(1);
        window.Type("A =\n123456789012345678901234567890/7,1,2,3\n1,987654321098765432109876543210/11,3,4\n"
                    "5,6,7,8\n9,10,11,-123456789012345678901234567890\n\n2A^T");
        const Command matrix{"MatrixAlgebra1", nullptr, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier};
        QVERIFY(!window.Run(matrix).Box);
        QTextDocument* document = window.Find<QTextBrowser>("FormulasView")->document();
        int digits = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (!block.text().contains(QRegularExpression("[0-9]{10}"))) continue;
            ++digits;
            QVERIFY(block.layout() != nullptr);
            QCOMPARE(block.layout()->lineCount(), 1);
        }
        QVERIFY(digits > 4);
        // What is wider than the tab is scrolled to.
        QVERIFY(window.Find<QTextBrowser>("FormulasView")->horizontalScrollBar()->maximum() > 0);
    }

    // A successful expression discards everything in the field, while a determinant run appends.
    // The determinant is run first so that there is something to lose when 1/0 fails.
    void expressionReplacesTheFieldOnlyOnSuccess() {
        Window window;
        window.Type("1,2\n3,4");
        window.Run(Determinant);
        const QStringList before = window.Form.ResultLines();

        window.Type("1/0");
        const Outcome failed = window.Run(Expression);
        QVERIFY(failed.Box);
        QCOMPARE(failed.Lines, before);

        window.Type("2*3");
        const Outcome done = window.Run(Expression);
        QVERIFY2(!done.Box, qPrintable(done.BoxText));
        // The full list is compared: neither the starting line nor the determinant's block may
        // remain above the answer.
        QCOMPARE(done.Lines, QStringList{"Ответ: 6"});
    }

    // A handler that leaves the box open, as a failed check inside it does, must
    // not leave the test waiting in the box's event loop until the timeout.
    void driverClosesABoxItsHandlerLeftOpen() {
        Window window;
        window.Type("x,1\n2,3");
        // The entry's x is not a number, so the command ends in an error box, and the empty
        // handler neither reads nor closes it. The command is started with Trigger, which leaves
        // the box to this handler.
        QVERIFY(WithModal([&] { window.Trigger(Determinant, Route::Menu); }, [](QWidget*) {}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void aboutWindowOpensModallyAndCloses() {
        Window window;
        tavrix::TForm2* shown = nullptr;
        const bool passed = WithModal(
            [&] { window.Find<QAction>("About1")->trigger(); },
            [&](QWidget* modal) {
                shown = qobject_cast<tavrix::TForm2*>(modal);
                QVERIFY(shown != nullptr);
                QCOMPARE(shown->windowTitle(), QString("О программе Tavrix"));
                QCOMPARE(shown->findChild<QLabel*>("Label1")->text(), QString("Tavrix версия " TAVRIX_VERSION));
                QVERIFY(!shown->findChild<QLabel*>("Image1")->pixmap().isNull());
                QCOMPARE(shown->minimumSize(), shown->maximumSize());
                // A dialog's frame: the close box only.
                const Qt::WindowFlags flags = shown->windowFlags();
                QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
                QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
                QVERIFY(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
                QTest::mouseClick(shown->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            });
        if (!passed) return;
        QVERIFY(shown != nullptr);
        QVERIFY(!shown->isVisible());
        // The window stays for the next time.
        QCOMPARE(window.Form.findChild<tavrix::TForm2*>(), shown);
    }

    void printingWritesTheResultsToAFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("results.pdf");
        Window window;
        // Takes the place of the print dialog: it directs the printer to a PDF file and returns
        // true, as if the user had accepted. No real printer or dialog is needed.
        window.Form.SetPrinterChooser([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        window.Type("1,2\n3,4");
        window.Run(Determinant);
        QTest::keyClick(window.Entry(), Qt::Key_P, Qt::ControlModifier);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.size() > 0);
        // A PDF file begins with these five bytes, so this tells a real document from a file that
        // was merely created.
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // The chooser sets the printer up to write a file, as a print dialog does
    // before the user cancels it: nothing may reach that file.
    void cancelledPrintingWritesNothing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("results.pdf");
        Window window;
        window.Type("1,2\n3,4");
        window.Run(Determinant);
        const QStringList before = window.Form.ResultLines();
        // Records that the chooser was called. Without it the test would also pass if the menu
        // item did nothing, since then no file would appear either.
        bool asked = false;
        window.Form.SetPrinterChooser([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            asked = true;
            return false;
        });
        window.Find<QAction>("N2")->trigger();
        QVERIFY(asked);
        QVERIFY(!QFile::exists(path));
        // Looks at the whole folder and not just the chosen path, so a temporary file or one under
        // another name is found too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        QCOMPARE(window.Form.ResultLines(), before);
    }

    void decimalSeparatorFollowsTheLocale() {
        // The separator is shared by the whole process and the windows here change it, while other
        // tests expect numbers such as 0.50 with a point. This and the locale guard are declared
        // outside the inner braces, so the window is gone before either is undone.
        const tavrix::ScopedDecimalSeparator restoreSeparator(tavrix::DecimalSeparator);
        // Set before the window is built, because the first check is that a new window takes its
        // separator from the default locale.
        const ScopedDefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
        {
            Window window;
            QCOMPARE(tavrix::DecimalSeparator, ',');
            // From here on the locale of the open window changes, and the separator has to follow
            // without a new window being made.
            window.Form.setLocale(QLocale::c());
            QCOMPARE(tavrix::DecimalSeparator, '.');
            // A separator of more than one byte cannot be used: the point stands in.
            const QLocale persian(QLocale::Persian, QLocale::Iran);
            QVERIFY(persian.decimalPoint().toUtf8().size() > 1);
            // Puts a comma in place before the Persian case. Otherwise the point left from the C
            // locale would still be there, and the last check would pass even if the change to
            // Persian were ignored.
            window.Form.setLocale(QLocale(QLocale::German, QLocale::Germany));
            QCOMPARE(tavrix::DecimalSeparator, ',');
            window.Form.setLocale(persian);
            QCOMPARE(tavrix::DecimalSeparator, '.');
        }
    }

    // The title is the file name without its folder, cut at the first dot, with the first letter
    // kept as it is and the rest lowered. So /x/КАЛЬКУЛЯТОР.bin becomes КАЛЬКУЛЯТОР and then
    // Калькулятор.
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("program") << "/usr/bin/Tavrix"
                                 << "Tavrix";
        QTest::newRow("cut at the first dot") << "/opt/Tavrix.window-tests"
                                              << "Tavrix";
        QTest::newRow("further letters lowered") << "C:/Programs/TAVRIX.EXE"
                                                 << "Tavrix";
        // The first letter is not raised: t stays small and AvRiX becomes avrix.
        QTest::newRow("first letter kept") << "tAvRiX"
                                           << "tavrix";
        // The folder must be removed before the cut at the dot; in the other order
        // /home/a.b/Tavrix would be cut to /home/a and give a wrong title.
        QTest::newRow("dot in a folder") << "/home/a.b/Tavrix"
                                         << "Tavrix";
        QTest::newRow("Cyrillic") << "/x/КАЛЬКУЛЯТОР.bin"
                                  << "Калькулятор";
        // The first dot is the first character of the name, so nothing is left before it and the
        // title is empty. The function must cope with having no first letter to keep.
        QTest::newRow("leading dot") << "/x/.tavrix"
                                     << "";
    }

    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(tavrix::ApplicationTitle(path), title);
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots. A slot
// whose name ends in _data fills the table for the slot of the same name without that ending, so
// the two must be renamed together.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
