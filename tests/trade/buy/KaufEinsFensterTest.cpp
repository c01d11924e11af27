/*
 * Drives the one-good purchase sheet through the shared buy fixture. Each test sets a market with
 * setMarket, picks the good through app.ToDealWith and opens the sheet. It then checks the
 * slider's maximum, which controls are enabled, the warehouse box, and what OK or Cancel leave in
 * app.Handel and app.Gesamtkosten. The limit is cash over price and the free room of the target:
 * the ship's hold, or in port 0 possibly the warehouse. The parameterised suites pin the layout
 * for each window size class and the limit for edge amounts up to INT64_MAX.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "BuySheetFixture.h"

namespace {

using namespace buy_test;

class KaufEinsFensterTest : public BuySheetTest {
  protected:
    // The good is set after the market and before opening, because the opened sheet titles its
    // group and clears the hand-over for that good.
    KaufEinsFenster& open(int64_t good, const Market& market) {
        setMarket(market);
        app.ToDealWith = good;
        return openSheet<KaufEinsFenster>();
    }
    // True only when all five amount controls are enabled; used to show that a first slider move
    // turns back on the arrows that the opening maxima disabled.
    static bool amountControlsEnabled(const KaufEinsFenster& sheet) {
        return sheet.KaufSlider().isEnabled() && sheet.UpDownArrows1().isEnabled() &&
               sheet.KaufText().isEnabled() && sheet.LinkeSpalte().isEnabled() &&
               sheet.RechteSpalte().isEnabled();
    }
};

// instance() builds the sheet without opening it, so these are design values: the placeholder
// text, "0000" in the right column, a fixed maximum of 100 with page step 20, and a timer already
// running.
TEST_F(KaufEinsFensterTest, ABuiltSheetShowsItsDesignBeforeOpening) {
    KaufEinsFenster& sheet = KaufEinsFenster::instance();
    EXPECT_EQ(sheet.windowTitle(), "Buy");
    EXPECT_EQ(sheet.size(), QSize(630, 242));
    EXPECT_EQ(sheet.KaufGruppe().title(), "Opium");
    EXPECT_EQ(sheet.KaufSlider().maximum(), 100);
    EXPECT_EQ(sheet.KaufSlider().pageStep(), 20);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to buy #Value");
    EXPECT_EQ(sheet.LinkeSpalte().text(), "0");
    EXPECT_EQ(sheet.RechteSpalte().text(), "0000");
    EXPECT_EQ(sheet.Restfrei(0), 0);
    EXPECT_EQ(sheet.Restfrei(1), 0);
    EXPECT_EQ(sheet.MaxValue, 0);
    EXPECT_TRUE(sheet.Timer1().isActive());
    EXPECT_EQ(sheet.KaufButtons(1).objectName(), "KaufButtons(1)");
    EXPECT_EQ(sheet.KaufSlider().objectName(), "KaufSlider");
}

// One row of expected geometry per window size class; every width and right-hand position grows by
// 130 from class 0 to 1 and by 50 from 1 to 2, while tops and heights stay fixed.
struct Widths {
    int64_t wndwSize;
    int width;
    int okLeft;
    int cancelLeft;
    int checkBox;
    int group;
    int slider;
    int centre;
    int rightLeft;
    int heading;
};

inline void PrintTo(const Widths& w, std::ostream* os) {
    *os << "WndwSize " << w.wndwSize;
}

class KaufEinsFensterWidths : public BuySheetTest, public ::testing::WithParamInterface<Widths> {};

TEST_P(KaufEinsFensterWidths, FollowTheWindowSizeClass) {
    const Widths& w = GetParam();
    setMarket({});
    app.WndwSize = w.wndwSize;
    KaufEinsFenster& sheet = openSheet<KaufEinsFenster>();
    EXPECT_EQ(sheet.size(), QSize(w.width, 242));
    EXPECT_EQ(inWindow(sheet.KaufButtons(0)), QRect(w.okLeft, 202, 69, 20));
    EXPECT_EQ(inWindow(sheet.KaufButtons(1)), QRect(w.cancelLeft, 202, 98, 20));
    EXPECT_EQ(inWindow(sheet.CheckBox1()), QRect(20, 153, w.checkBox, 20));
    EXPECT_EQ(inWindow(sheet.KaufGruppe()), QRect(20, 52, w.group, 89));
    EXPECT_EQ(inWindow(sheet.KaufSlider()), QRect(53, 85, w.slider, 23));
    EXPECT_EQ(inWindow(sheet.KaufText()), QRect(142, 108, w.centre, 20));
    EXPECT_EQ(inWindow(sheet.LinkeSpalte()), QRect(50, 108, 24, 20));
    EXPECT_EQ(inWindow(sheet.RechteSpalte()), QRect(w.rightLeft, 108, 51, 20));
    EXPECT_EQ(inWindow(sheet.UpDownArrows1()), QRect(28, 85, 13, 23));
    EXPECT_EQ(inWindow(sheet.StaticText1()), QRect(20, 20, w.heading, 20));
    EXPECT_EQ(inWindow(sheet.Canvas1()), QRect(20, 190, 32, 32));
}

// Class 7 is expected to lay out like class 2, the widest.
INSTANTIATE_TEST_SUITE_P(Classes, KaufEinsFensterWidths,
                         ::testing::Values(Widths{0, 450, 363, 253, 411, 418, 358, 170, 376, 412},
                                           Widths{1, 580, 493, 383, 541, 548, 488, 300, 506, 542},
                                           Widths{2, 630, 543, 433, 591, 598, 538, 350, 556, 592},
                                           Widths{7, 630, 543, 433, 591, 598, 538, 350, 556, 592}));

// Good 3 titles the group "General Cargo"; the stale Handel(3) and Gesamtkosten(1) are both zeroed
// by opening, and port 1 leaves the warehouse box disabled and PlaceToWarehouse unset.
TEST_F(KaufEinsFensterTest, OpeningNamesTheGoodAndClearsTheHandOver) {
    app.Handel(3) = 5;
    app.Gesamtkosten(1) = 50;
    KaufEinsFenster& sheet = open(3, {});
    EXPECT_EQ(sheet.KaufGruppe().title(), "General Cargo");
    EXPECT_EQ(app.Handel(3), 0);
    EXPECT_EQ(app.Gesamtkosten(1), 0);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to buy 0");
    EXPECT_FALSE(sheet.CheckBox1().isEnabled());
    EXPECT_FALSE(app.PlaceToWarehouse);
}

// Cash, price and ship's hold for one case, with the slider maximum they should give; nothing is
// aboard.
struct Limit {
    int64_t cash;
    int64_t price;
    int64_t hold;
    int64_t maximum;
};

inline void PrintTo(const Limit& l, std::ostream* os) {
    *os << l.cash << " at " << l.price << ", hold " << l.hold;
}

class KaufEinsFensterLimit : public KaufEinsFensterTest,
                             public ::testing::WithParamInterface<Limit> {};

// Only cash, price and hold vary; port 1 keeps the warehouse out of the limit.
TEST_P(KaufEinsFensterLimit, IsWhatTheCashBuysWithinTheFreeHold) {
    const Limit& l = GetParam();
    KaufEinsFenster& sheet = open(1, {.cash = l.cash, .price = l.price, .hold = l.hold});
    EXPECT_EQ(sheet.KaufSlider().maximum(), l.maximum);
    EXPECT_EQ(sheet.RechteSpalte().text(), QString::number(l.maximum));
    EXPECT_EQ(sheet.MaxValue, l.maximum);
}

// The expected maximum is the smaller of cash divided by price, rounded down, and the free hold:
// 999 at 100 gives 9 under a hold of 50, a hold of 5 caps it at 5, and a price of 0 is expected to
// give 0.
INSTANTIATE_TEST_SUITE_P(Cases, KaufEinsFensterLimit,
                         ::testing::Values(Limit{100, 100, 50, 1}, Limit{999, 100, 50, 9},
                                           Limit{999, 100, 5, 5}, Limit{1000, 0, 50, 0},
                                           // beyond 32 bits, exactly
                                           Limit{INT64_MAX, 1, (int64_t{1} << 40) + 1,
                                                 (int64_t{1} << 40) + 1},
                                           Limit{INT64_MAX, 3, INT64_MAX, INT64_MAX / 3}));

// Away from port 0 a hold carrying 100 of 100 leaves no room: slider and arrows are disabled at
// maximum 0, the texts stay enabled, and OK still confirms with a zero hand-over.
TEST_F(KaufEinsFensterTest, AFullHoldAwayFromHongKongOffersNothing) {
    KaufEinsFenster& sheet = open(0, {.aboard = 100});
    EXPECT_EQ(sheet.KaufSlider().maximum(), 0);
    EXPECT_FALSE(sheet.KaufSlider().isEnabled());
    EXPECT_FALSE(sheet.UpDownArrows1().isEnabled());
    EXPECT_TRUE(sheet.KaufText().isEnabled());
    EXPECT_TRUE(sheet.RechteSpalte().isEnabled());
    EXPECT_EQ(sheet.RechteSpalte().text(), "0");
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to buy 0");
    EXPECT_FALSE(sheet.CheckBox1().isEnabled());
    sheet.KaufButtons(0).click();
    EXPECT_TRUE(app.au);
    EXPECT_EQ(app.Handel(0), 0);
}

// With 140 aboard a hold of 100 the free room is negative; the slider is expected to show maximum
// and value 0, not a negative bound.
TEST_F(KaufEinsFensterTest, AnOverloadedShipAwayFromHongKongOffersNothing) {
    KaufEinsFenster& sheet = open(0, {.aboard = 140});
    EXPECT_EQ(sheet.KaufSlider().maximum(), 0);
    EXPECT_EQ(sheet.KaufSlider().value(), 0);
    EXPECT_FALSE(sheet.KaufSlider().isEnabled());
}

// In port 0 a full hold ticks the box and sets PlaceToWarehouse on opening, so the limit becomes
// min(1000 / 10, 300) = 100; the arrows start disabled and a slider move turns every amount
// control back on.
TEST_F(KaufEinsFensterTest, AFullHoldInHongKongBuysIntoTheWarehouse) {
    KaufEinsFenster& sheet = open(2, {.port = 0, .aboard = 100, .warehouseFree = 300});
    EXPECT_TRUE(sheet.CheckBox1().isChecked());
    EXPECT_TRUE(app.PlaceToWarehouse);
    EXPECT_EQ(sheet.rf, 1);
    EXPECT_EQ(sheet.KaufSlider().maximum(), 100);
    EXPECT_TRUE(sheet.KaufSlider().isEnabled());
    EXPECT_FALSE(sheet.UpDownArrows1().isEnabled());
    drag(sheet.KaufSlider(), 3);
    EXPECT_TRUE(amountControlsEnabled(sheet));
}

// Room of 0 or -25 both give maximum 0 and a disabled box; closeSheets between rounds lets each
// round open the sheet anew.
TEST_F(KaufEinsFensterTest, AFullHoldAndAFullWarehouseOfferNothing) {
    for (int64_t warehouseFree : {0, -25}) {
        SCOPED_TRACE(warehouseFree);
        KaufEinsFenster& sheet =
            open(2, {.port = 0, .aboard = 100, .warehouseFree = warehouseFree});
        EXPECT_TRUE(sheet.CheckBox1().isChecked());
        EXPECT_EQ(sheet.KaufSlider().maximum(), 0);
        EXPECT_FALSE(sheet.KaufSlider().isEnabled());
        EXPECT_FALSE(sheet.UpDownArrows1().isEnabled());
        EXPECT_FALSE(sheet.CheckBox1().isEnabled());
        closeSheets();
    }
}

// An overloaded hold in port 0 does not tick the box by itself, but the box stays enabled; ticking
// it moves the limit to the warehouse, min(1000 / 10, 300) = 100.
TEST_F(KaufEinsFensterTest, AnOverloadedShipInHongKongKeepsTheBoxClear) {
    KaufEinsFenster& sheet = open(0, {.port = 0, .aboard = 120, .warehouseFree = 300});
    EXPECT_FALSE(sheet.CheckBox1().isChecked());
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    EXPECT_EQ(sheet.KaufSlider().maximum(), 0);
    sheet.CheckBox1().click();
    EXPECT_EQ(sheet.KaufSlider().maximum(), 100);
}

// The box is enabled only while the amount is below the warehouse room of 30: disabled at 30,
// enabled again at 29, when Restfrei holds 100 - 29 = 71 for the hold and 30 - 29 = 1 for the
// warehouse.
TEST_F(KaufEinsFensterTest, TheBoxFollowsTheAmountAgainstTheWarehouseRoom) {
    KaufEinsFenster& sheet = open(0, {.port = 0, .cash = 10000, .warehouseFree = 30});
    drag(sheet.KaufSlider(), 30);
    EXPECT_FALSE(sheet.CheckBox1().isEnabled());
    drag(sheet.KaufSlider(), 29);
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    EXPECT_EQ(sheet.Restfrei(0), 71);
    EXPECT_EQ(sheet.Restfrei(1), 1);
}

// Ticked, the limit is the warehouse's 100, so 40 is reachable; unticking drops the limit to the
// hold of 25 and cuts amount, text and cost, 25 × 10 = 250, to match.
TEST_F(KaufEinsFensterTest, UntickingCutsTheAmountToTheHold) {
    KaufEinsFenster& sheet = open(1, {.port = 0, .cash = 10000, .hold = 25, .warehouseFree = 100});
    sheet.CheckBox1().click();
    drag(sheet.KaufSlider(), 40);
    sheet.CheckBox1().click();
    EXPECT_FALSE(app.PlaceToWarehouse);
    EXPECT_EQ(sheet.KaufSlider().maximum(), 25);
    EXPECT_EQ(sheet.KaufSlider().value(), 25);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to buy 25");
    EXPECT_EQ(app.Gesamtkosten(1), 250);
}

// Cash 20 at price 10 allows 2: a down press at 0 stays at 0, the third of three up presses stops
// at 2, and all cash is spent so Restgeld is 0.
TEST_F(KaufEinsFensterTest, ArrowsStepWithinTheBounds) {
    KaufEinsFenster& sheet = open(3, {.cash = 20});
    pressDown(sheet.UpDownArrows1());
    EXPECT_EQ(sheet.KaufSlider().value(), 0);
    for (int i = 0; i < 3; ++i) pressUp(sheet.UpDownArrows1());
    EXPECT_EQ(sheet.KaufSlider().value(), 2);
    EXPECT_EQ(app.Gesamtkosten(3), 20);
    EXPECT_EQ(sheet.Restgeld, 0);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to buy 2");
}

// Timer1_Action is called directly instead of waiting a second for the timer; it rebuilds the text
// from the slider value.
TEST_F(KaufEinsFensterTest, TheTimerRewritesTheAmountText) {
    KaufEinsFenster& sheet = open(3, {});
    drag(sheet.KaufSlider(), 12);
    sheet.KaufText().setText("stale");
    sheet.Timer1_Action();
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to buy 12");
}

// With maximum 100 the page step is 20, so one page up gives 20; Return acts as OK, writes only
// Handel(2), and closes the sheet so find() returns null.
TEST_F(KaufEinsFensterTest, OkHandsOverTheAmountOfTheChosenGoodOnly) {
    KaufEinsFenster& sheet = open(2, {});
    pageUp(sheet.KaufSlider());
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_TRUE(app.au);
    EXPECT_EQ(app.Handel(2), 20);
    EXPECT_EQ(app.Handel(0) + app.Handel(1) + app.Handel(3), 0);
    EXPECT_EQ(KaufEinsFenster::find(), nullptr);
}

// Cancel leaves au false and Handel empty, but the running cost of 40 × 10 = 400 stays in
// Gesamtkosten.
TEST_F(KaufEinsFensterTest, CancelHandsOverNothing) {
    KaufEinsFenster& sheet = open(2, {});
    drag(sheet.KaufSlider(), 40);
    sheet.KaufButtons(1).click();
    EXPECT_FALSE(app.au);
    EXPECT_EQ(app.Handel(2), 0);
    EXPECT_EQ(app.Gesamtkosten(2), 400);
}

}  // namespace
