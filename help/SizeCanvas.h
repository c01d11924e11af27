#pragma once

#include <cstdint>

#include "shell/PictureCanvas.h"

class QMouseEvent;

// One of the two pictures beside a help window's size slider. Unlike a plain picture
// canvas it takes the mouse-down itself: a press anywhere on it is the player's click.
namespace help {

class SizeCanvas : public shell::PictureCanvas {
    Q_OBJECT
  public:
    SizeCanvas(int64_t index, QWidget* parent);

    int64_t index() const { return index_; }

  signals:
    void mouseDown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int64_t index_;
};

}  // namespace help
