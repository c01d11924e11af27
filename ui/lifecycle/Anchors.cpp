/*
 * Shifts or stretches each registered control by how much the window size changed since the
 * previous follow call, so it keeps its offset to the edges it is anchored to.
 */
#include "ui/lifecycle/Anchors.h"

#include <algorithm>

namespace lifecycle {

void Anchors::add(QWidget* control, unsigned edges) {
    entries_.push_back({control, edges});
}

void Anchors::follow(QSize windowSize) {
    const int dw = windowSize.width() - size_.width();
    const int dh = windowSize.height() - size_.height();
    size_ = windowSize;
    if (dw == 0 && dh == 0) return;
    for (const Entry& e : entries_) {
        if (!e.control) continue;
        QRect r = e.control->geometry();
        // A control anchored on both sides stretches instead of moving: going from width 911 to
        // 546 gives dw -365, so an 825-wide control becomes 460 wide, and never narrower than 0.
        if ((e.edges & Left) && (e.edges & Right)) {
            r.setWidth(std::max(0, r.width() + dw));
        } else if (e.edges & Right) {
            r.translate(dw, 0);
        }
        if ((e.edges & Top) && (e.edges & Bottom)) {
            r.setHeight(std::max(0, r.height() + dh));
        } else if (e.edges & Bottom) {
            r.translate(0, dh);
        }
        e.control->setGeometry(r);
    }
}

}  // namespace lifecycle
