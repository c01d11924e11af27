/*
 * Turns Qt events on a slot's tile and name field into signals the sheet connects per slot, and
 * runs the sheet's callbacks inside platform::guarded. A tile paints only through its callback and
 * takes no focus. A field asks its callback on every press; a claimed press skips QLineEdit, and
 * its release emits released instead.
 */
#include "savedgames/SlotControls.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/Application.h"

namespace savedgames {

SlotTile::SlotTile(QWidget* parent, std::function<void(QPainter&)> paint)
    : QWidget(parent), paint_(std::move(paint)) {
    setFocusPolicy(Qt::NoFocus);
}

void SlotTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    platform::guarded([&] { paint_(painter); });
}

void SlotTile::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed();
}

void SlotTile::enterEvent(QEnterEvent*) {
    emit entered();
}

SgField::SgField(QWidget* parent, std::function<bool()> claimsPress)
    : QLineEdit(parent), claimsPress_(std::move(claimsPress)) {}

void SgField::mousePressEvent(QMouseEvent* event) {
    // Reset before asking, so a press left without a release cannot carry an old claim over.
    // claims stays false unless the callback returns true.
    claimed_ = false;
    bool claims = false;
    platform::guarded([&] { claims = claimsPress_(); });
    if (!claims) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    claimed_ = true;
    event->accept();
}

void SgField::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release of a claimed press is kept from QLineEdit; every other release goes to it
    // unchanged.
    if (!claimed_) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    claimed_ = false;
    event->accept();
    emit released();
}

void SgField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit focused();
}

}  // namespace savedgames
