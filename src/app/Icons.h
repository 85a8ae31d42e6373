// The pictures of the window, drawn from the SVG files in the program's resources.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tavrix {

// A picture of `size` by `size` pixels (times the screen's pixel ratio) drawn
// from the SVG resource `path`.
QPixmap SvgPixmap(const QString& path, int size, qreal pixelRatio = 1.0);

// An icon with the 32 and 64 pixel pictures of the SVG resource `path`.
QIcon SvgIcon(const QString& path);

} // namespace tavrix
