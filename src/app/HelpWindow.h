// The help window: how to type a task, the commands and the functions.
#pragma once

#include <QDialog>

namespace tavrix {

// Non-modal, so the user can keep it open beside the main window and copy
// examples from it into the entry field.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is already open.
    void Present();
};

} // namespace tavrix
