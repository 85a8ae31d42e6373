// Loading Qt's Russian translations from Qt's own translations folder.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavrix {

bool InstallRussianQtTranslations(QCoreApplication& application) {
    // qtbase_ru covers the widgets and the print support; it is owned by the
    // application so it stays installed for the whole run.
    auto* translator = new QTranslator(&application);
    if (!translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace tavrix
