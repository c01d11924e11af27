/*
 * Supplies the main window's small widgets and its click hook. onClick installs a ClickFilter
 * owned by the control, which swallows presses and reports each release at a position mapped into
 * the control. StripRectangle and PictureCanvas keep one value each (colours, picture name) and
 * repaint only when a setter changes it. PictureCanvas and ContentArea run an optional hook at the
 * start of every paint, so the window can update state just before drawing.
 */
#include "ui/main/Fenster1Widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/Application.h"
#include "shell/Pictures.h"
#include "ui/main/Fenster1Layout.h"

namespace mainwindow {

namespace {

class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget* control, std::function<void(QPoint)> released)
        : QObject(control), control_(control), released_(std::move(released)) {}

    // The filter object is ignored: it is only installed on control_, so every event it sees
    // belongs to that control.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // Eating the press and double-click keeps them from the control's own handling;
                // only the release reaches the handler.
                return true;
            case QEvent::MouseButtonRelease: {
                // A child passes the release on in its own coordinates; the handler
                // gets the control's.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // Going through the global position gives control-relative coordinates whichever
                // widget the event came from.
                const QPoint at = control_->mapFromGlobal(mouse->globalPosition().toPoint());
                platform::guarded([&] { released_(at); });
                return true;
            }
            default:
                return false;
        }
    }

  private:
    QWidget* control_;
    std::function<void(QPoint)> released_;
};

}  // namespace

void onClick(QWidget* control, std::function<void(QPoint)> released) {
    // The filter is the control's QObject child, so Qt deletes it with the control.
    control->installEventFilter(new ClickFilter(control, std::move(released)));
}

void StripRectangle::setFillColor(const QColor& colour) {
    // Setting the same colour again triggers no repaint.
    if (colour == fill_) return;
    fill_ = colour;
    update();
}

void StripRectangle::setBorderColor(const QColor& colour) {
    if (colour == border_) return;
    border_ = colour;
    update();
}

void StripRectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(border_);
    // A one-pixel outline drawn with drawRect covers one pixel more than the rectangle, so
    // shrinking by one keeps it inside: for 100 x 20 the border spans pixels 0–99 and 0–19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureCanvas::setPictureName(const QString& name) {
    if (name == picture_) return;
    picture_ = name;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    // Runs before the lookup, so a name chosen here is drawn in this same paint.
    if (beforePaint_) beforePaint_();
    const QPixmap picture = Pictures::get(picture_);
    // An unknown name leaves the canvas unpainted.
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(QRect(QPoint(0, 0), Pictures::logicalSize(picture)), picture);
}

ContentArea::ContentArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(kContentWidth, kContentHeight);
}

void ContentArea::paintEvent(QPaintEvent*) {
    // Paints nothing itself; the child controls draw the content.
    if (beforePaint_) beforePaint_();
}

}  // namespace mainwindow
