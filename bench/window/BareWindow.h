// The start-up floor: a main window with the widgets of TForm1, drawn the same
// way, and no logic behind them.
#pragma once

#include <QMainWindow>

namespace tavrix::bench {

class BareWindow : public QMainWindow {
public:
    explicit BareWindow(QWidget* parent = nullptr);
};

} // namespace tavrix::bench
