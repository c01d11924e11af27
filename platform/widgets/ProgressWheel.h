#pragma once

#include <QTimer>
#include <QWidget>

// The desktop's progress wheel: a small indeterminate indicator of spokes that turns
// while it is shown and stands still (and costs nothing) while hidden. It takes no
// focus and lets mouse presses through to what lies under it.
namespace platform {

class ProgressWheel : public QWidget {
  public:
    explicit ProgressWheel(QWidget* parent);

    // Which spoke is brightest now (0 to kSpokes - 1).
    int phase() const { return phase_; }
    bool isTurning() const { return turn_.isActive(); }

    static constexpr int kSpokes = 8;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTimer turn_;
    int phase_ = 0;
};

}  // namespace platform
