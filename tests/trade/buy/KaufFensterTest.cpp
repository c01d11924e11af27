/*
 * Exercises the all-goods purchase sheet, where four sliders share one cash and one room. Moving
 * any slider recomputes the other maxima from what is left, while each slider's own maximum also
 * counts what its own amount uses. The tests trace that coupling with small numbers and cover the
 * warehouse box in port 0 and the timer's text refresh. They also check that OK hands each amount
 * over through app.Handel, while Cancel and Escape hand over nothing and close the sheet.
 */
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "BuySheetFixture.h"

namespace {

using namespace buy_test;

class KaufFensterTest : public BuySheetTest {
  protected:
    // The market is set before opening because the sheet reads cash, prices, hold and warehouse
    // room when it opens.
    KaufFenster& open(const Market& market) {
        setMarket(market);
        return openSheet<KaufFenster>();
    }
    // The maxima of the four sliders.
    static std::vector<int64_t> maxima(const KaufFenster& sheet) {
        std::vector<int64_t> m;
        for (int64_t i = 0; i < 4; ++i) m.push_back(sheet.KaufSlider(i).maximum());
        return m;
    }
    // Are the good's slider, arrows and three texts enabled, each?
    static std::vector<bool> rowEnabled(const KaufFenster& sheet, int64_t i) {
        return {sheet.KaufSlider(i).isEnabled(), sheet.UpDownArrows1(i).isEnabled(),
                sheet.KaufText(i).isEnabled(), sheet.LinkeSpalte(i).isEnabled(),
                sheet.RechteSpalte(i).isEnabled()};
    }
    using V = std::vector<int64_t>;
};

// Stale hand-overs, costs and PlaceToWarehouse are all cleared by opening; with cash 1000, price
// 10 and an empty hold of 100 every right column shows 100, and away from port 0 the box is
// disabled and rf is 0.
TEST_F(KaufFensterTest, OpeningClearsTheHandOverAndShowsEveryAmountAsZero) {
    for (int64_t i = 0; i < 4; ++i) {
        app.Handel(i) = 7;
        app.Gesamtkosten(i) = 70;
    }
    app.PlaceToWarehouse = true;
    KaufFenster& sheet = open({});
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(app.Handel(i), 0);
        EXPECT_EQ(app.Gesamtkosten(i), 0);
        EXPECT_EQ(sheet.KaufText(i).text(), "Attempt to buy 0");
        EXPECT_EQ(sheet.RechteSpalte(i).text(), "100");
    }
    EXPECT_FALSE(app.PlaceToWarehouse);
    EXPECT_EQ(sheet.rf, 0);
    EXPECT_FALSE(sheet.CheckBox1().isEnabled());
}

// Cash 1000 and hold 100 against prices 10, 30, 7 and 1001 give 100, 1000 / 30 = 33, min(142, 100)
// = 100 and 0; page steps follow pageStepFor, 10 for 33, 20 for 100, 2 for 0, and a maximum of 0
// disables slider and arrows.
TEST_F(KaufFensterTest, MaximaFollowCashPriceAndHold) {
    setMarket({});
    app.Preise(1) = 30;
    app.Preise(2) = 7;
    app.Preise(3) = 1001;
    KaufFenster& sheet = openSheet<KaufFenster>();
    EXPECT_EQ(maxima(sheet), (V{100, 33, 100, 0}));
    EXPECT_EQ(sheet.RechteSpalte(1).text(), "33");
    EXPECT_EQ(sheet.KaufSlider(1).pageStep(), 10);
    EXPECT_EQ(sheet.KaufSlider(2).pageStep(), 20);
    EXPECT_EQ(sheet.RechteSpalte(3).text(), "0");
    EXPECT_EQ(sheet.KaufSlider(3).pageStep(), 2);
    EXPECT_FALSE(sheet.KaufSlider(3).isEnabled());
    EXPECT_FALSE(sheet.UpDownArrows1(3).isEnabled());
    EXPECT_TRUE(sheet.KaufSlider(2).isEnabled());
}

// Neither a full hold nor 30 over it leaves room, so every maximum is 0 and every slider and arrow
// pair is disabled.
TEST_F(KaufFensterTest, AFullOrOverloadedHoldOffersNothing) {
    for (int64_t aboard : {100, 130}) {
        SCOPED_TRACE(aboard);
        KaufFenster& sheet = open({.aboard = aboard});
        EXPECT_EQ(maxima(sheet), (V{0, 0, 0, 0}));
        for (int64_t i = 0; i < 4; ++i) {
            EXPECT_FALSE(sheet.KaufSlider(i).isEnabled());
            EXPECT_FALSE(sheet.UpDownArrows1(i).isEnabled());
        }
        closeSheets();
    }
}

// Cash 1000, every price 10, free hold 100.
TEST_F(KaufFensterTest, MovingOneGoodLeavesTheOthersOnlyWhatIsLeft) {
    // After Opium takes 40, 600 cash and 60 of hold remain, so the others may take 60 while Opium
    // keeps 100; after Silk takes those 60 nothing is left, Opium's limit shrinks to its own 40,
    // and Arms and General Cargo go fully disabled with page step 2.
    KaufFenster& sheet = open({});
    drag(sheet.KaufSlider(0), 40);
    EXPECT_EQ(maxima(sheet), (V{100, 60, 60, 60}));
    EXPECT_EQ(app.Gesamtkosten(0), 400);
    EXPECT_EQ(sheet.KaufText(0).text(), "Attempt to buy 40");
    EXPECT_EQ(sheet.RechteSpalte(1).text(), "60");

    drag(sheet.KaufSlider(1), 60);
    EXPECT_EQ(maxima(sheet), (V{40, 60, 0, 0}));
    EXPECT_EQ(sheet.KaufSlider(0).value(), 40);
    EXPECT_EQ(rowEnabled(sheet, 0), std::vector<bool>(5, true));
    EXPECT_EQ(rowEnabled(sheet, 2), std::vector<bool>(5, false));
    EXPECT_EQ(rowEnabled(sheet, 3), std::vector<bool>(5, false));
    EXPECT_EQ(sheet.KaufSlider(2).pageStep(), 2);
}

// With hold 1000 only cash binds: 50 Opium leaves 500, so 50 each; 50 Silk spends the rest, and
// the drag on the disabled Arms slider does not move it.
TEST_F(KaufFensterTest, CashSpentOnTwoGoodsIsNotOfferedForAThird) {
    KaufFenster& sheet = open({.hold = 1000});
    drag(sheet.KaufSlider(0), 50);
    EXPECT_EQ(maxima(sheet), (V{100, 50, 50, 50}));
    drag(sheet.KaufSlider(1), 50);
    EXPECT_EQ(maxima(sheet), (V{50, 50, 0, 0}));
    drag(sheet.KaufSlider(2), 50);  // disabled: the player cannot buy more
    EXPECT_EQ(sheet.KaufSlider(2).value(), 0);
}

// Cash 30 at price 10 lets each good take 3. Two Silk steps spend 20, leaving Restgeld 10 and a
// limit of 1 for the others; the fourth press stops at 3, the cash is gone, and Opium's arrows
// disable.
TEST_F(KaufFensterTest, ArrowsStepOneUnitAndStopAtTheBounds) {
    KaufFenster& sheet = open({.cash = 30, .hold = 100});
    pressDown(sheet.UpDownArrows1(0));
    EXPECT_EQ(sheet.KaufSlider(0).value(), 0);
    EXPECT_EQ(sheet.KaufText(0).text(), "Attempt to buy 0");
    EXPECT_EQ(sheet.ResetDisplayValue, 0);
    EXPECT_EQ(sheet.Restgeld, 30);

    pressUp(sheet.UpDownArrows1(1));
    pressUp(sheet.UpDownArrows1(1));
    EXPECT_EQ(sheet.KaufSlider(1).value(), 2);
    EXPECT_EQ(app.Gesamtkosten(1), 20);
    EXPECT_EQ(sheet.Restgeld, 10);
    EXPECT_EQ(maxima(sheet), (V{1, 3, 1, 1}));

    pressUp(sheet.UpDownArrows1(1));
    pressUp(sheet.UpDownArrows1(1));
    EXPECT_EQ(sheet.KaufSlider(1).value(), 3);
    EXPECT_EQ(maxima(sheet), (V{0, 3, 0, 0}));
    EXPECT_FALSE(sheet.UpDownArrows1(0).isEnabled());
}

// Cash 100000 and hold 500 give a limit of 500 with page step 50; one page up on General Cargo
// costs 50 × 10 = 500 and leaves 450 of hold for the rest.
TEST_F(KaufFensterTest, APageClickMovesByThePageStep) {
    KaufFenster& sheet = open({.cash = 100000, .hold = 500});
    EXPECT_EQ(sheet.KaufSlider(3).pageStep(), 50);
    pageUp(sheet.KaufSlider(3));
    EXPECT_EQ(sheet.KaufSlider(3).value(), 50);
    EXPECT_EQ(app.Gesamtkosten(3), 500);
    EXPECT_EQ(maxima(sheet), (V{450, 450, 450, 500}));
}

// An exactly full hold in port 0 ticks the box on opening, and the warehouse's 70 becomes each
// limit.
TEST_F(KaufFensterTest, HongKongWithAnExactlyFullHoldBuysIntoTheWarehouse) {
    KaufFenster& sheet = open({.port = 0, .aboard = 100, .warehouseFree = 70});
    EXPECT_TRUE(sheet.CheckBox1().isChecked());
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    EXPECT_TRUE(app.PlaceToWarehouse);
    EXPECT_EQ(sheet.rf, 1);
    EXPECT_EQ(maxima(sheet), (V{70, 70, 70, 70}));
    EXPECT_TRUE(sheet.KaufSlider(0).isEnabled());
    // The hold's maxima disabled the arrows; the first move enables them again.
    EXPECT_FALSE(sheet.UpDownArrows1(0).isEnabled());
    drag(sheet.KaufSlider(0), 5);
    EXPECT_TRUE(sheet.UpDownArrows1(0).isEnabled());
}

// 120 aboard a hold of 100 does not tick the box, so the maxima stay 0 until the player ticks it.
TEST_F(KaufFensterTest, HongKongWithAnOverloadedHoldStaysWithTheHold) {
    KaufFenster& sheet = open({.port = 0, .aboard = 120, .warehouseFree = 70});
    EXPECT_FALSE(sheet.CheckBox1().isChecked());
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    EXPECT_FALSE(app.PlaceToWarehouse);
    EXPECT_EQ(maxima(sheet), (V{0, 0, 0, 0}));
    sheet.CheckBox1().click();
    EXPECT_EQ(maxima(sheet), (V{70, 70, 70, 70}));
}

// Warehouse room of -40 gives limits of 0, never negative ones.
TEST_F(KaufFensterTest, ANegativeWarehouseRoomCountsAsNone) {
    KaufFenster& sheet = open({.port = 0, .aboard = 100, .warehouseFree = -40});
    EXPECT_TRUE(sheet.CheckBox1().isChecked());
    EXPECT_EQ(maxima(sheet), (V{0, 0, 0, 0}));
}

// Price 1 and ample hold leave the warehouse room as the only bound: 150 + 49 = 199 keeps the box
// enabled, 150 + 50 = 200 disables it.
TEST_F(KaufFensterTest, TheBoxIsEnabledWhileTheAmountsStayBelowTheWarehouseRoom) {
    KaufFenster& sheet =
        open({.port = 0, .cash = 100000, .price = 1, .hold = 1000, .warehouseFree = 200});
    drag(sheet.KaufSlider(0), 150);
    drag(sheet.KaufSlider(2), 49);
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    drag(sheet.KaufSlider(2), 50);
    EXPECT_FALSE(sheet.CheckBox1().isEnabled());
}

// Ticking first lets Opium reach 25 in the warehouse; unticking returns to the hold of 20 and cuts
// value, text and cost, 20 × 10 = 200, to fit.
TEST_F(KaufFensterTest, ClearingTheBoxCutsAmountsToTheHold) {
    KaufFenster& sheet = open({.port = 0, .cash = 100000, .hold = 20, .warehouseFree = 100});
    sheet.CheckBox1().click();
    ASSERT_TRUE(app.PlaceToWarehouse);
    drag(sheet.KaufSlider(0), 25);
    sheet.CheckBox1().click();
    EXPECT_FALSE(app.PlaceToWarehouse);
    EXPECT_EQ(sheet.rf, 0);
    EXPECT_EQ(sheet.KaufSlider(0).maximum(), 20);
    EXPECT_EQ(sheet.KaufSlider(0).value(), 20);
    EXPECT_EQ(sheet.KaufText(0).text(), "Attempt to buy 20");
    EXPECT_EQ(app.Gesamtkosten(0), 200);
}

// The 60 units fit the warehouse of 100 but not the hold of 30; Opium gets 30 - 20 - 20 = -10, so
// 0, Silk 30 - 20 = 10, and Arms 30 - 0 - 10 = 20.
TEST_F(KaufFensterTest, ANewTargetCutsTheAmountsInGoodsOrder) {
    KaufFenster& sheet = open({.port = 0, .cash = 100000, .hold = 30, .warehouseFree = 100});
    sheet.CheckBox1().click();
    drag(sheet.KaufSlider(0), 20);
    drag(sheet.KaufSlider(1), 20);
    drag(sheet.KaufSlider(2), 20);
    sheet.CheckBox1().click();
    // Opium finds the hold taken by Silk and Arms, Silk by Arms; Arms then fits.
    EXPECT_EQ(sheet.KaufSlider(0).value(), 0);
    EXPECT_EQ(sheet.KaufSlider(1).value(), 10);
    EXPECT_EQ(sheet.KaufSlider(2).value(), 20);
    EXPECT_EQ(maxima(sheet), (V{0, 10, 20, 0}));
    EXPECT_EQ(app.Gesamtkosten(0), 0);
    for (int64_t i = 0; i < 3; ++i)
        EXPECT_EQ(sheet.KaufText(i).text().toStdString(),
                  "Attempt to buy " + std::to_string(sheet.KaufSlider(i).value()));
}

// Cash 100 at price 10: 10 Opium spends it all, so Opium's limit is 10 and equals its value;
// dropping to 4 keeps the limit at 10, so the timer leaves that stale text alone.
TEST_F(KaufFensterTest, TheTimerRewritesOnlyTheTextsOfSlidersAtTheirMaximum) {
    KaufFenster& sheet = open({.cash = 100, .hold = 100});
    drag(sheet.KaufSlider(0), 10);  // the whole cash: Opium stands at its maximum
    sheet.KaufText(0).setText("stale");
    sheet.KaufText(1).setText("stale");
    sheet.Timer1_Action();
    EXPECT_EQ(sheet.KaufText(0).text(), "Attempt to buy 10");
    // Silk's maximum is 0 and its value 0: at its maximum too.
    EXPECT_EQ(sheet.KaufText(1).text(), "Attempt to buy 0");
    drag(sheet.KaufSlider(0), 4);
    sheet.KaufText(0).setText("stale");
    sheet.Timer1_Action();
    EXPECT_EQ(sheet.KaufText(0).text(), "stale");
}

// Auswahl is preset to 9 to show OK leaves it untouched; the QPointer tells whether the first
// sheet gets destroyed.
TEST_F(KaufFensterTest, OkHandsOverEveryAmountAndCancelNothing) {
    for (int64_t i = 0; i < 4; ++i) app.Auswahl(i) = 9;
    KaufFenster& sheet = open({});
    const QPointer<KaufFenster> firstAlive = &sheet;
    drag(sheet.KaufSlider(1), 30);
    drag(sheet.KaufSlider(3), 5);
    QTest::mouseClick(&sheet.KaufButtons(0), Qt::LeftButton);
    EXPECT_TRUE(app.au);
    EXPECT_EQ(app.Handel(0), 0);
    EXPECT_EQ(app.Handel(1), 30);
    EXPECT_EQ(app.Handel(3), 5);
    EXPECT_EQ(KaufFenster::find(), nullptr);
    for (int64_t i = 0; i < 4; ++i) EXPECT_EQ(app.Auswahl(i), 9);

    app.au = false;
    // Delivering the posted deferred deletes shows the closed sheet had been scheduled for
    // deletion and is now gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstAlive.isNull());
    // A new window, known by what it shows: the first one stood at 30.
    KaufFenster& again = openSheet<KaufFenster>();
    EXPECT_EQ(again.KaufSlider(1).value(), 0);
    drag(again.KaufSlider(1), 30);
    // Escape acts as Cancel: au stays false, Handel(1) stays 0 though 30 was chosen, and the sheet
    // closes.
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(app.au);
    EXPECT_EQ(app.Handel(1), 0);
    EXPECT_EQ(KaufFenster::find(), nullptr);
}

// Return without any move still confirms: au turns true with four zero amounts.
TEST_F(KaufFensterTest, OkWithoutAnyMoveConfirmsZeros) {
    KaufFenster& sheet = open({});
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_TRUE(app.au);
    for (int64_t i = 0; i < 4; ++i) EXPECT_EQ(app.Handel(i), 0);
}

}  // namespace
