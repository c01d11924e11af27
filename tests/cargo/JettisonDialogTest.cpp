/*
 * Drives the jettison dialog Rauswerfen as a sheet of the trade fixture. The tests cover its
 * design before opening and how its width follows WndwSize. They also cover which rows are live
 * for the goods aboard and what drags and arrows write. Finally they check what OK, Return, Cancel
 * and Escape leave in the cargo, the messages, the main window's repaints and
 * Piratenmodul::TryEscapingVariable. openWith puts the cargo into Statistik0 and recomputes
 * ShipBelegt before the sheet opens, so weight() matches what the dialog sees.
 */
#include <QCheckBox>
#include <QTest>

#include "cargo/Rauswerfen.h"
#include "pirates/engine/Piratenmodul.h"
#include "trade/buy/TradeSheetFixture.h"

namespace {

using trade_test::drag;
using trade_test::inWindow;
using trade_test::pressDown;
using trade_test::pressUp;
using R = Rauswerfen;

// Indices into VerkaufButtons.
constexpr int64_t kOK = 0;
constexpr int64_t kCancel = 1;

class JettisonDialog : public trade_test::TradeSheetTest<Rauswerfen> {
  protected:
    // The hold size feeds weight(). TryEscapingVariable starts at -1 so a test can tell that
    // closing the dialog wrote it.
    JettisonDialog() {
        app.ShipsHold = 1000;
        Piratenmodul::TryEscapingVariable = -1;
    }

    // ShipBelegtMethode runs after the cargo is set, so ShipBelegt reflects this cargo and not the
    // previous test's.
    R& openWith(std::array<int64_t, 4> aboard) {
        for (int64_t i = 0; i < 4; ++i) app.Statistik0(i) = aboard[static_cast<std::size_t>(i)];
        app.ShipBelegtMethode();
        return openSheet<R>();
    }

    // A row is live only when all four of its widgets are enabled. The arrows are checked
    // separately.
    static bool rowLive(const R& r, int64_t good) {
        return r.KaufSlider(good).isEnabled() && r.LinkeSpalte(good).isEnabled() &&
               r.RechteSpalte(good).isEnabled() && r.KaufText(good).isEnabled();
    }
    // Grey needs all four widgets disabled, so a row that is partly enabled fails both rowLive and
    // rowGrey.
    static bool rowGrey(const R& r, int64_t good) {
        return !r.KaufSlider(good).isEnabled() && !r.LinkeSpalte(good).isEnabled() &&
               !r.RechteSpalte(good).isEnabled() && !r.KaufText(good).isEnabled();
    }
    // The escape weight the encounter engine derives from the occupied hold.
    int64_t weight() const {
        // Truncated to whole units. With ShipBelegt 300 and ShipsHold 400 it gives 300 / 100 * 400
        // = 1200.
        return static_cast<int64_t>(static_cast<double>(app.ShipBelegt) / 100.0 *
                                    static_cast<double>(app.ShipsHold));
    }
    std::array<int64_t, 4> aboard() const {
        return {app.Statistik0(0), app.Statistik0(1), app.Statistik0(2), app.Statistik0(3)};
    }
};

TEST_F(JettisonDialog, ABuiltDialogShowsItsDesignBeforeOpening) {
    // instance() gives the built dialog without opening it, so these are the design values. Each
    // slider runs from 0 to 100 with a page step of 20, and each right column reads "0000".
    R& r = R::instance();
    EXPECT_EQ(r.windowTitle(), "Throw Cargo Overboard");
    EXPECT_EQ(r.size(), QSize(630, 430));
    EXPECT_FALSE(r.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(r.VerkaufButtons(kOK).text(), "OK");
    EXPECT_EQ(r.VerkaufButtons(kCancel).text(), "Cancel");
    EXPECT_EQ(r.CheckBox1().text(), "Throw all cargo overboard, at once");
    EXPECT_FALSE(r.CheckBox1().isChecked());
    const char* names[] = {"Opium", "Silk", "Arms", "General Cargo"};
    for (int64_t good = 0; good < 4; ++good) {
        EXPECT_EQ(r.KaufGruppe(good).title(), names[good]);
        EXPECT_EQ(r.KaufSlider(good).minimum(), 0);
        EXPECT_EQ(r.KaufSlider(good).maximum(), 100);
        EXPECT_EQ(r.KaufSlider(good).value(), 0);
        EXPECT_EQ(r.KaufSlider(good).pageStep(), 20);
        EXPECT_EQ(r.LinkeSpalte(good).text(), "0");
        EXPECT_EQ(r.RechteSpalte(good).text(), "0000");
        EXPECT_EQ(r.KaufText(good).text(), "");
        EXPECT_EQ(r.Auswahl(good), 0);
    }
    EXPECT_FALSE(r.AtOnce);
    // A sample of the geometry from different rows, in window coordinates.
    EXPECT_EQ(inWindow(r.KaufGruppe(3)), QRect(20, 251, 590, 65));
    EXPECT_EQ(inWindow(r.KaufSlider(2)), QRect(58, 194, 537, 23));
    EXPECT_EQ(inWindow(r.UpDownArrows1(1)), QRect(28, 119, 13, 23));
    EXPECT_EQ(inWindow(r.KaufText(0)), QRect(148, 62, 350, 20));
    EXPECT_EQ(inWindow(r.RechteSpalte(3)), QRect(539, 291, 55, 20));
    EXPECT_EQ(inWindow(r.LinkeSpalte(3)), QRect(44, 291, 24, 20));
    EXPECT_EQ(inWindow(r.Canvas1()), QRect(20, 378, 32, 32));
    EXPECT_EQ(inWindow(r.CheckBox1()), QRect(20, 328, 597, 28));
    EXPECT_EQ(inWindow(r.VerkaufButtons(kOK)), QRect(541, 390, 69, 20));
}

TEST_F(JettisonDialog, TheWidthFollowsTheWindowSizeAndArmsKeepsItsValueText) {
    struct Case {
        int64_t wndwSize;
        int width;
        std::array<int, 4> rightLeft;
        std::array<int, 4> centreWidth;
    };
    // WndwSize 0, 1 and 2 give widths 450, 580 and 630, and any larger value keeps 630. Arms, at
    // index 2, keeps a text width of 359 in every size.
    const Case cases[] = {
        {0, 450, {366, 358, 358, 359}, {170, 170, 359, 172}},
        {1, 580, {496, 488, 488, 489}, {300, 300, 359, 302}},
        {2, 630, {546, 538, 538, 539}, {350, 350, 359, 352}},
        {5, 630, {546, 538, 538, 539}, {350, 350, 359, 352}},
    };
    for (const Case& c : cases) {
        app.WndwSize = c.wndwSize;
        R& r = openWith({1, 1, 1, 1});
        EXPECT_EQ(r.size(), QSize(c.width, 430)) << c.wndwSize;
        // The growth is negative for smaller sizes. Size 0 gives 450 - 630 = -180, so OK stands at
        // 541 - 180 = 361 and good 0's right column at 546 - 180 = 366. Widgets on the left side
        // do not move.
        const int growth = c.width - 630;
        EXPECT_EQ(inWindow(r.VerkaufButtons(kOK)).x(), 541 + growth);
        EXPECT_EQ(inWindow(r.VerkaufButtons(kCancel)).x(), 431 + growth);
        for (int64_t good = 0; good < 4; ++good) {
            const auto g = static_cast<std::size_t>(good);
            EXPECT_EQ(r.KaufGruppe(good).width(), 590 + growth);
            EXPECT_EQ(r.KaufSlider(good).width(), 537 + growth);
            EXPECT_EQ(inWindow(r.RechteSpalte(good)).x(), c.rightLeft[g]) << good;
            EXPECT_EQ(r.KaufText(good).width(), c.centreWidth[g]) << good;
        }
        EXPECT_EQ(inWindow(r.UpDownArrows1(0)).x(), 28);
        EXPECT_EQ(inWindow(r.LinkeSpalte(1)).x(), 45);
        EXPECT_EQ(r.CheckBox1().width(), 597);
        EXPECT_EQ(inWindow(r.Canvas1()).topLeft(), QPoint(20, 378));
        // Closes the sheet so the next case opens a fresh dialog at its own size.
        closeSheets();
    }
}

// The slider's maximum is the amount aboard. Seven aboard gives a page step of 2, and 600 aboard
// gives 50.
TEST_F(JettisonDialog, OnlyTheGoodsAboardOfferAmounts) {
    R& r = openWith({7, 0, 600, 0});
    EXPECT_TRUE(rowLive(r, 0));
    EXPECT_TRUE(rowLive(r, 2));
    EXPECT_TRUE(rowGrey(r, 1));
    EXPECT_TRUE(rowGrey(r, 3));
    EXPECT_EQ(r.KaufSlider(0).maximum(), 7);
    EXPECT_EQ(r.KaufSlider(0).pageStep(), 2);
    EXPECT_EQ(r.KaufSlider(2).maximum(), 600);
    EXPECT_EQ(r.KaufSlider(2).pageStep(), 50);
    // A good not aboard keeps the design's range and page step.
    EXPECT_EQ(r.KaufSlider(1).maximum(), 100);
    EXPECT_EQ(r.KaufSlider(1).pageStep(), 20);
    EXPECT_EQ(r.RechteSpalte(0).text(), "7");
    EXPECT_EQ(r.RechteSpalte(1).text(), "0");
    EXPECT_EQ(r.RechteSpalte(2).text(), "600");
    EXPECT_TRUE(r.UpDownArrows1(0).isEnabled());
    EXPECT_FALSE(r.UpDownArrows1(1).isEnabled());
    EXPECT_FALSE(r.UpDownArrows1(3).isEnabled());
    EXPECT_EQ(r.KaufText(0).text(), "");  // empty until the player moves something
}

// A drag writes the bare number. An arrow press writes "Attempt to sell N" even when the amount is
// already at 40 or 0 and cannot move.
TEST_F(JettisonDialog, ADragShowsTheBareNumberAndAnArrowTheSaleText) {
    R& r = openWith({0, 0, 0, 40});
    drag(r.KaufSlider(3), 12);
    EXPECT_EQ(r.KaufText(3).text(), "12");
    EXPECT_EQ(r.Auswahl(3), 12);
    pressUp(r.UpDownArrows1(3));
    EXPECT_EQ(r.KaufSlider(3).value(), 13);
    EXPECT_EQ(r.Auswahl(3), 13);
    EXPECT_EQ(r.KaufText(3).text(), "Attempt to sell 13");
    drag(r.KaufSlider(3), 40);
    pressUp(r.UpDownArrows1(3));  // at the maximum: the amount stays, the text is rewritten
    EXPECT_EQ(r.Auswahl(3), 40);
    EXPECT_EQ(r.KaufText(3).text(), "Attempt to sell 40");
    drag(r.KaufSlider(3), 0);
    pressDown(r.UpDownArrows1(3));
    EXPECT_EQ(r.Auswahl(3), 0);
    EXPECT_EQ(r.KaufText(3).text(), "Attempt to sell 0");
}

// With the box checked, the rows grey out but the arrows still move the slider and Auswahl.
// Unchecking brings the row back with its amount of 5, the sale text and the page step of 2 that
// comes from 10 aboard.
TEST_F(JettisonDialog, TheWholeCargoBoxGreysTheRowsButKeepsTheirAmounts) {
    R& r = openWith({10, 0, 5, 0});
    drag(r.KaufSlider(0), 4);
    r.CheckBox1().click();
    EXPECT_TRUE(r.AtOnce);
    EXPECT_TRUE(rowGrey(r, 0));
    EXPECT_TRUE(rowGrey(r, 2));
    EXPECT_TRUE(r.UpDownArrows1(0).isEnabled());  // the arrows stay live
    EXPECT_FALSE(r.UpDownArrows1(1).isEnabled());
    pressUp(r.UpDownArrows1(0));
    EXPECT_EQ(r.KaufSlider(0).value(), 5);
    EXPECT_EQ(r.Auswahl(0), 5);
    r.CheckBox1().click();
    EXPECT_FALSE(r.AtOnce);
    EXPECT_TRUE(rowLive(r, 0));
    EXPECT_EQ(r.KaufSlider(0).value(), 5);
    EXPECT_EQ(r.KaufText(0).text(), "Attempt to sell 5");
    EXPECT_EQ(r.KaufSlider(0).pageStep(), 2);
}

// The dialog closes and the cargo stays, with no message and no repaint. TryEscapingVariable still
// moves from -1 to the current weight.
TEST_F(JettisonDialog, OkWithoutAmountsThrowsNothingAndStillWeighsTheShip) {
    R& r = openWith({10, 20, 0, 0});
    const int64_t repaints = app.Hauptfenster.Repaints;
    r.VerkaufButtons(kOK).click();
    EXPECT_EQ(R::find(), nullptr);
    EXPECT_EQ(aboard(), (std::array<int64_t, 4>{10, 20, 0, 0}));
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(app.Hauptfenster.Repaints, repaints);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, weight());
}

// Good 1 drops by 15 and good 3 by the single arrow step, so 20 becomes 5 and 30 becomes 29.
// Return acts as OK. ShipBelegt ends as the cargo aboard plus ten times Zahlen(1).
TEST_F(JettisonDialog, OkThrowsTheChosenAmountsAndTellsThePlayer) {
    R& r = openWith({10, 20, 0, 30});
    drag(r.KaufSlider(1), 15);
    pressUp(r.UpDownArrows1(3));
    const int64_t repaints = app.Hauptfenster.Repaints;
    const int64_t sarokin = app.Sarokin;
    QTest::keyClick(&r, Qt::Key_Return);
    EXPECT_EQ(R::find(), nullptr);
    EXPECT_EQ(aboard(), (std::array<int64_t, 4>{10, 5, 0, 29}));
    EXPECT_EQ(shell.messages, std::vector<std::string>{"Let's hope we lose 'em, Quendal!"});
    EXPECT_EQ(app.Hauptfenster.Repaints, repaints + 1);
    EXPECT_GT(app.Sarokin, sarokin);
    EXPECT_EQ(app.ShipBelegt, 10 + 5 + 29 + 10 * app.Zahlen(1));
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, weight());
}

// Good 0 chose 8, but only 4 are aboard when OK is pressed, so it ends at 0 rather than below.
// Good 1 goes from 40 to 30.
TEST_F(JettisonDialog, OkThrowsNoMoreThanIsAboardThen) {
    R& r = openWith({12, 40, 0, 0});
    drag(r.KaufSlider(0), 8);
    drag(r.KaufSlider(1), 10);
    app.Statistik0(0) = 4;  // less aboard by now than the row chose
    r.VerkaufButtons(kOK).click();
    EXPECT_EQ(aboard(), (std::array<int64_t, 4>{0, 30, 0, 0}));
    EXPECT_EQ(shell.messages, std::vector<std::string>{"Let's hope we lose 'em, Quendal!"});
}

// onMessage records the cargo while the message is shown. The cargo is already empty by then, so
// it is cleared before the player is told.
TEST_F(JettisonDialog, TheWholeCargoGoesEvenWhenNoRowWasTouched) {
    R& r = openWith({10, 20, 3, 30});
    r.CheckBox1().click();
    std::array<int64_t, 4> duringMessage{-1, -1, -1, -1};
    shell.onMessage = [&](const std::string&) { duringMessage = aboard(); };
    r.VerkaufButtons(kOK).click();
    EXPECT_EQ(duringMessage, (std::array<int64_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(aboard(), (std::array<int64_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(app.ShipBelegt, 0);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 100);  // nothing aboard
}

// Escape acts as Cancel. Neither the drag nor the checked box changes the cargo, yet the weight is
// still written.
TEST_F(JettisonDialog, CancelKeepsTheCargo) {
    R& r = openWith({10, 20, 0, 0});
    drag(r.KaufSlider(0), 9);
    r.CheckBox1().click();
    QTest::keyClick(&r, Qt::Key_Escape);
    EXPECT_EQ(R::find(), nullptr);
    EXPECT_EQ(aboard(), (std::array<int64_t, 4>{10, 20, 0, 0}));
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, weight());
}

// The box, amount and slider chosen in a cancelled dialog must not carry over into the next one
// opened.
TEST_F(JettisonDialog, EveryOrderGetsAFreshDialog) {
    R& first = openWith({10, 0, 0, 0});
    drag(first.KaufSlider(0), 6);
    first.CheckBox1().click();
    first.VerkaufButtons(kCancel).click();
    closeSheets();
    R& second = openWith({10, 0, 0, 0});
    EXPECT_FALSE(second.AtOnce);
    EXPECT_FALSE(second.CheckBox1().isChecked());
    EXPECT_EQ(second.Auswahl(0), 0);
    EXPECT_EQ(second.KaufSlider(0).value(), 0);
}

}  // namespace
