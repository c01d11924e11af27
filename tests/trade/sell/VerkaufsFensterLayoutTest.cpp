/*
 * Checks the all-goods sale sheet. It covers the sheet's built state before opening, the
 * SellAllCargo property and the event names it reports, the order in which controls are made, and
 * the Tab chain. It also checks the geometry of the four goods rows at each window-size class. Row
 * controls are reached by index 0 to 3 and carry that index in parentheses in their object names.
 * Row 0 differs from rows 1 to 3 in one font, in the order its children are made, and in several
 * widths.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "SaleSheetFixture.h"

namespace {

using namespace sell_test;

// Adds nothing to SaleSheetTest; it only names the suite.
class VerkaufsFensterLayout : public SaleSheetTest {};

// The names of a widget's child widgets, in the order they were made.
QStringList childNames(const QWidget& parent) {
    QStringList names;
    // Children that are not widgets are skipped, so only controls appear in the list.
    for (QObject* child : parent.children()) {
        if (child->isWidgetType()) names << child->objectName();
    }
    return names;
}

TEST_F(VerkaufsFensterLayout, ABuiltSheetShowsItsDesignBeforeOpening) {
    VerkaufsFenster& sheet = VerkaufsFenster::instance();
    EXPECT_EQ(sheet.windowTitle(), "Sell");
    // The design size, 630 by 538, is the size that class 2 produces. Neither radio button starts
    // checked and SellAllCargo starts at 0.
    EXPECT_EQ(sheet.size(), QSize(630, 538));
    EXPECT_EQ(sheet.SellAllCargo, 0);
    EXPECT_EQ(sheet.VerkaufButtons(0).text(), "OK");
    EXPECT_EQ(sheet.VerkaufButtons(1).text(), "Cancel");
    EXPECT_EQ(sheet.defaultButton(), &sheet.VerkaufButtons(0));
    EXPECT_EQ(sheet.cancelButton(), &sheet.VerkaufButtons(1));
    EXPECT_EQ(sheet.SellRadio(0).text(), "Sell the complete amount of cargo at once");
    EXPECT_EQ(sheet.SellRadio(1).text(), "Sell particular amount of cargo only:");
    EXPECT_FALSE(sheet.SellRadio(0).isChecked());
    EXPECT_FALSE(sheet.SellRadio(1).isChecked());
    EXPECT_EQ(sheet.CheckBox1().text(), "Sell out of warehouse");
    EXPECT_FALSE(sheet.CheckBox1().isChecked());
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    EXPECT_EQ(sheet.StaticText1().text(), "Quendal, do ya want to sell something?");
    EXPECT_TRUE(sheet.StaticText1().font().bold());
    EXPECT_EQ(sheet.StaticText1().font().pixelSize(), 12);
    EXPECT_TRUE(sheet.Timer1().isActive());
    EXPECT_EQ(sheet.Timer1().interval(), 1000);
    EXPECT_FALSE(sheet.Timer1().isSingleShot());
    const char* names[] = {"Opium", "Silk", "Arms", "General Cargo"};
    for (int64_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheet.KaufGruppe(i).title(), names[i]);
        EXPECT_EQ(sheet.KaufSlider(i).minimum(), 0);
        EXPECT_EQ(sheet.KaufSlider(i).maximum(), 100);
        EXPECT_EQ(sheet.KaufSlider(i).value(), 0);
        EXPECT_EQ(sheet.KaufSlider(i).lineStep(), 1);
        EXPECT_EQ(sheet.KaufSlider(i).pageStep(), 20);
        EXPECT_EQ(sheet.KaufText(i).text(), "Attempt to sell #Value");
        EXPECT_EQ(sheet.LinkeSpalte(i).text(), "0");
        EXPECT_EQ(sheet.RechteSpalte(i).text(), "0000");
        EXPECT_EQ(sheet.KaufText(i).font().pixelSize(), 11);
        EXPECT_EQ(sheet.RechteSpalte(i).font().pixelSize(), 11);
        // Only the first row's "0" is in the larger font.
        EXPECT_EQ(sheet.LinkeSpalte(i).font().pixelSize(), i == 0 ? 12 : 11);
        EXPECT_EQ(sheet.KaufText(i).alignment(), Qt::AlignCenter);
        EXPECT_EQ(sheet.UpDownArrows1(i).focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(sheet.KaufSlider(i).parentWidget(), &sheet.KaufGruppe(i));
        EXPECT_EQ(sheet.RechteSpalte(i).parentWidget(), &sheet.KaufGruppe(i));
        EXPECT_EQ(sheet.KaufSlider(i).objectName(), QString("KaufSlider(%1)").arg(i));
    }
    // Because each object name carries its index, findChild reaches row 2's arrows by name.
    EXPECT_EQ(sheet.findChild<QWidget*>("UpDownArrows1(2)"), &sheet.UpDownArrows1(2));
}

// setProperty returns true only for a declared Qt property, so the ASSERT proves SellAllCargo is
// published and the field and the property read the same value. Open and ScaleFactorChanged are
// reported as handled events, but Close is not.
TEST_F(VerkaufsFensterLayout, PublishesItsModeAndEventsByName) {
    VerkaufsFenster& sheet = VerkaufsFenster::instance();
    ASSERT_TRUE(sheet.setProperty("SellAllCargo", qint64{1}));
    EXPECT_EQ(sheet.SellAllCargo, 1);
    EXPECT_EQ(sheet.property("SellAllCargo").toLongLong(), 1);
    EXPECT_TRUE(sheet.IsEventImplemented("Open"));
    EXPECT_TRUE(sheet.IsEventImplemented("ScaleFactorChanged"));
    EXPECT_FALSE(sheet.IsEventImplemented("Close"));
}

TEST_F(VerkaufsFensterLayout, ControlsAreMadeInTheirOrder) {
    VerkaufsFenster& sheet = VerkaufsFenster::instance();
    EXPECT_EQ(childNames(sheet),
              QStringList({"VerkaufButtons(0)", "VerkaufButtons(1)", "KaufGruppe(0)",
                           "KaufGruppe(1)", "KaufGruppe(2)", "KaufGruppe(3)", "CheckBox1",
                           "SellRadio(0)", "SellRadio(1)", "StaticText1"}));
    // Row 0 makes its children in a different order from rows 1 to 3.
    EXPECT_EQ(childNames(sheet.KaufGruppe(0)),
              QStringList({"RechteSpalte(0)", "KaufText(0)", "LinkeSpalte(0)", "UpDownArrows1(0)",
                           "KaufSlider(0)"}));
    for (int64_t i = 1; i < 4; ++i) {
        EXPECT_EQ(
            childNames(sheet.KaufGruppe(i)),
            QStringList({"KaufSlider", "KaufText", "LinkeSpalte", "RechteSpalte", "UpDownArrows1"})
                .replaceInStrings(QRegularExpression("$"), QString("(%1)").arg(i)));
    }
}

TEST_F(VerkaufsFensterLayout, TheFocusRunsFromTheButtonsThroughTheRows) {
    VerkaufsFenster& sheet = VerkaufsFenster::instance();
    QList<QWidget*> expected{&sheet.VerkaufButtons(0), &sheet.VerkaufButtons(1)};
    // A slider takes the focus through its focus proxy, so the chain is expected to hold the
    // proxy, not the slider.
    for (int64_t i = 0; i < 4; ++i) expected << sheet.KaufSlider(i).focusProxy();
    expected << &sheet.CheckBox1() << &sheet.SellRadio(0) << &sheet.SellRadio(1);
    // The chain as Tab walks it: widgets that take the focus themselves.
    QList<QWidget*> chain;
    QWidget* at = expected.front();
    do {
        // A widget with a focus proxy passes the focus on, so only widgets that take Tab focus
        // themselves are counted.
        if ((at->focusPolicy() & Qt::TabFocus) && !at->focusProxy()) chain << at;
        at = at->nextInFocusChain();
    } while (at != expected.front());
    EXPECT_EQ(chain, expected);
}

// The sheet at each window-size class, against its table of widths and lefts.
struct Widths {
    int64_t wndwSize;
    int width;
    int line;    // heading and radio buttons
    int group0;  // the first row is narrower
    int group;   // rows 1 to 3
    int slider0;
    int slider;
    int centre0;
    int centre;
    int right0Left;
    int right1Left;
    int right23Left;
    int checkBox;
    int cancelLeft;
    int okLeft;
};

void PrintTo(const Widths& w, std::ostream* os) {
    *os << "WndwSize " << w.wndwSize;
}

class VerkaufsFensterWidths : public VerkaufsFensterLayout,
                              public ::testing::WithParamInterface<Widths> {};

TEST_P(VerkaufsFensterWidths, FollowTheWindowSizeClass) {
    const Widths& w = GetParam();
    // An empty stock at the default port 1 is enough, because only geometry is checked.
    setStock({});
    app.WndwSize = w.wndwSize;
    VerkaufsFenster& sheet = openSheet<VerkaufsFenster>();
    EXPECT_EQ(sheet.size(), QSize(w.width, 538));
    EXPECT_EQ(inWindow(sheet.StaticText1()), QRect(20, 20, w.line, 20));
    EXPECT_EQ(inWindow(sheet.SellRadio(0)), QRect(20, 52, w.line, 20));
    EXPECT_EQ(inWindow(sheet.SellRadio(1)), QRect(20, 84, w.line, 20));
    const int rightLefts[4] = {w.right0Left, w.right1Left, w.right23Left, w.right23Left};
    // The right labels keep these widths in every class; only their left edges move.
    const int rightWidths[4] = {52, 51, 56, 55};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Rows sit 94 pixels apart from 116. Row 3 starts at 398, and its 82-pixel group ends at
        // 480, above the check box at 498.
        const int top = 116 + 94 * i;
        EXPECT_EQ(inWindow(sheet.KaufGruppe(i)), QRect(20, top, i == 0 ? w.group0 : w.group, 82));
        EXPECT_EQ(inWindow(sheet.KaufSlider(i)),
                  QRect(53, top + 33, i == 0 ? w.slider0 : w.slider, 23));
        EXPECT_EQ(inWindow(sheet.UpDownArrows1(i)), QRect(28, top + 33, 13, 23));
        EXPECT_EQ(inWindow(sheet.LinkeSpalte(i)), QRect(53, top + 56, 24, 20));
        EXPECT_EQ(inWindow(sheet.KaufText(i)),
                  QRect(147, top + 56, i == 0 ? w.centre0 : w.centre, 20));
        EXPECT_EQ(inWindow(sheet.RechteSpalte(i)),
                  QRect(rightLefts[i], top + 56, rightWidths[i], 20));
    }
    EXPECT_EQ(inWindow(sheet.CheckBox1()), QRect(20, 498, w.checkBox, 20));
    EXPECT_EQ(inWindow(sheet.VerkaufButtons(1)), QRect(w.cancelLeft, 498, 98, 20));
    EXPECT_EQ(inWindow(sheet.VerkaufButtons(0)), QRect(w.okLeft, 498, 69, 20));
}

// Class 2 is the 630 design. Class 1 takes 50 from every listed width and left edge, and class 0
// takes 180, for example OK moves from 544 to 494 and 364. An unknown class such as 5 keeps the
// design.
INSTANTIATE_TEST_SUITE_P(
    Classes, VerkaufsFensterWidths,
    ::testing::Values(
        Widths{0, 450, 411, 413, 417, 352, 358, 164, 170, 368, 374, 370, 222, 254, 364},
        Widths{1, 580, 541, 543, 547, 482, 488, 294, 300, 498, 504, 500, 352, 384, 494},
        Widths{2, 630, 591, 593, 597, 532, 538, 344, 350, 548, 554, 550, 402, 434, 544},
        // an unknown class keeps the design width
        Widths{5, 630, 591, 593, 597, 532, 538, 344, 350, 548, 554, 550, 402, 434, 544}),
    [](const auto& test) { return "Class" + std::to_string(test.param.wndwSize); });

}  // namespace
