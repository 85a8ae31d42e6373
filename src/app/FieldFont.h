// The font of the entry and result fields.
#pragma once

#include <QFont>

namespace tavrix {

// A serif face of Times metrics, 12 points.
QFont FieldFont();

} // namespace tavrix
