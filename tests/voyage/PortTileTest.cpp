/*
 * Grabs the painted pixels of leave-port tiles to check how they are drawn. The checks cover an
 * outer ink frame, a band coloured by selection and appearance, an inner ink frame, the grey face,
 * the name in ink, and the name's baseline for each size class. A fixed highlight is set in the
 * sheet's palette so a selected band can be compared exactly. Dark appearance is forced through a
 * query that the fixture's destructor resets.
 */
#include <cstdlib>

#include <QImage>
#include <QPalette>

#include "VoyageTestSupport.h"
#include "voyage/LeavePort.h"
#include "voyage/PortTile.h"

namespace {

using voyage_test::VoyageWindowTest;

// The highlight differs from every ink, face and band colour, so a match can only come from a
// selected band.
const QColor kHighlight(0x12, 0x80, 0xE0);

struct TileCase {
    bool dark;
    bool selected;
    int64_t wndwSize;
};

void PrintTo(const TileCase& c, std::ostream* os) {
    *os << (c.dark ? "dark" : "light") << (c.selected ? " selected" : " other") << " size "
        << c.wndwSize;
}

class TilePixels : public VoyageWindowTest, public ::testing::WithParamInterface<TileCase> {
  protected:
    // Clears the forced appearance so later tests get the default again.
    ~TilePixels() override { platform::setDarkAppearanceQuery({}); }

    // Tile 2 painted as the sheet shows it, with tile 2 or tile 0 selected.
    QImage paintedTile() {
        portState();
        const bool dark = GetParam().dark;
        platform::setDarkAppearanceQuery([dark] { return dark; });
        app.WndwSize = GetParam().wndwSize;
        LeavePort& sheet = LeavePort::instance();
        QPalette palette = sheet.palette();
        palette.setColor(QPalette::Highlight, kHighlight);
        sheet.setPalette(palette);
        // Tile 2 is always the one grabbed, so in the unselected cases tile 0 holds the selection
        // instead.
        sheet.NeuerOrt_MouseDown(GetParam().selected ? 2 : 0);
        return sheet.NeuerOrt(2).grab().toImage();
    }
};

TEST_P(TilePixels, FramesBandAndFaceSitOnTheirPixels) {
    const QImage image = paintedTile();
    const bool dark = GetParam().dark;
    const QColor ink = dark ? QColor(Qt::white) : QColor(Qt::black);
    const QColor face = dark ? QColor(0x66, 0x66, 0x66) : QColor(0xCC, 0xCC, 0xCC);
    // Selected tiles band in the highlight; others band in dark grey or, when light, in the face
    // colour itself.
    const QColor band = GetParam().selected ? kHighlight
                        : dark              ? QColor(0x33, 0x33, 0x30)
                                            : QColor(0xCC, 0xCC, 0xCC);
    const int w = image.width();
    const int h = image.height();
    const int midY = h / 2;
    // Seven pixels in from the right edge lies past the name, so the top and bottom probes there
    // meet frame and band, not letters.
    const int pastName = w - 7;

    struct Probe {
        int x, y;
        QColor colour;
        const char* what;
    };
    // From each edge, pixel 0 is the outer frame, pixels 1 to 3 the band, pixel 4 the inner frame
    // and pixel 5 onward the face; on a 130 wide tile the right inner frame is at x 125.
    const Probe probes[] = {
        {0, midY, ink, "outer frame, left"},
        {w - 1, midY, ink, "outer frame, right"},
        {2, midY, band, "band, left"},
        {w - 3, midY, band, "band, right"},
        {4, midY, ink, "inner frame, left"},
        {w - 5, midY, ink, "inner frame, right"},
        {pastName, 0, ink, "outer frame, top"},
        {pastName, h - 1, ink, "outer frame, bottom"},
        {pastName, 2, band, "band, top"},
        {pastName, h - 3, band, "band, bottom"},
        {pastName, 4, ink, "inner frame, top"},
        {pastName, h - 5, ink, "inner frame, bottom"},
        {1, 1, band, "band, corner"},
        {3, midY, band, "band, inner edge"},
        {pastName, midY, face, "face past the name"},
        {5, midY, face, "face inside the frame"},
    };
    // Comparing name() strings (#rrggbb) ignores alpha, so only the RGB values have to match.
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixelColor(p.x, p.y).name(), p.colour.name())
            << p.what << " at " << p.x << "," << p.y;
}

TEST_P(TilePixels, TheNameIsWrittenInTheInkColour) {
    const QImage image = paintedTile();
    // Letters are smoothed: count the pixels nearer the ink than the face.
    const int ink = GetParam().dark ? 0xFF : 0x00;
    const int face = GetParam().dark ? 0x66 : 0xCC;
    int inkPixels = 0;
    // Scans x 20 to 59 between the inner frames, where the name starts; more than 20 ink-side
    // pixels count as written.
    for (int y = 5; y < image.height() - 5; ++y)
        for (int x = 20; x < 60; ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (std::abs(grey - ink) < std::abs(grey - face)) ++inkPixels;
        }
    EXPECT_GT(inkPixels, 20);
}

// Eight of the twelve appearance, selection and size combinations, with each size class met at
// least twice.
INSTANTIATE_TEST_SUITE_P(Looks, TilePixels,
                         ::testing::Values(TileCase{false, false, 0}, TileCase{false, true, 0},
                                           TileCase{true, false, 0}, TileCase{true, true, 0},
                                           TileCase{false, true, 1}, TileCase{true, false, 1},
                                           TileCase{false, false, 2}, TileCase{true, true, 2}));

// The lowest row of the name of Batavia, which has no descenders: its baseline.
int lowestInkRow(const QImage& image) {
    // Rows and columns stop five short of the edges to keep out the frames. Grey below 0x60 counts
    // as ink, which holds for the default light appearance. The result is -1 when no such pixel is
    // found.
    for (int y = image.height() - 6; y > 4; --y)
        for (int x = 20; x < image.width() - 6; ++x)
            if (qGray(image.pixel(x, y)) < 0x60) return y;
    return -1;
}

struct BaselineCase {
    int64_t wndwSize;
    int offset;
};

void PrintTo(const BaselineCase& c, std::ostream* os) {
    *os << "size " << c.wndwSize;
}

class NameBaseline : public VoyageWindowTest, public ::testing::WithParamInterface<BaselineCase> {};

TEST_P(NameBaseline, SitsTheOffsetAboveTheBottomEdge) {
    portState();
    app.WndwSize = GetParam().wndwSize;
    LeavePort& sheet = LeavePort::instance();
    const QImage image = sheet.NeuerOrt(5).grab().toImage();
    // For a 28 high tile with offset 10, the baseline is row 18 and the lowest ink row must fall
    // between 16 and 18.
    const int baseline = image.height() - GetParam().offset;
    const int lowest = lowestInkRow(image);
    EXPECT_GE(lowest, baseline - 2);
    EXPECT_LE(lowest, baseline);
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, NameBaseline,
                         ::testing::Values(BaselineCase{0, 10}, BaselineCase{1, 10},
                                           BaselineCase{2, 12}));

TEST_F(VoyageWindowTest, OnlyTheLastPressedTileCarriesTheHighlight) {
    portState();
    LeavePort& sheet = LeavePort::instance();
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Highlight, kHighlight);
    sheet.setPalette(palette);
    sheet.NeuerOrt_MouseDown(3);
    sheet.NeuerOrt_MouseDown(5);
    for (int n = 0; n < 7; ++n) {
        const QImage image = sheet.NeuerOrt(n).grab().toImage();
        // At pixel (2, mid) in the band, only tile 5, pressed last, may show the highlight.
        EXPECT_EQ(image.pixelColor(2, image.height() / 2) == kHighlight, n == 5) << "tile " << n;
    }
}

}  // namespace
