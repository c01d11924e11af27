/*
 * Places a window's controls by their anchors. add() records each control's design rectangle and
 * anchors and places it at once. apply() recomputes every rectangle from how far the window has
 * grown beyond the design size. Controls are held through QPointer, so one that was deleted is
 * skipped.
 */
#include "trade/buy/AnchorLayout.h"

#include "platform/widgets/Geometry.h"

namespace trade {

namespace {

// One axis: the start and the length for the control's two anchors on it.
void follow(int& start, int& length, bool nearEdge, bool farEdge, int growth) {
    // With a growth of 100: both edges lengthen the control by 100, the far edge alone moves it by
    // 100, and the near edge alone or none leaves it. A negative growth shrinks or moves it back.
    if (nearEdge && farEdge) {
        length += growth;
    } else if (farEdge) {
        start += growth;
    }
}

}  // namespace

void AnchorLayout::add(QWidget* control, const QRect& designRect, unsigned anchors) {
    entries_.push_back({control, designRect, anchors});
    platform::placeInWindow(control, designRect);
}

QRect AnchorLayout::placed(const QRect& designRect, unsigned anchors, QSize designSize,
                           QSize windowSize) {
    int x = designRect.x();
    int y = designRect.y();
    int width = designRect.width();
    int height = designRect.height();
    follow(x, width, anchors & Left, anchors & Right, windowSize.width() - designSize.width());
    follow(y, height, anchors & Top, anchors & Bottom, windowSize.height() - designSize.height());
    return {x, y, width, height};
}

void AnchorLayout::apply(QSize windowSize) const {
    for (const Entry& entry : entries_) {
        // A QPointer turns null once its widget is deleted.
        if (!entry.control) continue;
        platform::placeInWindow(entry.control,
                                placed(entry.design, entry.anchors, design_, windowSize));
    }
}

}  // namespace trade
