// Tavrix: the window program's start.
#include <QApplication>

#include "app/MainForm.h"
#include "app/Translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The installed desktop entry's id: on Wayland a dock matches the window to
    // its menu entry (name and icon) only through it.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRIX_APP_ID));
    tavrix::InstallRussianQtTranslations(application);
    tavrix::TForm1 form;
    form.show();
    return application.exec();
}
