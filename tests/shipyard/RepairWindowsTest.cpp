// The partial-repair and the full-repair sheets.

#include <limits>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "ShipyardTestSupport.h"
#include "platform/widgets/AmountSlider.h"
#include "shell/PictureCanvas.h"
#include "shipyard/ReparaturFenster.h"
#include "shipyard/ReparaturfensterKlein.h"
#include "texts/Localization.h"

namespace {

using shipyard_test::ShipyardTest;

// The lowest 64-bit value, used as a ship condition to exercise the sheet's lower bound.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

QString text(const QLabel& label) {
    return label.text();
}

// The control's place in its window's coordinates.
QRect inWindow(const QWidget& control) {
    // Controls inside the group box report geometry relative to the box, so every place is mapped
    // to window coordinates before it is compared with the design.
    return {control.mapTo(control.window(), QPoint(0, 0)), control.size()};
}

// The player drags the knob to a value.
void drag(platform::AmountSlider& slider, int64_t value) {
    // The inner track counts from 0 at the slider's minimum, so with minimum 61 a value of 75 is
    // position 14.
    slider.track()->setSliderPosition(static_cast<int>(value - slider.minimum()));
}

// ---- Partial repair: layout ----

TEST_F(ShipyardTest, TheRepairSheetTakesTheWidthOfTheSizeClassAndTheControlsFollow) {
    struct Case {
        int64_t wndwSize;
        int width;
    };
    // Class 0 is 450 wide, class 1 is 500 wide, and every other class, 3 and -1 included, falls
    // back to 600.
    for (const Case& c : {Case{0, 450}, Case{1, 500}, Case{2, 600}, Case{3, 600}, Case{-1, 600}}) {
        SCOPED_TRACE(::testing::Message() << "WndwSize " << c.wndwSize);
        port(60, 1000);
        app.WndwSize = c.wndwSize;
        ReparaturFenster& sheet = ReparaturFenster::instance();
        // The design is for 600. Right-hand controls move by grow, and wide ones shrink by it, so
        // in class 0 (grow -150) OK sits at x 362.
        const int grow = c.width - 600;
        EXPECT_EQ(sheet.size(), QSize(c.width, 264));
        EXPECT_EQ(inWindow(sheet.Beginn()), QRect(20, 20, 560 + grow, 20));
        EXPECT_EQ(inWindow(sheet.StaticText1()), QRect(20, 52, 560 + grow, 40));
        EXPECT_EQ(inWindow(sheet.ShipButtons(1)), QRect(512 + grow, 231, 69, 20));
        EXPECT_EQ(inWindow(sheet.ShipButtons(0)), QRect(390 + grow, 231, 98, 20));
        EXPECT_EQ(inWindow(sheet.GroupBox1()), QRect(20, 104, 563 + grow, 105));
        EXPECT_EQ(inWindow(sheet.ProzentVonBis(0)), QRect(32, 175, 59, 20));
        EXPECT_EQ(inWindow(sheet.ProzentVonBis(1)), QRect(512 + grow, 175, 59, 20));
        EXPECT_EQ(inWindow(sheet.Slider1()), QRect(40, 140, 523 + grow, 23));
        EXPECT_EQ(inWindow(sheet.Auswahltext()), QRect(84, 175, 432 + grow, 20));
        // The width may range from 450 to 1024, while the height stays at 264.
        EXPECT_EQ(sheet.minimumSize(), QSize(450, 264));
        EXPECT_EQ(sheet.maximumSize(), QSize(1024, 264));
        closeSheets();
    }
}

// Resizing is clamped: 2000 becomes 1024 (grow 424, so OK moves to 512 + 424 = 936), and 100
// becomes 450 (the slider narrows to 523 - 150 = 373).
TEST_F(ShipyardTest, TheRepairSheetWidensTo1024AndNarrowsTo450Only) {
    port(60, 1000);
    app.WndwSize = 1;
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    sheet.resize(2000, 400);
    EXPECT_EQ(sheet.size(), QSize(1024, 264));
    EXPECT_EQ(inWindow(sheet.ShipButtons(1)), QRect(936, 231, 69, 20));
    sheet.resize(100, 100);
    EXPECT_EQ(sheet.size(), QSize(450, 264));
    EXPECT_EQ(inWindow(sheet.Slider1()), QRect(40, 140, 373, 23));
}

TEST_F(ShipyardTest, TheRepairSheetIsBuiltWithItsCaptionsAndButtonRoles) {
    port(60, 1000);
    ReparaturFenster& sheet = ReparaturFenster::instance();
    EXPECT_EQ(sheet.windowTitle(), QString("Repair Ship"));
    EXPECT_EQ(sheet.GroupBox1().title(), QString("Quendal, how much will ye spend?"));
    EXPECT_EQ(sheet.ShipButtons(1).text(), QString("OK"));
    EXPECT_EQ(sheet.ShipButtons(0).text(), QString("Cancel"));
    EXPECT_EQ(sheet.defaultButton(), &sheet.ShipButtons(1));
    EXPECT_EQ(sheet.cancelButton(), &sheet.ShipButtons(0));
    EXPECT_TRUE(sheet.Beginn().font().bold());
    EXPECT_FALSE(sheet.StaticText1().font().bold());
    EXPECT_EQ(sheet.ShipButtons(1).objectName(), QString("ShipButtons(1)"));
    EXPECT_EQ(sheet.ProzentVonBis(1).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(sheet.Auswahltext().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(sheet.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(sheet.windowFlags() & Qt::WindowCloseButtonHint);

    // Captions are fixed at build time, so the sheet is closed and built again after the language
    // switch. The language is reset to English so later tests see English texts.
    texts::setActiveLanguage("german");
    ShipyardTest::closeSheets();
    ReparaturFenster& german = ReparaturFenster::instance();
    EXPECT_EQ(german.windowTitle(), QString("Schiff reparieren"));
    EXPECT_EQ(german.ShipButtons(0).text(), QString("Abbrechen"));
    EXPECT_EQ(german.ShipButtons(1).text(), QString("OK"));
    texts::setActiveLanguage("english");
}

// ---- Partial repair: opening, slider and booking ----

TEST_F(ShipyardTest, ARepairFrom60OffersTheTargetsTheCashPaysFor) {
    // The third argument is the price per percent. From 60 the cheapest target is 61 at 61 x 3 =
    // 183. Cash 250 reaches 250 / 3 = 83, rounded down, and the whole ship is quoted as 100 x 3 =
    // 300.
    port(60, 250, 3);
    ReparaturFenster& sheet = ReparaturFenster::instance();
    EXPECT_EQ(text(sheet.Beginn()), QString::fromUtf8("Och, \u00B4tis a pity to be 40% damaged."));
    EXPECT_EQ(text(sheet.StaticText1()),
              QString("We can fix yer whole ship for 300, or make partial repairs if you wish."));
    EXPECT_EQ(sheet.Slider1().minimum(), 61);
    EXPECT_EQ(sheet.Slider1().maximum(), 83);
    EXPECT_EQ(sheet.Slider1().value(), 61);
    EXPECT_EQ(sheet.Slider1().pageStep(), 5);
    EXPECT_EQ(sheet.Slider1().lineStep(), 1);
    EXPECT_TRUE(sheet.Slider1().isEnabled());
    EXPECT_EQ(text(sheet.ProzentVonBis(0)), QString("61%"));
    EXPECT_EQ(text(sheet.ProzentVonBis(1)), QString("83%"));
    EXPECT_FALSE(sheet.ProzentVonBis(0).isHidden());
    EXPECT_EQ(text(sheet.Auswahltext()), QString("61%, costs 183"));
    EXPECT_TRUE(sheet.ShipButtons(1).isEnabled());
    EXPECT_EQ(sheet.Kosten, 3);
    EXPECT_EQ(sheet.Min, 61);
    EXPECT_EQ(sheet.Max, 83);
    EXPECT_EQ(sheet.Vorgabe, 61);
    EXPECT_EQ(sheet.ZuReparieren, 40);
    EXPECT_EQ(sheet.Gesamtkosten, 183);
    // Opening changes nothing.
    EXPECT_EQ(app.ShipStatus, 60);
    EXPECT_EQ(app.Zahlen(0), 250);
}

// OK without moving the slider books the minimum target 61 and takes 183 of the 250, leaving 67.
TEST_F(ShipyardTest, OKRightAwayRepairsToTheCheapestTargetAndRefreshesOnce) {
    port(60, 250, 3);
    app.ShipMenu = 3;
    const int64_t sarokin = app.Sarokin;
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    QTest::mouseClick(&sheet.ShipButtons(1), Qt::LeftButton);
    EXPECT_EQ(app.ShipStatus, 61);
    EXPECT_EQ(app.Zahlen(0), 67);
    EXPECT_EQ(app.ShipMenu, 3);
    // Sarokin rises by one and the main window's condition line is rewritten, once per closing.
    EXPECT_EQ(app.Sarokin, sarokin + 1);
    EXPECT_EQ(app.Hauptfenster.Zahlentext(7), "Good (61%)");
    EXPECT_EQ(ReparaturFenster::find(), nullptr);
}

TEST_F(ShipyardTest, TheSliderPricesEachTargetAndOKBooksTheLastOne) {
    port(60, 1000, 3);
    app.ShipMenu = 2;
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    // Cash 1000 would cover 333 percent at 3 each, but the maximum is capped at 100.
    EXPECT_EQ(sheet.Slider1().maximum(), 100);
    drag(sheet.Slider1(), 75);
    EXPECT_EQ(text(sheet.Auswahltext()), QString("75%, costs 225"));
    EXPECT_EQ(sheet.Vorgabe, 75);
    EXPECT_EQ(sheet.Gesamtkosten, 225);
    // PageUp adds the page step of 5 for a condition of 60, so 75 becomes 80.
    QTest::keyClick(sheet.Slider1().track(), Qt::Key_PageUp);
    EXPECT_EQ(sheet.Vorgabe, 80);
    // End jumps to the maximum of 100, which costs 100 x 3 = 300 and leaves 700 after OK.
    QTest::keyClick(sheet.Slider1().track(), Qt::Key_End);
    EXPECT_EQ(text(sheet.Auswahltext()), QString("100%, costs 300"));
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.Zahlen(0), 700);
    EXPECT_EQ(app.ShipMenu, 1);  // the larger ship stays on offer, the repair is done
}

// Cancel books nothing, even after the slider moved, but Sarokin still rises by one as it does
// after OK.
TEST_F(ShipyardTest, CancelChangesNothingButRefreshesTheMainWindow) {
    port(60, 1000, 3);
    app.ShipMenu = 2;
    const int64_t sarokin = app.Sarokin;
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    drag(sheet.Slider1(), 90);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(app.ShipStatus, 60);
    EXPECT_EQ(app.Zahlen(0), 1000);
    EXPECT_EQ(app.ShipMenu, 2);
    EXPECT_EQ(app.Sarokin, sarokin + 1);
    EXPECT_EQ(ReparaturFenster::find(), nullptr);
}

TEST_F(ShipyardTest, TheRepairSliderPagesByTheLowestTarget) {
    struct Case {
        int64_t condition;
        int64_t pageStep;
    };
    // The page step depends on the condition: below 10 (negatives included) it is 20, from 10 to
    // 59 it is 10, from 60 to 89 it is 5, and from 90 to 98 it is 2.
    for (const Case& c :
         {Case{0, 20}, Case{1, 20}, Case{9, 20}, Case{10, 10}, Case{59, 10}, Case{60, 5},
          Case{89, 5}, Case{90, 2}, Case{98, 2}, Case{-1, 20}, Case{-50, 20}}) {
        port(c.condition, 100000, 2);
        EXPECT_EQ(ReparaturFenster::instance().Slider1().pageStep(), c.pageStep)
            << "condition " << c.condition;
        closeSheets();
    }
}

// Cash 182 is one short of the cheapest target 61 x 3 = 183. The sheet shows the shortfall,
// disables the slider and OK, hides both end labels and sets Max to 0.
TEST_F(ShipyardTest, CashOneBelowTheCheapestRepairLeavesOnlyCancel) {
    port(60, 182, 3);
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    EXPECT_EQ(text(sheet.Auswahltext()),
              QString("At least 183. Quendal, you do not have enough cash!"));
    EXPECT_FALSE(sheet.Slider1().isEnabled());
    EXPECT_TRUE(sheet.ProzentVonBis(0).isHidden());
    EXPECT_TRUE(sheet.ProzentVonBis(1).isHidden());
    EXPECT_FALSE(sheet.ShipButtons(1).isEnabled());
    EXPECT_EQ(sheet.Slider1().maximum(), 100);  // the designed maximum stays
    EXPECT_EQ(sheet.Max, 0);
    // Return presses only an enabled default button.
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(ReparaturFenster::find(), &sheet);
    EXPECT_EQ(app.ShipStatus, 60);
    // Clicking the disabled OK does nothing either.
    QTest::mouseClick(&sheet.ShipButtons(1), Qt::LeftButton);
    EXPECT_EQ(app.ShipStatus, 60);
    EXPECT_EQ(app.Zahlen(0), 182);
}

// The selection line has the room between the two end labels; the longer shortfall
// line of the smallest class takes a smaller font rather than lose its ends.
TEST_F(ShipyardTest, TheSelectionLineShowsWholeInEverySizeClassAndLanguage) {
    // Each language is tried in each class, with cash that is short (182) and cash that is enough
    // (250). The line must fit its label at a font of at least 8 pixels.
    for (const char* language : {"english", "german"}) {
        texts::setActiveLanguage(language);
        for (const int64_t size : {0, 1, 2}) {
            for (const int64_t cash : {182, 250}) {
                SCOPED_TRACE(::testing::Message()
                             << language << ", class " << size << ", cash " << cash);
                port(60, cash, 3);
                app.WndwSize = size;
                ReparaturFenster& sheet = ReparaturFenster::instance();
                sheet.show();
                const QLabel& line = sheet.Auswahltext();
                EXPECT_LE(QFontMetrics(line.font()).horizontalAdvance(line.text()),
                          line.contentsRect().width())
                    << line.text().toStdString();
                EXPECT_GE(line.font().pixelSize(), 8);
                closeSheets();
            }
        }
    }
    // The language is reset so later tests see English texts.
    texts::setActiveLanguage("english");
}

// With no cash the German shortfall line omits the At least part that the English line carries.
TEST_F(ShipyardTest, InGermanTheShortCashLineNamesNoPrice) {
    texts::setActiveLanguage("german");
    port(60, 0, 3);
    ReparaturFenster& sheet = ReparaturFenster::instance();
    EXPECT_EQ(text(sheet.Auswahltext()), QString("Quendal, Ihr habt nicht genug Bargeld!"));
    texts::setActiveLanguage("english");
}

// Cash 183 pays exactly for 61 x 3, so the slider's range collapses to the single target 61 and OK
// leaves 0.
TEST_F(ShipyardTest, CashExactlyTheCheapestRepairOffersThatOneTarget) {
    port(60, 183, 3);
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    EXPECT_EQ(sheet.Slider1().minimum(), 61);
    EXPECT_EQ(sheet.Slider1().maximum(), 61);
    EXPECT_EQ(text(sheet.ProzentVonBis(1)), QString("61%"));
    QTest::mouseClick(&sheet.ShipButtons(1), Qt::LeftButton);
    EXPECT_EQ(app.Zahlen(0), 0);
    EXPECT_EQ(app.ShipStatus, 61);
}

// Below 0 a target costs nothing: the repair never pays the player.
TEST_F(ShipyardTest, AShipAtMinus50WithNoCashCanBeRepairedUpTo0ForNothing) {
    // At -50 the damage reads 150%, that is 100 minus the condition. Targets up to 0 cost nothing,
    // while 1% would cost 4, more than the cash of 0, so the maximum is 0.
    port(-50, 0, 4);
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    EXPECT_EQ(text(sheet.Beginn()), QString::fromUtf8("Och, \u00B4tis a pity to be 150% damaged."));
    EXPECT_EQ(sheet.Slider1().minimum(), -49);
    EXPECT_EQ(sheet.Slider1().maximum(), 0);
    EXPECT_EQ(text(sheet.Auswahltext()), QString("-49%, costs 0"));
    EXPECT_EQ(text(sheet.ProzentVonBis(0)), QString("-49%"));
    EXPECT_EQ(text(sheet.ProzentVonBis(1)), QString("0%"));
    EXPECT_EQ(sheet.Slider1().pageStep(), 20);
    drag(sheet.Slider1(), -10);
    EXPECT_EQ(text(sheet.Auswahltext()), QString("-10%, costs 0"));
    QTest::mouseClick(&sheet.ShipButtons(1), Qt::LeftButton);
    EXPECT_EQ(app.ShipStatus, -10);
    EXPECT_EQ(app.Zahlen(0), 0);
}

// Even a free target needs cash of at least 0, so debts of 30 leave only Cancel.
TEST_F(ShipyardTest, AShipAtMinus50WithDebtsInCashGetsNoRepair) {
    port(-50, -30, 4);
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    EXPECT_EQ(text(sheet.Auswahltext()),
              QString("At least 0. Quendal, you do not have enough cash!"));
    EXPECT_FALSE(sheet.ShipButtons(1).isEnabled());
    EXPECT_FALSE(sheet.Slider1().isEnabled());
    QTest::mouseClick(&sheet.ShipButtons(0), Qt::LeftButton);
    EXPECT_EQ(app.ShipStatus, -50);
    EXPECT_EQ(app.Zahlen(0), -30);
}

// The sheet reckons from -1 000 000 000 but leaves the condition as it is until OK.
TEST_F(ShipyardTest, AShipAtTheLowestConditionIsReckonedFromMinusOneBillion) {
    // The condition is reckoned from -1000000000, so ZuReparieren is 100 + 1000000000 and the
    // minimum target is -999999999. Cash 1000 at 5 each would reach 200, which is capped at 100.
    port(kMin, 1000, 5);
    ReparaturFenster& sheet = ReparaturFenster::instance();
    sheet.show();
    EXPECT_EQ(sheet.ZuReparieren, 1000000100);
    EXPECT_EQ(text(sheet.Beginn()),
              QString::fromUtf8("Och, \u00B4tis a pity to be 1000000100% damaged."));
    EXPECT_EQ(sheet.Slider1().minimum(), -999999999);
    EXPECT_EQ(sheet.Slider1().maximum(), 100);
    EXPECT_EQ(text(sheet.Auswahltext()), QString("-999999999%, costs 0"));
    EXPECT_EQ(app.ShipStatus, kMin);
    drag(sheet.Slider1(), 50);
    EXPECT_EQ(text(sheet.Auswahltext()), QString("50%, costs 250"));
    // Cancel leaves the stored condition at the 64-bit minimum.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(app.ShipStatus, kMin);
    EXPECT_EQ(app.Zahlen(0), 1000);

    // A fresh sheet reckons again from the stored condition. Booking 50 costs 50 x 5 = 250, which
    // leaves 750 and sets the condition to 50.
    ReparaturFenster& again = ReparaturFenster::instance();
    again.show();
    drag(again.Slider1(), 50);
    QTest::mouseClick(&again.ShipButtons(1), Qt::LeftButton);
    EXPECT_EQ(app.ShipStatus, 50);
    EXPECT_EQ(app.Zahlen(0), 750);
}

TEST_F(ShipyardTest, AMissingPriceIsDrawnAndKeptForTheVisit) {
    // A price of 0 counts as missing, so the sheet draws one when it is built.
    port(60, 1000, 0);
    script({0.5});  // 0.5 x 4 + 2 = 4
    ReparaturFenster::instance().close();
    // The drawn price is stored in the app, so it outlives the sheet.
    EXPECT_EQ(app.Reparaturkosten, 4);
    closeSheets();
    ReparaturFenster& again = ReparaturFenster::instance();  // no second draw
    EXPECT_EQ(again.Kosten, 4);
    // 61 x 4 = 244, reckoned with the stored price.
    EXPECT_EQ(text(again.Auswahltext()), QString("61%, costs 244"));
    // Nothing of the script is left, so building the sheet again made no second draw.
    EXPECT_EQ(scriptedLeft(), 0u);
}

// ---- Full repair ----

TEST_F(ShipyardTest, TheFullRepairSheetHasOneLayoutForEverySizeClass) {
    // The full-repair sheet ignores WndwSize, including 5, and always shows a picture.
    for (int64_t size : {0, 1, 2, 5}) {
        port(99, 500, 5);
        app.WndwSize = size;
        ReparaturfensterKlein& sheet = ReparaturfensterKlein::instance();
        EXPECT_EQ(sheet.size(), QSize(500, 198));
        EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
        EXPECT_EQ(sheet.Reparaturtext(0).geometry(), QRect(20, 20, 460, 20));
        EXPECT_EQ(sheet.Reparaturtext(1).geometry(), QRect(20, 52, 460, 68));
        EXPECT_EQ(sheet.Repairbutton(0).geometry(), QRect(411, 158, 69, 20));
        EXPECT_EQ(sheet.Repairbutton(1).geometry(), QRect(301, 158, 98, 20));
        EXPECT_EQ(sheet.Canvas1().geometry(), QRect(20, 146, 32, 32));
        EXPECT_FALSE(sheet.Canvas1().picture().isNull());
        EXPECT_EQ(sheet.windowTitle(), QString("Repair Ship"));
        EXPECT_EQ(sheet.defaultButton(), &sheet.Repairbutton(0));
        EXPECT_EQ(sheet.cancelButton(), &sheet.Repairbutton(1));
        EXPECT_TRUE(sheet.Reparaturtext(1).wordWrap());
        closeSheets();
    }
}

// The full repair always restores the condition to 100 and charges 100 x price, here 100 x 5 =
// 500, for only 1% damage. Unlike the ship and cannon offers, cash equal to the price is accepted.
// ShipMenu 2 becomes 1.
TEST_F(ShipyardTest, AFullRepairAt99CostsAHundredTimesThePrice) {
    port(99, 500, 5);
    app.ShipMenu = 2;
    ReparaturfensterKlein& sheet = ReparaturfensterKlein::instance();
    sheet.show();
    EXPECT_EQ(text(sheet.Reparaturtext(0)),
              QString::fromUtf8("Och, \u00B4tis a pity to be 1% damaged."));
    EXPECT_EQ(text(sheet.Reparaturtext(1)), QString("We can fix yer whole ship for 500."));
    EXPECT_TRUE(sheet.Repairbutton(0).isEnabled());
    EXPECT_EQ(sheet.Gesamtkosten, 500);
    EXPECT_EQ(sheet.Min, 100);
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(app.Zahlen(0), 0);  // cash equal to the price is enough
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.ShipMenu, 1);
    EXPECT_EQ(ReparaturfensterKlein::find(), nullptr);
}

// Cash 499 is one short of 500. In both languages the shortfall line names the price and OK is
// disabled, so only Escape closes the sheet and nothing changes.
TEST_F(ShipyardTest, TheFullRepairNamesThePriceWhenTheCashIsShortInEveryLanguage) {
    for (const char* language : {"english", "german"}) {
        texts::setActiveLanguage(language);
        port(99, 499, 5);
        ReparaturfensterKlein& sheet = ReparaturfensterKlein::instance();
        sheet.show();
        const QString expected =
            QString(language) == "german"
                ? QString("Mindestens 500. Quendal, Ihr habt nicht genug Bargeld!")
                : QString("At least 500. Quendal, you do not have enough cash!");
        EXPECT_EQ(text(sheet.Reparaturtext(1)), expected);
        EXPECT_FALSE(sheet.Repairbutton(0).isEnabled());
        QTest::keyClick(&sheet, Qt::Key_Return);  // the disabled default is not pressed
        EXPECT_EQ(ReparaturfensterKlein::find(), &sheet);
        QTest::keyClick(&sheet, Qt::Key_Escape);
        EXPECT_EQ(ReparaturfensterKlein::find(), nullptr);
        EXPECT_EQ(app.ShipStatus, 99);
        EXPECT_EQ(app.Zahlen(0), 499);
    }
    texts::setActiveLanguage("english");
}

// Only ShipMenu 2 is changed by a full repair. Even at 0% damage the price of 100 x 2 = 200 is
// charged, leaving 800.
TEST_F(ShipyardTest, TheFullRepairLeavesShipMenusOtherThan2) {
    for (int64_t menu : {0, 1, 3}) {
        port(100, 1000, 2);
        app.ShipMenu = menu;
        ReparaturfensterKlein& sheet = ReparaturfensterKlein::instance();
        sheet.show();
        EXPECT_EQ(text(sheet.Reparaturtext(0)),
                  QString::fromUtf8("Och, \u00B4tis a pity to be 0% damaged."));
        QTest::mouseClick(&sheet.Repairbutton(0), Qt::LeftButton);
        EXPECT_EQ(app.ShipMenu, menu);
        EXPECT_EQ(app.Zahlen(0), 800);
    }
}

TEST_F(ShipyardTest, TheFullRepairDrawsAMissingPriceFirst) {
    port(99, 10000, 0);
    // The missing price is drawn as 0.99 x 4 + 2 = 5.96 and kept as 5, so the whole ship is quoted
    // at 500.
    script({0.99});
    ReparaturfensterKlein& sheet = ReparaturfensterKlein::instance();
    EXPECT_EQ(app.Reparaturkosten, 5);
    EXPECT_EQ(text(sheet.Reparaturtext(1)), QString("We can fix yer whole ship for 500."));
}

}  // namespace
