/*
 * Drives the sell sheet through its widgets and checks what it leaves in the shared `app` state.
 * Each test sets a stock through the fixture and opens the sheet. It then moves sliders, arrows,
 * the mode radios or the warehouse box, and clicks one of the two buttons. Results are read from
 * `app.Handel`, `app.au` and `app.PlaceToWarehouse`. Values written to `app` before `open` show
 * what opening resets or ignores: a preset `Handel`, `Gesamtkosten` or `Auswahl` must not leak
 * into the sheet.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "SaleSheetFixture.h"

namespace {

using namespace sell_test;

class VerkaufsFensterTest : public SaleSheetTest {
  protected:
    // The stock has to be in place before `openSheet`, because the tests expect the sheet to size
    // its rows from it as soon as it opens.
    VerkaufsFenster& open(const Stock& stock) {
        setStock(stock);
        return openSheet<VerkaufsFenster>();
    }
    // A row the player can work: its slider and arrows are usable.
    static bool usable(const VerkaufsFenster& sheet, int64_t good) {
        // A row counts as workable only when both its slider and its arrows are enabled; one of
        // them alone is not enough.
        return sheet.KaufSlider(good).isEnabled() && sheet.UpDownArrows1(good).isEnabled();
    }
};

using Amounts = std::array<int64_t, 4>;

// Copies the four hand-over slots into one array, so a whole result can be compared in a single
// expectation.
Amounts handOver(const App& app) {
    return {app.Handel(0), app.Handel(1), app.Handel(2), app.Handel(3)};
}

// Port 3 is not port 0. The warehouse box is therefore disabled, and the rows use the hold's
// stock. Opening clears the preset hand-over, the cost and the warehouse flag.
TEST_F(VerkaufsFensterTest, AwayFromHongKongItSellsTheCargoAboard) {
    app.Handel(2) = 7;
    app.Gesamtkosten(0) = 70;
    app.PlaceToWarehouse = true;
    VerkaufsFenster& sheet =
        open({.port = 3, .aboard = {15, 0, 700, 1000000}, .warehouse = {9, 9, 9, 9}});
    EXPECT_EQ(handOver(app), (Amounts{0, 0, 0, 0}));
    EXPECT_EQ(app.Gesamtkosten(0), 0);
    EXPECT_FALSE(app.PlaceToWarehouse);
    EXPECT_FALSE(sheet.CheckBox1().isEnabled());
    EXPECT_EQ(sheet.SellAllCargo, 1);
    EXPECT_TRUE(sheet.SellRadio(1).isChecked());
    EXPECT_FALSE(sheet.SellRadio(0).isChecked());
    const int64_t maxima[4] = {15, 0, 700, 1000000};
    // The page step expected for each stock: 15 gives 5, an empty row gives 2, 700 gives 100, and
    // 1000000 gives 2000.
    const int64_t pageSteps[4] = {5, 2, 100, 2000};
    const char* rights[4] = {"15", "0", "700", "1000000"};
    for (int64_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(sheet.KaufGruppe(i).isEnabled());
        EXPECT_EQ(sheet.KaufSlider(i).maximum(), maxima[i]);
        EXPECT_EQ(sheet.KaufSlider(i).pageStep(), pageSteps[i]);
        EXPECT_EQ(sheet.RechteSpalte(i).text(), rights[i]);
        EXPECT_EQ(sheet.KaufText(i).text(), "Attempt to sell 0");
        // Row 1 holds nothing aboard. Its controls and texts are locked, yet its group box stays
        // enabled.
        EXPECT_EQ(usable(sheet, i), i != 1);
        EXPECT_EQ(sheet.KaufText(i).isEnabled(), i != 1);
        EXPECT_EQ(sheet.LinkeSpalte(i).isEnabled(), i != 1);
        EXPECT_EQ(sheet.RechteSpalte(i).isEnabled(), i != 1);
    }
    // Dragging to the full million shows the whole number in the text.
    drag(sheet.KaufSlider(3), 1000000);
    EXPECT_EQ(sheet.KaufText(3).text(), "Attempt to sell 1000000");
    // Button 0 sells. It sets `au`, hands over only the dragged row and closes the sheet.
    sheet.VerkaufButtons(0).click();
    EXPECT_TRUE(app.au);
    EXPECT_EQ(handOver(app), (Amounts{0, 0, 0, 1000000}));
    EXPECT_FALSE(app.PlaceToWarehouse);
    EXPECT_EQ(VerkaufsFenster::find(), nullptr);
}

// In port 0 with an empty hold, every row starts locked. Switching the box to the warehouse frees
// only the rows the warehouse stocks (40 and 3).
TEST_F(VerkaufsFensterTest, InHongKongTheBoxSwitchesToTheWarehouse) {
    VerkaufsFenster& sheet = open({.port = 0, .warehouse = {0, 40, 0, 3}});
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    for (int64_t i = 0; i < 4; ++i) EXPECT_FALSE(usable(sheet, i)) << i;

    sheet.CheckBox1().click();
    EXPECT_TRUE(app.PlaceToWarehouse);
    const bool stocked[4] = {false, true, false, true};
    for (int64_t i = 0; i < 4; ++i) EXPECT_EQ(usable(sheet, i), stocked[i]) << i;
    EXPECT_EQ(sheet.KaufSlider(1).maximum(), 40);
    EXPECT_EQ(sheet.RechteSpalte(3).text(), "3");
    // Two up-arrow presses from 0 give an amount of 2.
    pressUp(sheet.UpDownArrows1(1));
    pressUp(sheet.UpDownArrows1(1));
    drag(sheet.KaufSlider(3), 3);
    sheet.VerkaufButtons(0).click();
    EXPECT_EQ(handOver(app), (Amounts{0, 2, 0, 3}));
    EXPECT_TRUE(app.PlaceToWarehouse);
}

// Confirming in the default per-row mode without moving anything still sets `au`, but hands over
// zeros.
TEST_F(VerkaufsFensterTest, ParticularAmountsWithoutMovingSellNothing) {
    open({.aboard = {5, 5, 5, 5}}).VerkaufButtons(0).click();
    EXPECT_TRUE(app.au);
    EXPECT_EQ(handOver(app), (Amounts{0, 0, 0, 0}));
}

// `port` and `warehouse` pick the source; `expected` is that source's whole stock; `name` labels
// the instance.
struct Complete {
    const char* name;
    int64_t port;
    bool warehouse;
    Amounts expected;
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const Complete& c, std::ostream* os) {
    *os << c.name;
}

class VerkaufsFensterComplete : public VerkaufsFensterTest,
                                public ::testing::WithParamInterface<Complete> {};

// Slider 2 is moved to 1 before switching to sell-all, yet every instance expects the whole
// source, for example 30 rather than 1 in the hold.
TEST_P(VerkaufsFensterComplete, HandsOverTheWholeStockWhateverTheSlidersShow) {
    const Complete& c = GetParam();
    VerkaufsFenster& sheet =
        open({.port = c.port, .aboard = {8, 0, 30, 2}, .warehouse = {0, 6, 1, 0}});
    // Only the "Warehouse" instance ticks the box, and it uses port 0, the only port where the box
    // is enabled.
    if (c.warehouse) sheet.CheckBox1().click();
    drag(sheet.KaufSlider(2), 1);
    sheet.SellRadio(0).click();
    EXPECT_EQ(sheet.SellAllCargo, 0);
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(sheet.KaufGruppe(i).isEnabled()) << i;
        EXPECT_FALSE(usable(sheet, i)) << i;
    }
    sheet.VerkaufButtons(0).click();
    EXPECT_TRUE(app.au);
    EXPECT_EQ(handOver(app), c.expected);
    EXPECT_EQ(app.PlaceToWarehouse, c.warehouse);
}

// The lambda turns each parameter's name into the instance's test name.
INSTANTIATE_TEST_SUITE_P(Places, VerkaufsFensterComplete,
                         ::testing::Values(Complete{"Hold", 4, false, {8, 0, 30, 2}},
                                           Complete{"HongKongHold", 0, false, {8, 0, 30, 2}},
                                           Complete{"Warehouse", 0, true, {0, 6, 1, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(VerkaufsFensterTest, ModesLockAndFreeTheRowsEachKeepingItsOwnState) {
    VerkaufsFenster& sheet = open({.aboard = {4, 0, 4, 4}});
    // Going 0, 1, 0, 1 checks each switch direction twice, so neither mode carries state over from
    // the other.
    const std::vector<int64_t> modes{0, 1, 0, 1};
    for (int64_t mode : modes) {
        SCOPED_TRACE(mode);
        sheet.SellRadio(mode).click();
        EXPECT_EQ(sheet.SellAllCargo, mode);
        for (int64_t i = 0; i < 4; ++i) {
            EXPECT_EQ(sheet.KaufGruppe(i).isEnabled(), mode == 1) << i;
            // The row without stock stays locked when the others come free.
            EXPECT_EQ(usable(sheet, i), mode == 1 && i != 1) << i;
            EXPECT_EQ(sheet.KaufText(i).isEnabled(), mode == 1 && i != 1) << i;
        }
    }
}

// Ticking the box in sell-all mode still refills row 1's range with the warehouse's 9, but keeps
// the row locked. Back in per-row mode, row 1 comes free, and row 0 stays locked because the
// warehouse holds none of it.
TEST_F(VerkaufsFensterTest, TheBoxInCompleteModeRefillsTheRowsButKeepsThemLocked) {
    VerkaufsFenster& sheet = open({.port = 0, .aboard = {4, 0, 0, 0}, .warehouse = {0, 9, 0, 0}});
    sheet.SellRadio(0).click();
    sheet.CheckBox1().click();
    EXPECT_EQ(sheet.KaufSlider(1).maximum(), 9);
    EXPECT_FALSE(usable(sheet, 1));
    sheet.SellRadio(1).click();
    EXPECT_TRUE(usable(sheet, 1));
    EXPECT_FALSE(usable(sheet, 0));
}

// Row 0 at 30 is above the warehouse's 10, so switching sources brings it down to 10. Row 1 at 4
// is within 8 and keeps its amount. The hand-over follows the clamped values.
TEST_F(VerkaufsFensterTest, AmountsAboveTheNewSourceComeDown) {
    VerkaufsFenster& sheet = open({.port = 0, .aboard = {50, 5, 0, 0}, .warehouse = {10, 8, 0, 0}});
    drag(sheet.KaufSlider(0), 30);
    drag(sheet.KaufSlider(1), 4);
    EXPECT_EQ(app.Auswahl(0), 30);
    sheet.CheckBox1().click();
    EXPECT_EQ(sheet.KaufSlider(0).value(), 10);
    EXPECT_EQ(sheet.KaufText(0).text(), "Attempt to sell 10");
    EXPECT_EQ(sheet.KaufSlider(1).value(), 4);
    EXPECT_EQ(sheet.KaufText(1).text(), "Attempt to sell 4");
    sheet.VerkaufButtons(0).click();
    EXPECT_EQ(handOver(app), (Amounts{10, 4, 0, 0}));
}

// With a stock of 1, the arrows clamp to 0..1. A press at either limit leaves the amount and
// `Auswahl` alone but rewrites the text, which the "stale" marker reveals.
TEST_F(VerkaufsFensterTest, ArrowsStepByOneWithinTheStock) {
    VerkaufsFenster& sheet = open({.aboard = {0, 0, 1, 0}});
    pressDown(sheet.UpDownArrows1(2));
    EXPECT_EQ(sheet.KaufSlider(2).value(), 0);
    pressUp(sheet.UpDownArrows1(2));
    EXPECT_EQ(sheet.KaufSlider(2).value(), 1);
    EXPECT_EQ(app.Auswahl(2), 1);
    // At the limits the amount stays; only the text is written again.
    sheet.KaufText(2).setText("stale");
    pressUp(sheet.UpDownArrows1(2));
    EXPECT_EQ(sheet.KaufSlider(2).value(), 1);
    EXPECT_EQ(sheet.KaufText(2).text(), "Attempt to sell 1");
    EXPECT_EQ(app.Auswahl(2), 1);
    pressDown(sheet.UpDownArrows1(2));
    EXPECT_EQ(app.Auswahl(2), 0);
    sheet.KaufText(2).setText("stale");
    pressDown(sheet.UpDownArrows1(2));
    EXPECT_EQ(sheet.KaufText(2).text(), "Attempt to sell 0");
    EXPECT_EQ(app.Auswahl(2), 0);
}

// A preset `Auswahl` of 30 is ignored: the first press goes from 0 to 1, not to 31.
TEST_F(VerkaufsFensterTest, TheFirstArrowStepsFromZeroWhateverAnEarlierSheetChose) {
    app.Auswahl(0) = 30;
    VerkaufsFenster& sheet = open({.aboard = {50, 0, 0, 0}});
    pressUp(sheet.UpDownArrows1(0));
    EXPECT_EQ(sheet.KaufSlider(0).value(), 1);
    EXPECT_EQ(app.Auswahl(0), 1);
}

// A page click on a stock of 50 moves from 0 to 10, and `Auswahl` and the text follow.
TEST_F(VerkaufsFensterTest, PageClicksFollowTheStock) {
    VerkaufsFenster& sheet = open({.aboard = {50, 0, 0, 0}});
    pageUp(sheet.KaufSlider(0));
    EXPECT_EQ(sheet.KaufSlider(0).value(), 10);
    EXPECT_EQ(app.Auswahl(0), 10);
    EXPECT_EQ(sheet.KaufText(0).text(), "Attempt to sell 10");
}

// The timer rewrites the text only where value equals maximum. Row 0 is at 5 of 5, and rows 1 and
// 3 are at 0 of 0. Row 2 is at 6 of 7, so it keeps "stale".
TEST_F(VerkaufsFensterTest, EachTickRewritesTheRowsStandingAtTheirMaximum) {
    VerkaufsFenster& sheet = open({.aboard = {5, 0, 7, 0}});
    drag(sheet.KaufSlider(0), 5);
    drag(sheet.KaufSlider(2), 6);
    for (int64_t i = 0; i < 4; ++i) sheet.KaufText(i).setText("stale");
    tick(sheet.Timer1());
    // Rows without stock stand at their maximum 0 too.
    EXPECT_EQ(sheet.KaufText(0).text(), "Attempt to sell 5");
    EXPECT_EQ(sheet.KaufText(1).text(), "Attempt to sell 0");
    EXPECT_EQ(sheet.KaufText(2).text(), "stale");
    EXPECT_EQ(sheet.KaufText(3).text(), "Attempt to sell 0");
}

// Button 1 cancels. `au` stays false, even the preset hand-over of 3 is cleared, and the sheet
// closes.
TEST_F(VerkaufsFensterTest, CancelHandsOverNothing) {
    app.Handel(0) = 3;
    VerkaufsFenster& sheet = open({.aboard = {50, 0, 0, 0}});
    drag(sheet.KaufSlider(0), 20);
    sheet.VerkaufButtons(1).click();
    EXPECT_FALSE(app.au);
    EXPECT_EQ(handOver(app), (Amounts{0, 0, 0, 0}));
    EXPECT_EQ(VerkaufsFenster::find(), nullptr);
}

}  // namespace
