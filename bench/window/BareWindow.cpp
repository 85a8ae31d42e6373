// The widgets of the main window with the sizes, fonts and texts the first
// paint shows, built once with nothing connected to them.
#include "window/BareWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/FieldFont.h"
#include "app/Icons.h"

namespace tavrix::bench {

namespace {

// Makes both text fields, so the entry and the result share one font. The parent owns the returned
// field, and callers never delete it.
QPlainTextEdit* Field(QWidget* parent) {
    auto* field = new QPlainTextEdit(parent);
    field->setFont(FieldFont());
    return field;
}

} // namespace

// Each widget gets a parent or is handed to the window, so Qt's object tree frees them all with
// the window.
BareWindow::BareWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Tavrix");

    QMenuBar* menu = menuBar();
    QMenu* file = menu->addMenu("&Файл");
    file->addAction("&Печать")->setShortcut(Qt::CTRL | Qt::Key_P);
    file->addAction("&Выход");
    QMenu* solve = menu->addMenu("&Решить");
    solve->addAction("&Метод Гаусса")->setShortcut(Qt::CTRL | Qt::Key_G);
    solve->addAction("&Определитель")->setShortcut(Qt::CTRL | Qt::Key_D);
    solve->addAction("&Правило Крамера")->setShortcut(Qt::CTRL | Qt::Key_K);
    solve->addAction("&Вычислить выражение")->setShortcut(Qt::CTRL | Qt::Key_E);
    menu->addMenu("&Помощь")->addAction("&О программе");

    // The tool bar shows each picture once, at the size of its buttons.
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    // The heights nest: 32-pixel icons in 38-pixel buttons in a 41-pixel bar.
    bar->setIconSize(QSize(32, 32));
    bar->setFixedHeight(41);
    addToolBar(Qt::TopToolBarArea, bar);
    for (const char* icon : {":/icons/gauss.svg", ":/icons/cramer.svg", ":/icons/det.svg", ":/icons/expression.svg"}) {
        // The action has an empty text, so its button shows the picture alone. The button exists
        // only once the action is on the bar, so its size is set afterwards.
        QAction* action = bar->addAction(QIcon(SvgPixmap(icon, 32)), {});
        bar->widgetForAction(action)->setFixedSize(49, 38);
    }

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QPlainTextEdit* entry = Field(central);
    entry->setFixedHeight(120);
    column->addWidget(entry);

    auto* panel = new QWidget(central);
    panel->setMinimumHeight(57);
    // Fixed keeps the panel at its hinted height, at least 57, so spare height goes to the result
    // field.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(16, 4, 16, 4);
    row->setSpacing(0);
    row->addWidget(new QPushButton("Очистить результаты", panel), 0, Qt::AlignVCenter);
    row->addSpacing(48);
    auto* mode = new QGroupBox(" Режим ", panel);
    auto* modeRow = new QHBoxLayout(mode);
    modeRow->setContentsMargins(12, 2, 12, 4);
    modeRow->setSpacing(16);
    modeRow->addWidget(new QRadioButton("Числа", mode));
    auto* fractions = new QRadioButton("Дроби", mode);
    // Radio buttons with one parent exclude each other, so checking this one leaves the other off.
    fractions->setChecked(true);
    modeRow->addWidget(fractions);
    row->addWidget(mode, 0, Qt::AlignVCenter);
    // Takes the spare width, keeping the button and the group at the left.
    row->addStretch(1);
    column->addWidget(panel);

    QPlainTextEdit* result = Field(central);
    result->setReadOnly(true);
    result->setLineWrapMode(QPlainTextEdit::NoWrap);
    result->setPlainText("Результат");
    // The only stretch in the column: of 469 pixels, the entry takes 120, the panel at least 57
    // and the tool bar 41, leaving at most 251 for the result, less the menu and status bars.
    column->addWidget(result, 1);
    setCentralWidget(central);
    setStatusBar(new QStatusBar(this));

    resize(562, 469);
    // The window is not shown yet; Qt remembers this field and focuses it when the window becomes
    // active.
    entry->setFocus();
}

} // namespace tavrix::bench
