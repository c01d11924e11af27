/*
 * Paints a rectangular frame as four filled strips: top and bottom at full width, then the sides
 * between them.
 */
#include "platform/widgets/Frames.h"

#include <QPainter>

namespace platform {

void fillRing(QPainter& painter, const QRect& r, int thickness, const QColor& colour) {
    const int inner = r.height() - 2 * thickness;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), colour);
    // r.bottom() is top + height − 1, hence the +1.
    painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), colour);
    // When height is 10 and thickness 5, inner is 0 and the two strips already cover the
    // rectangle.
    if (inner <= 0) return;
    painter.fillRect(QRect(r.left(), r.top() + thickness, thickness, inner), colour);
    painter.fillRect(QRect(r.right() - thickness + 1, r.top() + thickness, thickness, inner),
                     colour);
}

}  // namespace platform
