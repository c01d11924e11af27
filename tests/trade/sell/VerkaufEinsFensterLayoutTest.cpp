/*
 * Checks the one-good sale sheet's built state before it is shown: captions, fonts, the slider
 * range, the timer, focus policies and object names. It also checks the order in which its
 * controls are made and each control's rectangle in window coordinates at every window-size class.
 * instance() gives the sheet without opening it, and those values are its design. The width tests
 * set a stock and WndwSize and then open the sheet with openSheet, and they check sizes only after
 * that.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "SaleSheetFixture.h"

namespace {

using namespace sell_test;

// Adds nothing to SaleSheetTest; it only groups these tests under one suite name.
class VerkaufEinsFensterLayout : public SaleSheetTest {};

// Before opening, the slider has its design range of 0 to 100 with page step 20. The labels still
// hold the placeholders "#Value" and "0000", which only an open sheet replaces with the good's
// numbers.
TEST_F(VerkaufEinsFensterLayout, ABuiltSheetShowsItsDesignBeforeOpening) {
    VerkaufEinsFenster& sheet = VerkaufEinsFenster::instance();
    EXPECT_EQ(sheet.windowTitle(), "Sell");
    EXPECT_EQ(sheet.size(), QSize(450, 239));
    EXPECT_EQ(sheet.VerkaufButtons(0).text(), "OK");
    EXPECT_EQ(sheet.VerkaufButtons(1).text(), "Cancel");
    EXPECT_EQ(sheet.defaultButton(), &sheet.VerkaufButtons(0));
    EXPECT_EQ(sheet.cancelButton(), &sheet.VerkaufButtons(1));
    EXPECT_EQ(sheet.KaufGruppe().title(), "Opium");
    EXPECT_EQ(sheet.KaufSlider().minimum(), 0);
    EXPECT_EQ(sheet.KaufSlider().maximum(), 100);
    EXPECT_EQ(sheet.KaufSlider().value(), 0);
    EXPECT_EQ(sheet.KaufSlider().pageStep(), 20);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to sell #Value");
    EXPECT_EQ(sheet.LinkeSpalte().text(), "0");
    EXPECT_EQ(sheet.RechteSpalte().text(), "0000");
    for (const QLabel* label : {&sheet.KaufText(), &sheet.LinkeSpalte(), &sheet.RechteSpalte()}) {
        EXPECT_EQ(label->font().pixelSize(), 10);
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(label->parentWidget(), &sheet.KaufGruppe());
    }
    EXPECT_EQ(sheet.CheckBox1().text(), "Sell out of warehouse");
    EXPECT_FALSE(sheet.CheckBox1().isChecked());
    EXPECT_EQ(sheet.StaticText1().text(), "Quendal, do ya want to sell something?");
    EXPECT_TRUE(sheet.StaticText1().font().bold());
    EXPECT_TRUE(sheet.Timer1().isActive());
    EXPECT_EQ(sheet.Timer1().interval(), 1000);
    EXPECT_EQ(sheet.UpDownArrows1().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(sheet.Canvas1().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(sheet.VerkaufButtons(1).objectName(), "VerkaufButtons(1)");
    EXPECT_EQ(sheet.KaufSlider().objectName(), "KaufSlider");
}

// Qt keeps children in the order they were added, so listing the widget children of the sheet and
// then of the group box gives the order of making. Object names carry a control-array index where
// the control has one.
TEST_F(VerkaufEinsFensterLayout, ControlsAreMadeInTheirOrder) {
    VerkaufEinsFenster& sheet = VerkaufEinsFenster::instance();
    QStringList made;
    for (const QWidget* parent :
         {static_cast<QWidget*>(&sheet), static_cast<QWidget*>(&sheet.KaufGruppe())}) {
        for (QObject* child : parent->children())
            if (child->isWidgetType()) made << child->objectName();
    }
    EXPECT_EQ(made, QStringList({"VerkaufButtons(0)", "VerkaufButtons(1)", "KaufGruppe",
                                 "CheckBox1", "StaticText1", "Canvas1", "KaufSlider", "KaufText",
                                 "LinkeSpalte", "RechteSpalte", "UpDownArrows1"}));
}

// Every field is in pixels, except the size class and the sheet width's class-dependent value. The
// fields are the widths and left edges that change with the class; the other rectangles are fixed.
struct Widths {
    int64_t wndwSize;
    int width;
    int okLeft;
    int cancelLeft;
    int group;
    int slider;
    int centre;
    int rightLeft;
    int checkBox;
    int heading;
};

void PrintTo(const Widths& w, std::ostream* os) {
    *os << "WndwSize " << w.wndwSize;
}

class VerkaufEinsFensterWidths : public VerkaufEinsFensterLayout,
                                 public ::testing::WithParamInterface<Widths> {};

TEST_P(VerkaufEinsFensterWidths, FollowTheWindowSizeClass) {
    const Widths& w = GetParam();
    setStock({.aboard = {1, 0, 0, 0}});
    app.WndwSize = w.wndwSize;
    VerkaufEinsFenster& sheet = openSheet<VerkaufEinsFenster>();
    // The height stays 239 in every class. Equal minimum and maximum sizes mean the sheet cannot
    // be resized.
    EXPECT_EQ(sheet.size(), QSize(w.width, 239));
    EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
    EXPECT_EQ(inWindow(sheet.VerkaufButtons(0)), QRect(w.okLeft, 199, 69, 20));
    EXPECT_EQ(inWindow(sheet.VerkaufButtons(1)), QRect(w.cancelLeft, 199, 98, 20));
    EXPECT_EQ(inWindow(sheet.KaufGruppe()), QRect(20, 52, w.group, 89));
    EXPECT_EQ(inWindow(sheet.KaufSlider()), QRect(55, 85, w.slider, 25));
    EXPECT_EQ(inWindow(sheet.KaufText()), QRect(149, 108, w.centre, 15));
    EXPECT_EQ(inWindow(sheet.LinkeSpalte()), QRect(52, 108, 24, 15));
    EXPECT_EQ(inWindow(sheet.RechteSpalte()), QRect(w.rightLeft, 108, 31, 15));
    EXPECT_EQ(inWindow(sheet.UpDownArrows1()), QRect(30, 85, 13, 23));
    EXPECT_EQ(inWindow(sheet.CheckBox1()), QRect(20, 153, w.checkBox, 20));
    EXPECT_EQ(inWindow(sheet.StaticText1()), QRect(20, 20, w.heading, 20));
    EXPECT_EQ(inWindow(sheet.Canvas1()), QRect(20, 187, 32, 32));
}

// Each class moves every stretching width and right-hand left edge by the same amount as the
// window. Class 1 adds 130 (450 to 580), and class 2 adds 180 (for example OK moves from 363 to
// 543). The left column, the arrows and the canvas keep their places.
INSTANTIATE_TEST_SUITE_P(Classes, VerkaufEinsFensterWidths,
                         ::testing::Values(Widths{0, 450, 363, 253, 419, 358, 170, 382, 410, 412},
                                           Widths{1, 580, 493, 383, 549, 488, 300, 512, 540, 542},
                                           Widths{2, 630, 543, 433, 599, 538, 350, 562, 590, 592},
                                           // an unknown class keeps the design width
                                           Widths{9, 450, 363, 253, 419, 358, 170, 382, 410, 412}),
                         [](const auto& test) {
                             // Gives suite names such as Class0 and Class9.
                             return "Class" + std::to_string(test.param.wndwSize);
                         });

}  // namespace
