// Tavrix: the window program's start.
#include <QApplication>

#include "app/MainForm.h"
#include "app/Translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    tavrix::InstallRussianQtTranslations(application);
    tavrix::TForm1 form;
    form.show();
    return application.exec();
}
