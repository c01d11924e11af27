#pragma once

#include <QWidget>

class QPainter;

// The small pair of arrows beside an amount: a press on the upper half reports up(),
// on the lower half down(), once per press. It never takes the keyboard focus, so
// the slider beside it keeps it.
namespace platform {

class UpDownArrows : public QWidget {
    Q_OBJECT
  public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {13, 23}; }

  signals:
    void up();
    void down();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class Half { None, Upper, Lower };
    Half halfAt(int y) const { return y < height() / 2 ? Half::Upper : Half::Lower; }
    void paintHalf(QPainter& painter, const QRectF& rect, Half half) const;

    Half pressed_ = Half::None;
};

}  // namespace platform
