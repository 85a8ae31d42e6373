// Qt's own texts in Russian.
#pragma once

class QCoreApplication;

namespace tavrix {

// Installs Qt's Russian translations (the print and file dialogs, the context
// menus of the text fields, the standard buttons) whatever the user's locale:
// the interface is Russian by design. False when they are not installed, in
// which case Qt's texts stay English.
bool InstallRussianQtTranslations(QCoreApplication& application);

} // namespace tavrix
