#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace platform {

// Fills a frame of the given thickness just inside the rectangle, pixel for pixel: the
// framework's outline of a rectangle with a pen of that width.
void fillRing(QPainter& painter, const QRect& r, int thickness, const QColor& colour);

}  // namespace platform
