// Driving the real TForm1 in window tests: typing, running a command by menu,
// shortcut or tool button, and reading the error box without blocking.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "app/MainForm.h"

namespace windowtest {

using tavrix::TForm1;

// What a command left behind: the result lines, and the error box if one showed.
struct Outcome {
    QStringList Lines;
    bool Box = false;
    QString BoxTitle;
    QString BoxText;
    QMessageBox::Icon BoxIcon = QMessageBox::NoIcon;
    Qt::TextFormat BoxFormat = Qt::AutoText;
    // The result lines at the moment the box was on screen.
    QStringList LinesBehindBox;

    bool operator==(const Outcome& other) const {
        return Lines == other.Lines && Box == other.Box && BoxTitle == other.BoxTitle && BoxText == other.BoxText;
    }
};

inline char* toString(const Outcome& outcome) {
    QString text = "lines: [" + outcome.Lines.join("|") + "]";
    if (outcome.Box) text += " box: " + outcome.BoxTitle + ": " + outcome.BoxText;
    return QTest::toString(text);
}

// Runs `trigger` and hands the first modal window that opens meanwhile to
// `handle`, from inside the window's own event loop, which `handle` should end.
// A failed check returns from `handle` early with the window still open: it is
// closed here, so that the test fails now instead of waiting for the timeout.
// Returns false when the test has failed, for the caller to stop at once.
[[nodiscard]] inline bool WithModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& handle) {
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll.stop();
            const QPointer<QWidget> shown = modal;
            handle(modal);
            if (shown && shown->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                    dialog->reject();
                else
                    shown->close();
            }
        }
    });
    poll.start();
    trigger();
    return !QTest::currentTestFailed();
}

// Sets Qt's default locale for a scope and restores the one before.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(saved_); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    const QLocale saved_; // the default when constructed
};

enum class Route { Menu, Shortcut, ToolButton };

// One command and the three ways to reach it.
struct Command {
    const char* MenuItem;
    const char* ToolAction; // null when the command has no tool button
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers = Qt::ControlModifier;
};

inline const Command Gauss{"N5", "GaussMethod", Qt::Key_G};
inline const Command Determinant{"N6", "Det", Qt::Key_D};
inline const Command Cramer{"N7", "CramersRule", Qt::Key_K};
inline const Command Expression{"N8", "Expression", Qt::Key_E};
inline const Command Inverse{"InverseMatrix1", nullptr, Qt::Key_I};
inline const Command DeterminantAnyOrder{"DetAnyOrder1", nullptr, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier};
inline const Command Rank{"Rank1", nullptr, Qt::Key_R};
inline const Command Investigation{"Investigation1", nullptr, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier};
inline const Command MatrixMethod{"MatrixMethod1", nullptr, Qt::Key_M};
// No shortcut: reached by its menu item only.
inline const Command Eigen{"Eigen1", nullptr, Qt::Key_unknown, Qt::NoModifier};
inline const Command Geometry{"Geometry1", nullptr, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier};

// A shown and active main window with helpers to drive it.
class Window {
public:
    TForm1 Form;

    Window() {
        Form.show();
        Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
    }

    template <typename T> T* Find(const char* name) {
        T* child = Form.findChild<T*>(name);
        if (child == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return child;
    }

    QPlainTextEdit* Entry() { return Find<QPlainTextEdit>("EntryEdit"); }

    void Type(const QString& text) { Entry()->setPlainText(text); }

    void Trigger(const Command& command, Route route) {
        switch (route) {
        case Route::Menu:
            Find<QAction>(command.MenuItem)->trigger();
            break;
        case Route::Shortcut:
            // Pressed where the user types: the entry field's own key bindings
            // must not swallow the command's shortcut.
            Entry()->setFocus();
            QTest::keyClick(Entry(), command.Key, command.Modifiers);
            break;
        case Route::ToolButton: {
            auto* bar = Find<QToolBar>("ToolBar1");
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Find<QAction>(command.ToolAction)));
            QVERIFY(button != nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        }
    }

    Outcome Run(const Command& command, Route route = Route::Menu) {
        Outcome outcome;
        const bool passed =
            WithModal([&] { Trigger(command, route); },
                      [&](QWidget* modal) {
                          auto* box = qobject_cast<QMessageBox*>(modal);
                          QVERIFY2(box != nullptr, "a command opened a window that is not an error box");
                          outcome.Box = true;
                          outcome.BoxTitle = box->windowTitle();
                          outcome.BoxText = box->text();
                          outcome.BoxIcon = box->icon();
                          outcome.BoxFormat = box->textFormat();
                          outcome.LinesBehindBox = Form.ResultLines();
                          QVERIFY(box->button(QMessageBox::Ok) != nullptr);
                          box->button(QMessageBox::Ok)->click();
                      });
        if (!passed) return outcome;
        outcome.Lines = Form.ResultLines();
        return outcome;
    }
};

} // namespace windowtest
