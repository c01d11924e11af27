/*
 * Pins the look of the four-row purchase sheet: the design values each row shows before opening,
 * and the odd placement and fonts of rows 1 and 2. It also pins the geometry the open sheet takes
 * for each window size class, where classes 3 and -1 are expected to fall back to the 450-pixel
 * layout of class 0.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "BuySheetFixture.h"

namespace {

using namespace buy_test;

class KaufFensterLayout : public BuySheetTest {};

// Every row is checked against the same design values; the loop also pins object names such as
// "KaufSlider(2)" that findChild lookups in other tests rely on.
TEST_F(KaufFensterLayout, ABuiltSheetShowsItsDesignBeforeOpening) {
    KaufFenster& sheet = KaufFenster::instance();
    EXPECT_EQ(sheet.windowTitle(), "Buy");
    EXPECT_EQ(sheet.size(), QSize(450, 442));
    EXPECT_EQ(sheet.KaufButtons(0).text(), "OK");
    EXPECT_EQ(sheet.KaufButtons(1).text(), "Cancel");
    EXPECT_EQ(sheet.defaultButton(), &sheet.KaufButtons(0));
    EXPECT_EQ(sheet.cancelButton(), &sheet.KaufButtons(1));
    const char* names[] = {"Opium", "Silk", "Arms", "General Cargo"};
    for (int64_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheet.KaufGruppe(i).title(), names[i]);
        EXPECT_EQ(sheet.KaufSlider(i).minimum(), 0);
        EXPECT_EQ(sheet.KaufSlider(i).maximum(), 100);
        EXPECT_EQ(sheet.KaufSlider(i).value(), 0);
        EXPECT_EQ(sheet.KaufSlider(i).pageStep(), 20);
        EXPECT_EQ(sheet.KaufText(i).text(), "Attempt to buy #Value");
        EXPECT_EQ(sheet.LinkeSpalte(i).text(), "0");
        EXPECT_EQ(sheet.RechteSpalte(i).text(), "0000");
        EXPECT_EQ(sheet.UpDownArrows1(i).focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(sheet.KaufSlider(i).objectName(), QString("KaufSlider(%1)").arg(i));
    }
    EXPECT_EQ(sheet.CheckBox1().text(), "Place purchase direct in warehouse");
    EXPECT_FALSE(sheet.CheckBox1().isChecked());
    EXPECT_EQ(sheet.StaticText1().text(), "Quendal, do ya want to buy something?");
    EXPECT_TRUE(sheet.StaticText1().font().bold());
    EXPECT_TRUE(sheet.Timer1().isActive());
    EXPECT_EQ(sheet.Timer1().interval(), 1000);
    EXPECT_EQ(sheet.Canvas1().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(sheet.findChild<QWidget*>("UpDownArrows1(3)"), &sheet.UpDownArrows1(3));
}

// Row 1's left column sits on the sheet itself, not inside its group, while row 2's belongs to its
// group; the amount text fonts differ too, 10 pixels in row 1 against 11 in row 0.
TEST_F(KaufFensterLayout, TheSecondRowStandsApart) {
    KaufFenster& sheet = KaufFenster::instance();
    EXPECT_EQ(inWindow(sheet.LinkeSpalte(1)), QRect(50, 167, 24, 16));
    EXPECT_EQ(sheet.LinkeSpalte(1).parentWidget(), &sheet);
    EXPECT_EQ(inWindow(sheet.RechteSpalte(1)).top(), 167);
    EXPECT_EQ(inWindow(sheet.KaufText(1)).top(), 168);
    EXPECT_EQ(sheet.KaufText(1).font().pixelSize(), 10);
    EXPECT_EQ(sheet.KaufText(0).font().pixelSize(), 11);
    EXPECT_EQ(sheet.LinkeSpalte(0).font().pixelSize(), 10);
    EXPECT_EQ(inWindow(sheet.LinkeSpalte(2)), QRect(50, 245, 24, 15));
    EXPECT_EQ(sheet.LinkeSpalte(2).parentWidget(), &sheet.KaufGruppe(2));
}

// Expected geometry for one window size class; tops, heights and left edges are fixed, only these
// widths and right-hand positions move.
struct Widths {
    int64_t wndwSize;
    int width;
    int group;
    int slider;
    int centre;
    int rightLeft;
    int okLeft;
    int cancelLeft;
    int checkBox;
    int heading;
};

inline void PrintTo(const Widths& w, std::ostream* os) {
    *os << "WndwSize " << w.wndwSize;
}

class KaufFensterWidths : public BuySheetTest, public ::testing::WithParamInterface<Widths> {};

TEST_P(KaufFensterWidths, FollowTheWindowSizeClass) {
    const Widths& w = GetParam();
    setMarket({});
    app.WndwSize = w.wndwSize;
    KaufFenster& sheet = openSheet<KaufFenster>();
    EXPECT_EQ(sheet.size(), QSize(w.width, 442));
    for (int64_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Rows are 77 pixels apart from 46, so tops run 46, 123, 200 and 277; slider and arrows
        // sit 22 below each top.
        const int top = 46 + 77 * static_cast<int>(i);
        EXPECT_EQ(inWindow(sheet.KaufGruppe(i)), QRect(20, top, w.group, 65));
        EXPECT_EQ(inWindow(sheet.KaufSlider(i)), QRect(52, top + 22, w.slider, 23));
        EXPECT_EQ(inWindow(sheet.KaufText(i)).width(), w.centre);
        EXPECT_EQ(inWindow(sheet.RechteSpalte(i)).left(), w.rightLeft);
        EXPECT_EQ(inWindow(sheet.UpDownArrows1(i)), QRect(27, top + 22, 13, 23));
        EXPECT_EQ(inWindow(sheet.LinkeSpalte(i)).left(), 50);
    }
    EXPECT_EQ(inWindow(sheet.KaufButtons(0)), QRect(w.okLeft, 402, 69, 20));
    EXPECT_EQ(inWindow(sheet.KaufButtons(1)), QRect(w.cancelLeft, 402, 98, 20));
    EXPECT_EQ(inWindow(sheet.CheckBox1()), QRect(20, 358, w.checkBox, 20));
    EXPECT_EQ(inWindow(sheet.StaticText1()), QRect(20, 14, w.heading, 20));
    EXPECT_EQ(inWindow(sheet.Canvas1()), QRect(20, 390, 32, 32));
}

// Classes 0, 1 and 2 give widths 450, 580 and 630; 3 and -1 repeat the class 0 row.
INSTANTIATE_TEST_SUITE_P(Classes, KaufFensterWidths,
                         ::testing::Values(Widths{0, 450, 410, 358, 167, 379, 363, 253, 408, 412},
                                           Widths{1, 580, 540, 488, 297, 509, 493, 383, 538, 542},
                                           Widths{2, 630, 590, 538, 347, 559, 543, 433, 588, 592},
                                           Widths{3, 450, 410, 358, 167, 379, 363, 253, 408, 412},
                                           Widths{-1, 450, 410, 358, 167, 379, 363, 253, 408,
                                                  412}));

}  // namespace
