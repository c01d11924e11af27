#pragma once

#include <array>
#include <cstdint>

#include <QRect>
#include <QSize>

// Where the controls of the leave-port sheet stand, as rectangles in the sheet's
// content area.
struct LeavePortGeometry {
    QSize window;
    std::array<QRect, 2> texts;    // LeaveportText(0) question, (1) prompt
    std::array<QRect, 7> tiles;    // NeuerOrt0 to NeuerOrt6
    std::array<QRect, 2> buttons;  // QuitTradingButton(0) OK, (1) Cancel
};

// The geometry the sheet is built with.
LeavePortGeometry leavePortCreationGeometry();

// The geometry for a window-size class: the class sets the sheet's size and the tile
// grid's anchors, the other tiles follow the anchors, and the labels and buttons keep
// their distances to the edges they are locked to. A class other than 0, 1 and 2 only
// lines the tiles up on the anchors.
LeavePortGeometry leavePortGeometry(int64_t wndwSize);
