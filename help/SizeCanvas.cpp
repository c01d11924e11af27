#include "help/SizeCanvas.h"

#include <QMouseEvent>

namespace help {

SizeCanvas::SizeCanvas(int64_t index, QWidget* parent) : PictureCanvas(parent), index_(index) {}

void SizeCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();  // handled here: the window behind sees no press
    emit mouseDown();
}

}  // namespace help
