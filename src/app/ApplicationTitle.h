// The application title shown on error boxes, taken from the program file's name.
#pragma once

#include <QString>

namespace tavrix {

// The file name of `programPath` up to its first dot, its first character kept
// as it is and every further character in lower case: "/usr/bin/TAVRIX.bin"
// gives "Tavrix".
QString ApplicationTitle(const QString& programPath);

} // namespace tavrix
