#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

// Places a window's controls from their design rectangles as the window's size
// changes: a control held to both left and right stretches, one held to the right
// only moves with that edge, one held to the left only stays; likewise for top and
// bottom. Design rectangles are in the window's coordinates, also for controls inside
// a group box, so the table reads like the window's design.
namespace trade {

enum Anchor : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };

class AnchorLayout {
  public:
    explicit AnchorLayout(QSize designSize) : design_(designSize) {}

    // Controls inside a container are added after the container.
    void add(QWidget* control, const QRect& designRect, unsigned anchors);

    // Places every control for a window of this size.
    void apply(QSize windowSize) const;

    static QRect placed(const QRect& designRect, unsigned anchors, QSize designSize,
                        QSize windowSize);

  private:
    struct Entry {
        QPointer<QWidget> control;
        QRect design;
        unsigned anchors;
    };
    QSize design_;
    std::vector<Entry> entries_;
};

}  // namespace trade
