/*
 * A two-part stepper. A left press picks its half by comparing the press's y with half the height,
 * stores that half in pressed_ for painting and emits up or down at once; any release clears it.
 * paintEvent splits a frame inset by half a pixel at its vertical middle, fills each half (darker
 * while pressed) and draws a centred triangle in it, then strokes the rounded outline and the
 * dividing line over both halves.
 */
#include "platform/widgets/UpDownArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace platform {

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Hover is off: the look depends only on the pressed half and on whether the widget is
    // enabled.
    setAttribute(Qt::WA_Hover, false);
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to the base handler without changing pressed_ or emitting anything.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // With the default height 23, height() / 2 is 11: y from 0 to 10 is the upper half and 11 to
    // 22 the lower.
    pressed_ = halfAt(event->position().toPoint().y());
    update();
    if (pressed_ == Half::Upper) {
        // Emitted once per press; holding the button down repeats nothing.
        emit up();
    } else {
        emit down();
    }
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    pressed_ = Half::None;
    update();
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it is drawn sharp.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal middle = frame.top() + frame.height() / 2;
    paintHalf(painter, QRectF(frame.topLeft(), QPointF(frame.right(), middle)), Half::Upper);
    paintHalf(painter, QRectF(QPointF(frame.left(), middle), frame.bottomRight()), Half::Lower);

    const QPalette& colours = palette();
    painter.setPen(QPen(colours.color(QPalette::Mid), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 3, 3);
    painter.drawLine(QPointF(frame.left(), middle), QPointF(frame.right(), middle));
}

void UpDownArrows::paintHalf(QPainter& painter, const QRectF& rect, Half half) const {
    const QPalette& colours = palette();
    const QColor face = colours.color(QPalette::Button);
    painter.setPen(Qt::NoPen);
    // darker(130) shows the pressed half at about 1/1.3 of the face's brightness.
    painter.setBrush(pressed_ == half ? face.darker(130) : face);
    painter.drawRect(
        rect.adjusted(1, half == Half::Upper ? 1 : 0, -1, half == Half::Lower ? -1 : 0));

    // A small triangle pointing away from the middle.
    const qreal cx = rect.center().x();
    const qreal cy = rect.center().y();
    // At the default size the frame is 12 wide and 22 high: w = min(3.5, 4.5) = 3.5 and h =
    // min(2.5, 4.5) = 2.5, giving a triangle 7 wide and 3.5 high.
    const qreal w = std::min<qreal>(3.5, rect.width() / 2 - 1.5);
    const qreal h = std::min<qreal>(2.5, rect.height() / 2 - 1);
    QPainterPath arrow;
    if (half == Half::Upper) {
        // In the upper half the base lies below the centre and the tip above it; the lower half
        // mirrors this.
        arrow.moveTo(cx - w, cy + h / 2 + 0.5);
        arrow.lineTo(cx + w, cy + h / 2 + 0.5);
        arrow.lineTo(cx, cy - h / 2 - 0.5);
    } else {
        arrow.moveTo(cx - w, cy - h / 2 - 0.5);
        arrow.lineTo(cx + w, cy - h / 2 - 0.5);
        arrow.lineTo(cx, cy + h / 2 + 0.5);
    }
    arrow.closeSubpath();
    // A disabled widget draws its arrows in the disabled button-text colour.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setBrush(colours.color(group, QPalette::ButtonText));
    painter.drawPath(arrow);
}

}  // namespace platform
