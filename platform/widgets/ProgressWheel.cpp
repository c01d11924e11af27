/*
 * An indeterminate spinner driven by a timer: every step the timer moves phase_ on by one spoke
 * and asks for a repaint, and each paint draws all spokes with an opacity that falls with their
 * distance behind the phase. The show event starts the timer and the hide event stops it, so
 * phase_ keeps its value across hiding.
 */
#include "platform/widgets/ProgressWheel.h"

#include <QPainter>
#include <QtMath>

namespace platform {

namespace {

constexpr int kStepMs = 80;

}  // namespace

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    turn_.setInterval(kStepMs);
    // Inside the platform layer: the wheel's own animation, no game code.
    QObject::connect(&turn_, &QTimer::timeout, this, [this] {
        // Wraps around: with kSpokes 8, phase 7 becomes 0.
        phase_ = (phase_ + 1) % kSpokes;
        update();
    });
}

void ProgressWheel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_.start();
}

void ProgressWheel::hideEvent(QHideEvent* event) {
    turn_.stop();
    QWidget::hideEvent(event);
}

void ProgressWheel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QColor ink = palette().color(QPalette::WindowText);
    // The pen is a ninth of the shorter side, never thinner than 1.5, with round ends.
    QPen pen(ink, qMax<qreal>(1.5, side / 9.0), Qt::SolidLine, Qt::RoundCap);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // The brightest spoke is the current phase; the ones behind it fade out.
        const int age = (phase_ - spoke + kSpokes) % kSpokes;
        // With phase 3, spoke 2 has age 1 and alpha 1 - 0.8/7 ≈ 0.89, and spoke 4 has age 7 and
        // alpha 0.2, the faintest.
        ink.setAlphaF(1.0 - 0.8 * age / (kSpokes - 1));
        pen.setColor(ink);
        painter.setPen(pen);
        const qreal angle = 2 * M_PI * spoke / kSpokes;
        // Angle 0 gives (0, -1), straight up; because y grows downwards, later spokes go
        // clockwise.
        const QPointF direction(qSin(angle), -qCos(angle));
        // Each spoke runs from 22% to 45% of the shorter side, measured out from the centre.
        painter.drawLine(direction * side * 0.22, direction * side * 0.45);
    }
}

}  // namespace platform
