/*
 * Builds the saved-games browser's control rectangles for one window-size class. designGeometry
 * gives the form at its design size, and browserGeometry starts from that copy. It sets the
 * class's window size and shifts the edge-locked controls by the difference from the design size.
 * It then rebuilds the six tiles and name fields from the slot picture's size.
 */
#include "savedgames/BrowserLayout.h"

namespace savedgames {

namespace {

constexpr QSize kDesign{526, 398};

// One window-size class: its window size, the left edges of the three tile columns, the name
// fields' font size and height, and the slot picture name.
struct SizeClass {
    QSize window;
    std::array<int, 3> columns;
    int fieldFontSize;
    int fieldHeight;
    const char* picture;
};

const SizeClass kSmall{{526, 312}, {20, 186, 352}, 12, 22, "SavedGmsBg144Bright"};
const SizeClass kMedium{{799, 480}, {20, 277, 534}, 18, 28, "SavedGmsBg234Bright"};
const SizeClass kLarge{{1096, 603}, {20, 376, 732}, 24, 40, "SavedGmsBg325Bright"};

// Class 0, any negative value and any value above 2 all get kSmall.
const SizeClass& sizeClass(int64_t wndwSize) {
    switch (wndwSize) {
        case 2:
            return kLarge;
        case 1:
            return kMedium;
        default:
            return kSmall;
    }
}

// Buttons locked right and bottom, labels left and right, the folder choice left and
// bottom: they keep their distances to those edges of the design size.
void followEdges(BrowserGeometry& g) {
    // Example for class 1: dw = 799 - 526 = 273 and dh = 480 - 398 = 82, so Save/Load moves from
    // (412, 358) to (685, 440). Class 0 is shorter than the design, so dh = 312 - 398 = -86 moves
    // the buttons up.
    const int dw = g.window.width() - kDesign.width();
    const int dh = g.window.height() - kDesign.height();
    for (QRect& button : g.buttons) button.translate(dw, dh);
    for (QRect& label : g.labels) label.setWidth(label.width() + dw);
    g.folders.translate(0, dh);
}

}  // namespace

BrowserGeometry designGeometry() {
    BrowserGeometry g;
    g.window = kDesign;
    g.buttons = {QRect(412, 358, 94, 20), QRect(320, 358, 80, 20)};
    g.labels = {QRect(20, 20, 486, 20), QRect(20, 52, 488, 20)};
    const std::array<int, 3> columns{20, 186, 352};
    for (std::size_t k = 0; k < 6; ++k) {
        const int left = columns[k % 3];
        const bool upper = k < 3;
        g.tiles[k] = QRect(left, upper ? 84 : 202, 154, 84);
        g.fields[k] = QRect(left, upper ? 168 : 287, 154, 22);
    }
    g.folders = QRect(20, 354, 186, 24);
    return g;
}

BrowserGeometry browserGeometry(int64_t wndwSize, QSize slotPicture) {
    const SizeClass& size = sizeClass(wndwSize);
    BrowserGeometry g = designGeometry();
    g.window = size.window;
    followEdges(g);
    const QSize tile = slotPicture + QSize(10, 10);
    const int top = wndwSize == 0 ? 20 : 84;
    // Each field starts on the tile's last row and overlaps it by one pixel.
    const int fieldTop = top + tile.height() - 1;
    // The lower row begins 20 pixels below the upper fields.
    const int lowerTop = fieldTop + size.fieldHeight + 20;
    for (std::size_t k = 0; k < 6; ++k) {
        const int left = size.columns[k % 3];
        const bool upper = k < 3;
        g.tiles[k] = QRect(QPoint(left, upper ? top : lowerTop), tile);
        g.fields[k] = QRect(left, upper ? fieldTop : lowerTop + tile.height() - 1, tile.width(),
                            size.fieldHeight);
    }
    g.fieldFontSize = size.fieldFontSize;
    return g;
}

const char* slotPictureName(int64_t wndwSize) {
    return sizeClass(wndwSize).picture;
}

}  // namespace savedgames
