/*
 * Stores a picture source and pulls a fresh pixmap from it at every paint. setSource only stores
 * the callable and schedules a repaint.
 */
#include "shell/PictureCanvas.h"

#include <QPainter>

namespace shell {

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureCanvas::setBackdrop(const QPixmap& picture) {
    // Wrapping the fixed pixmap in a source keeps one paint path for both cases.
    setSource([picture] { return picture; });
}

void PictureCanvas::setSource(Source source) {
    source_ = std::move(source);
    update();
}

QPixmap PictureCanvas::picture() const {
    // With no source set, nothing is drawn.
    return source_ ? source_() : QPixmap();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    const QPixmap shown = picture();
    if (shown.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), shown);  // the pixmap's ratio gives its own size
}

}  // namespace shell
