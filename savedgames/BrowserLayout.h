#pragma once

#include <array>
#include <cstdint>

#include <QRect>
#include <QSize>

// Where the controls of the saved-games browser stand, in the sheet's content area.
namespace savedgames {

struct BrowserGeometry {
    QSize window;
    std::array<QRect, 2> buttons;  // SaveGameBtn(0) Save/Load, (1) Cancel
    std::array<QRect, 2> labels;   // Label1(0) heading, (1) instructions
    std::array<QRect, 6> tiles;    // Canvas0 to Canvas5
    std::array<QRect, 6> fields;   // SgField(0) to SgField(5)
    QRect folders;                 // SegmentedButton1
    int fieldFontSize = 12;
};

// The form as it is built: the design size 526 x 398.
BrowserGeometry designGeometry();

// The geometry for a window-size class, with the tiles sized from the slot picture of
// that class (10 points more each way than the picture). The buttons keep their
// distance to the right and bottom edges, the labels stretch with the width, the folder
// choice keeps its distance to the bottom. A class other than 1 and 2 takes the
// 640-pixel values, but only class 0 puts the upper tiles at 20, over the labels.
BrowserGeometry browserGeometry(int64_t wndwSize, QSize slotPicture);

// The slot picture a class sizes its tiles from, and the pictures a tile paints.
const char* slotPictureName(int64_t wndwSize);

}  // namespace savedgames
