#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <vector>

// Controls that keep their distance to some edges of their window when its size
// changes, also when the window sets its own size as it opens. A control anchored
// left and right stretches with the width, one anchored at the bottom and not the
// top moves with the bottom edge, one anchored left and top stays put.
namespace lifecycle {

enum Edge : unsigned { Left = 1u, Top = 2u, Right = 4u, Bottom = 8u };

class Anchors {
  public:
    explicit Anchors(QSize windowSize) : size_(windowSize) {}

    void add(QWidget* control, unsigned edges);

    // The window's content has, or is about to have, this size: the controls
    // follow the change since the last call. A second call with the same size
    // does nothing, so a window may call it before resizing and again from its
    // resize event.
    void follow(QSize windowSize);

  private:
    struct Entry {
        QPointer<QWidget> control;
        unsigned edges;
    };
    std::vector<Entry> entries_;
    QSize size_;
};

}  // namespace lifecycle
