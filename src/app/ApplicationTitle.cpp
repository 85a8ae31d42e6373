// Deriving the application title from the program file's name.
#include "app/ApplicationTitle.h"

#include <QFileInfo>

namespace tavrix {

QString ApplicationTitle(const QString& programPath) {
    // Only the file name counts: a dot in a directory name must not cut the title.
    const QString name = QFileInfo(programPath).fileName();
    QString stem = name.left(name.indexOf(u'.')); // not const, so that returning it moves
    if (stem.isEmpty()) return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

} // namespace tavrix
