/*
 * Paints the fixed 32-pixel picture at the top left and nothing else; a missing picture paints
 * nothing.
 */
#include "voyage/CompradorPicture.h"

#include <QPainter>

#include "shell/Pictures.h"

CompradorPicture::CompradorPicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CompradorPicture::paintEvent(QPaintEvent*) {
    const QPixmap picture = Pictures::Quendal32();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
