#pragma once

#include <functional>

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

// What the main window needs beyond Qt's controls: clicks reported on release, a
// rectangle, a canvas that shows a named picture, and a content area that tells the
// window when it paints.
namespace mainwindow {

// Claims the presses on the control, so the release of the same click comes back to
// it wherever the pointer is then, and reports each release with its position in the
// control. Presses that the control's children pass on count too.
void onClick(QWidget* control, std::function<void(QPoint)> released);

// A filled rectangle with a one-point border.
class StripRectangle : public QWidget {
    Q_OBJECT
  public:
    explicit StripRectangle(QWidget* parent) : QWidget(parent) {}

    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill_; }
    void setBorderColor(const QColor& colour);
    QColor borderColor() const { return border_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
    QColor border_;
};

// Shows one of the game's pictures at its own size in the top left corner. Clicks
// pass through to the control beneath.
class PictureCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PictureCanvas(QWidget* parent) : QWidget(parent) {}

    void setPictureName(const QString& name);
    QString pictureName() const { return picture_; }
    // Runs at every paint before the picture is drawn; it may choose another picture.
    void setBeforePaint(std::function<void()> step) { beforePaint_ = std::move(step); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString picture_;
    std::function<void()> beforePaint_;
};

// The window's content, 595 x 374; tells the window before it paints.
class ContentArea : public QWidget {
    Q_OBJECT
  public:
    explicit ContentArea(QWidget* parent);

    void setBeforePaint(std::function<void()> step) { beforePaint_ = std::move(step); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> beforePaint_;
};

}  // namespace mainwindow
