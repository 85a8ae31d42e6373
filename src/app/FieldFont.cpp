// The serif font of the two text fields.
#include "app/FieldFont.h"

#include <QStringList>

namespace tavrix {

QFont FieldFont() {
    QFont font;
    font.setFamilies({"Liberation Serif", "Times New Roman"});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(12);
    return font;
}

} // namespace tavrix
