/*
 * Draws twelve spokes around the widget's centre and advances a phase every 80 ms, so the darkest
 * spoke steps round the wheel while the others fade behind it.
 */
#include "ui/lifecycle/ProgressWheel.h"

#include <QPainter>
#include <algorithm>

#include "platform/widgets/PlayerEvents.h"

namespace lifecycle {

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    turn_.setInterval(80);
    platform::onTick(&turn_, [this] {
        // Wraps at kSpokes, so phase_ stays between 0 and 11.
        phase_ = (phase_ + 1) % kSpokes;
        update();
    });
    turn_.start();
}

void ProgressWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(width(), height()) / 2.0;
    painter.translate(width() / 2.0, height() / 2.0);
    QColor spoke = palette().color(QPalette::WindowText);
    QPen pen;
    pen.setWidthF(std::max(1.0, radius / 4.5));
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        // The spoke at the phase is darkest; the ones behind it fade out.
        const int age = (phase_ - i + kSpokes) % kSpokes;
        spoke.setAlphaF(1.0 - 0.75 * age / (kSpokes - 1));
        pen.setColor(spoke);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        painter.rotate(360.0 / kSpokes);
    }
}

}  // namespace lifecycle
