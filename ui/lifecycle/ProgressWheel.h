#pragma once

#include <QTimer>
#include <QWidget>

// The small spinning activity wheel: it turns for as long as it is visible.
namespace lifecycle {

class ProgressWheel : public QWidget {
  public:
    explicit ProgressWheel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int kSpokes = 12;
    QTimer turn_;
    int phase_ = 0;
};

}  // namespace lifecycle
