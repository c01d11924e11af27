/*
 * Computes the rectangles of the leave-port sheet. A fixed creation layout is the base; a size
 * class then sets the window size and the tile-grid anchors. The other tiles are derived from the
 * anchors, and the labels and buttons from the size difference.
 */
#include "voyage/LeavePortLayout.h"

namespace {

// For each class: the window size, the tile size, the left edges of the three columns and the tops
// of the three rows.
struct SizeClass {
    QSize window;
    QSize tile;
    std::array<int, 3> columns;
    std::array<int, 3> rows;
};

// The grid per size class; column gaps of 12 (13 before the third column of the
// largest), row gaps of 6 and 12.
constexpr int kSizeClasses = 3;
// Class 0 traced: the columns are 20, 20+130+12 = 162 and 162+130+12 = 304; the rows are 72,
// 72+28+6 = 106 and 106+28+6 = 140.
const std::array<SizeClass, kSizeClasses> kLayouts{{
    {{456, 204}, {130, 28}, {20, 162, 304}, {72, 106, 140}},
    {{514, 214}, {150, 28}, {20, 182, 344}, {86, 126, 166}},
    {{605, 280}, {180, 36}, {20, 212, 405}, {94, 142, 190}},
}};

// Sets only tile 0's size, the left edges of tiles 0 to 2 and the tops of tiles 0, 3 and 6;
// followAnchors spreads these to the rest.
void setAnchors(LeavePortGeometry& g, const SizeClass& size) {
    g.window = size.window;
    g.tiles[0].setSize(size.tile);
    for (int column = 0; column < 3; ++column) g.tiles[column].moveLeft(size.columns[column]);
    g.tiles[0].moveTop(size.rows[0]);
    g.tiles[3].moveTop(size.rows[1]);
    g.tiles[6].moveTop(size.rows[2]);
}

void followAnchors(LeavePortGeometry& g) {
    auto& t = g.tiles;
    t[3].moveLeft(t[0].left());
    t[6].moveLeft(t[0].left());
    t[4].moveLeft(t[1].left());
    t[5].moveLeft(t[2].left());
    t[1].moveTop(t[0].top());
    t[2].moveTop(t[0].top());
    t[4].moveTop(t[3].top());
    t[5].moveTop(t[3].top());
    // Copying the anchors also lines up tile 5, which is built one pixel left of tile 2.
    for (std::size_t i = 1; i < t.size(); ++i) t[i].setSize(t[0].size());
}

// Labels are locked to the left, top and right edges, buttons to the right and bottom.
void followEdges(LeavePortGeometry& g, QSize built) {
    // Class 0 traced: dw = 456 - 605 = -149 and dh = 204 - 230 = -26. The labels shrink from 565
    // to 416 wide, and OK moves from (487, 190) to (338, 164), still 20 pixels from the right
    // edge.
    const int dw = g.window.width() - built.width();
    const int dh = g.window.height() - built.height();
    for (QRect& text : g.texts) text.setWidth(text.width() + dw);
    for (QRect& button : g.buttons) button.translate(dw, dh);
}

}  // namespace

LeavePortGeometry leavePortCreationGeometry() {
    return {
        {605, 230},
        {{{20, 14, 565, 20}, {20, 46, 565, 20}}},
        {{{20, 78, 180, 36},
          {212, 78, 180, 36},
          {405, 78, 180, 36},
          {20, 126, 180, 36},
          {212, 126, 180, 36},
          {404, 126, 180, 36},
          {20, 174, 180, 36}}},
        {{{487, 190, 98, 20}, {377, 190, 98, 20}}},
    };
}

LeavePortGeometry leavePortGeometry(int64_t wndwSize) {
    LeavePortGeometry g = leavePortCreationGeometry();
    const QSize built = g.window;
    if (wndwSize >= 0 && wndwSize < kSizeClasses)
        setAnchors(g, kLayouts[static_cast<std::size_t>(wndwSize)]);
    followAnchors(g);
    followEdges(g, built);
    return g;
}
