// The figures of a worked solution as pictures for the window: the «Формулы»
// tab shows them in its rich text, the printout on its own pages.
#pragma once

#include <QImage>

#include "worked/Solution.h"

class QTextDocument;

namespace tavrix {

// The figure drawn from its SVG (worked::FigureSvg), `scale` times its pixel size.
QImage FigureImage(const worked::Figure& figure, qreal scale = 1);

// Adds each figure of `solution` to `document` as the image that the rich
// text of worked::RenderHtml refers to by worked::FigureResourceName.
void AddFigureImages(QTextDocument& document, const worked::Solution& solution);

} // namespace tavrix
