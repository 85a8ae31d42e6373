// The About window: the program's picture, name, version and what it computes.
#pragma once

#include <QDialog>

namespace tavrix {

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

public slots:
    // The "OK" button closes the window.
    void Button1Click();
};

} // namespace tavrix
