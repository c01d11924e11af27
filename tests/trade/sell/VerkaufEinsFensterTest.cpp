/*
 * Drives the one-good sale sheet directly, without the engine's protocol. Each test stocks the
 * ship and the Hong Kong warehouse, picks the good through ToDealWith, and shows the sheet. It
 * then moves the slider, the arrows or the warehouse box, or ticks the timer. It checks the slider
 * range, the label texts, which amount controls are enabled, and what OK or Cancel leaves in
 * Handel, Auswahl, PlaceToWarehouse and au.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "SaleSheetFixture.h"

namespace {

using namespace sell_test;

class VerkaufEinsFensterTest : public SaleSheetTest {
  protected:
    // The stock and the good are set before the sheet is shown, so the sheet reads both when it
    // opens.
    VerkaufEinsFenster& open(int64_t good, const Stock& stock) {
        setStock(stock);
        app.ToDealWith = good;
        return openSheet<VerkaufEinsFenster>();
    }
    // The slider, the arrows and the three labels.
    static std::vector<bool> amountControlsEnabled(const VerkaufEinsFenster& sheet) {
        return {sheet.KaufSlider().isEnabled(), sheet.UpDownArrows1().isEnabled(),
                sheet.KaufText().isEnabled(), sheet.LinkeSpalte().isEnabled(),
                sheet.RechteSpalte().isEnabled()};
    }
    // Five entries, in step with amountControlsEnabled's five controls.
    static std::vector<bool> all(bool enabled) { return std::vector<bool>(5, enabled); }
};

struct Good {
    int64_t index;
    const char* name;
};

void PrintTo(const Good& g, std::ostream* os) {
    *os << g.name;
}

class VerkaufEinsFensterGoods : public VerkaufEinsFensterTest,
                                public ::testing::WithParamInterface<Good> {};

// Handel of the good and Gesamtkosten(3 - good) are preset and must be cleared by opening. The
// slider's maximum and the right label take the good's cargo aboard, which is 10·(index+1). At the
// default port 1 the warehouse box is disabled and PlaceToWarehouse stays false.
TEST_P(VerkaufEinsFensterGoods, OpensForTheChosenGoodOverItsCargoAboard) {
    const Good& g = GetParam();
    app.Handel(g.index) = 9;
    app.Gesamtkosten(3 - g.index) = 90;
    VerkaufEinsFenster& sheet =
        open(g.index, {.aboard = {10, 20, 30, 40}, .warehouse = {1, 1, 1, 1}});
    EXPECT_EQ(sheet.KaufGruppe().title(), g.name);
    EXPECT_EQ(app.Handel(g.index), 0);
    EXPECT_EQ(app.Gesamtkosten(3 - g.index), 0);
    EXPECT_EQ(sheet.KaufSlider().maximum(), 10 * (g.index + 1));
    EXPECT_EQ(sheet.RechteSpalte().text(), QString::number(10 * (g.index + 1)));
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to sell 0");
    EXPECT_EQ(amountControlsEnabled(sheet), all(true));
    EXPECT_FALSE(sheet.CheckBox1().isEnabled());
    EXPECT_FALSE(app.PlaceToWarehouse);
}

INSTANTIATE_TEST_SUITE_P(Each, VerkaufEinsFensterGoods,
                         ::testing::Values(Good{0, "Opium"}, Good{1, "Silk"}, Good{2, "Arms"},
                                           Good{3, "General Cargo"}),
                         [](const auto& test) {
                             return "Good" + std::to_string(test.param.index);
                         });

// At port 0 the box is enabled. Unticked, the sheet reads the 0 Arms aboard, so its maximum is 0
// and the amount controls are off. Ticked, it reads the 40 in the warehouse, and the controls come
// on with page step 10.
TEST_F(VerkaufEinsFensterTest, InHongKongTheBoxSwitchesBetweenHoldAndWarehouse) {
    VerkaufEinsFenster& sheet =
        open(2, {.port = 0, .aboard = {5, 0, 0, 0}, .warehouse = {0, 0, 40, 0}});
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    EXPECT_EQ(sheet.KaufSlider().maximum(), 0);
    EXPECT_EQ(sheet.KaufSlider().value(), 0);
    EXPECT_EQ(sheet.RechteSpalte().text(), "0");
    EXPECT_EQ(amountControlsEnabled(sheet), all(false));

    sheet.CheckBox1().click();
    EXPECT_EQ(sheet.KaufSlider().maximum(), 40);
    EXPECT_EQ(sheet.KaufSlider().pageStep(), 10);
    EXPECT_EQ(amountControlsEnabled(sheet), all(true));
    EXPECT_TRUE(app.PlaceToWarehouse);

    sheet.CheckBox1().click();
    EXPECT_EQ(amountControlsEnabled(sheet), all(false));
    EXPECT_FALSE(app.PlaceToWarehouse);
}

// Silk has none aboard and none in the warehouse, but OK and Cancel stay usable. OK still sets au,
// with Handel(1) left at 0.
TEST_F(VerkaufEinsFensterTest, AGoodWithoutStockStillOpensAndSellsNothing) {
    VerkaufEinsFenster& sheet =
        open(1, {.port = 0, .aboard = {5, 0, 0, 0}, .warehouse = {0, 0, 7, 0}});
    EXPECT_EQ(amountControlsEnabled(sheet), all(false));
    EXPECT_TRUE(sheet.CheckBox1().isEnabled());
    EXPECT_TRUE(sheet.VerkaufButtons(0).isEnabled());
    EXPECT_TRUE(sheet.VerkaufButtons(1).isEnabled());
    sheet.VerkaufButtons(0).click();
    EXPECT_TRUE(app.au);
    EXPECT_EQ(app.Handel(1), 0);
}

// With 1 aboard, a second up press cannot pass 1 but still rewrites the text over "stale". Two
// down presses from 1 stop at 0, and Auswahl follows the slider each time.
TEST_F(VerkaufEinsFensterTest, ArrowsStepByOneWithinTheStock) {
    VerkaufEinsFenster& sheet = open(0, {.aboard = {1, 0, 0, 0}});
    pressUp(sheet.UpDownArrows1());
    EXPECT_EQ(sheet.KaufSlider().value(), 1);
    EXPECT_EQ(app.Auswahl(0), 1);
    sheet.KaufText().setText("stale");
    pressUp(sheet.UpDownArrows1());
    EXPECT_EQ(sheet.KaufSlider().value(), 1);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to sell 1");
    pressDown(sheet.UpDownArrows1());
    pressDown(sheet.UpDownArrows1());
    EXPECT_EQ(sheet.KaufSlider().value(), 0);
    EXPECT_EQ(app.Auswahl(0), 0);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to sell 0");
}

// An Auswahl of 30 left by an earlier sheet does not carry over, so the first press gives 1, not
// 31.
TEST_F(VerkaufEinsFensterTest, TheFirstArrowStepsFromZeroWhateverAnEarlierSheetChose) {
    app.Auswahl(3) = 30;
    VerkaufEinsFenster& sheet = open(3, {.aboard = {0, 0, 0, 50}});
    pressUp(sheet.UpDownArrows1());
    EXPECT_EQ(sheet.KaufSlider().value(), 1);
    EXPECT_EQ(app.Auswahl(3), 1);
}

// After 30 is chosen from the 50 aboard, switching to the warehouse's 10 brings the slider down to
// 10 and rewrites the text. OK then hands over 10 from the warehouse.
TEST_F(VerkaufEinsFensterTest, AnAmountAboveTheWarehouseStockComesDown) {
    VerkaufEinsFenster& sheet =
        open(0, {.port = 0, .aboard = {50, 0, 0, 0}, .warehouse = {10, 0, 0, 0}});
    drag(sheet.KaufSlider(), 30);
    EXPECT_EQ(app.Auswahl(0), 30);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to sell 30");
    sheet.CheckBox1().click();
    EXPECT_EQ(sheet.KaufSlider().value(), 10);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to sell 10");
    sheet.VerkaufButtons(0).click();
    EXPECT_EQ(app.Handel(0), 10);
    EXPECT_TRUE(app.PlaceToWarehouse);
}

// A stock of a million is shown unformatted, and the page step grows with it to 2000.
TEST_F(VerkaufEinsFensterTest, LargeStocksShowPlainDigits) {
    VerkaufEinsFenster& sheet = open(2, {.aboard = {0, 0, 1000000, 0}});
    EXPECT_EQ(sheet.RechteSpalte().text(), "1000000");
    EXPECT_EQ(sheet.KaufSlider().pageStep(), 2000);
    drag(sheet.KaufSlider(), 1000000);
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to sell 1000000");
}

// Return triggers the default OK button. OK closes the sheet and sets only the chosen good's
// Handel.
TEST_F(VerkaufEinsFensterTest, OkHandsOverTheChosenGoodOnly) {
    VerkaufEinsFenster& sheet = open(1, {.aboard = {60, 60, 60, 60}});
    drag(sheet.KaufSlider(), 25);
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_TRUE(app.au);
    EXPECT_EQ(app.Handel(0), 0);
    EXPECT_EQ(app.Handel(1), 25);
    EXPECT_EQ(app.Handel(2), 0);
    EXPECT_EQ(app.Handel(3), 0);
    EXPECT_FALSE(app.PlaceToWarehouse);
    EXPECT_EQ(VerkaufEinsFenster::find(), nullptr);
}

// A tick compares Auswahl with the slider. While both are 12 it leaves the text alone. Once
// Auswahl is set to 3, the tick rewrites the text from the slider's 12 but does not write 12 back
// into Auswahl.
TEST_F(VerkaufEinsFensterTest, ATickRewritesTheTextOnlyWhenTheChosenAmountDiffers) {
    VerkaufEinsFenster& sheet = open(0, {.aboard = {50, 0, 0, 0}});
    drag(sheet.KaufSlider(), 12);
    sheet.KaufText().setText("stale");
    tick(sheet.Timer1());
    EXPECT_EQ(sheet.KaufText().text(), "stale");
    app.Auswahl(0) = 3;
    tick(sheet.Timer1());
    EXPECT_EQ(sheet.KaufText().text(), "Attempt to sell 12");
    EXPECT_EQ(app.Auswahl(0), 3);
}

// Escape acts as the cancel button: the sheet closes with au false and nothing handed over.
TEST_F(VerkaufEinsFensterTest, CancelHandsOverNothing) {
    VerkaufEinsFenster& sheet = open(0, {.aboard = {50, 0, 0, 0}});
    drag(sheet.KaufSlider(), 20);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(app.au);
    EXPECT_EQ(app.Handel(0), 0);
    EXPECT_EQ(VerkaufEinsFenster::find(), nullptr);
}

}  // namespace
