// The purchase sheets within the engine's confirmation protocol: the engine clears
// App.au, shows the sheet through the shell's opener, and books only after OK.

#include <QPushButton>
#include <QTimer>
#include <functional>

#include "BuySheetFixture.h"
#include "shell/WindowOpeners.h"
#include "trade/buy/BuyWindows.h"

namespace {

using namespace buy_test;

class PurchaseProtocol : public BuySheetTest {
  protected:
    // The onShow hook runs each buy window modally, so BuyCont blocks in the sheet's loop until
    // the scripted play closes it; the ASSERT fails the test if openModal returns false.
    PurchaseProtocol() {
        registerBuyWindows();
        for (Window w : {Window::KaufFenster, Window::KaufEinsFenster})
            shell.onShow[w] = [w] { ASSERT_TRUE(shell::openModal(w)); };
    }

    // What the player does once the sheet is open; runs inside the sheet's modal loop.
    static void whileOpen(std::function<void()> play) {
        // A zero-delay single shot runs on the first pass of event processing, which the sheet's
        // modal loop provides, so find() can reach the open sheet.
        QTimer::singleShot(0, qApp, std::move(play));
    }
};

// ToDealWith 4 opens the all-goods sheet; 40 Opium and 60 Silk at 10 each spend exactly 1000 and
// fill the 100 free hold, so booking leaves cash and ShipFree at 0.
TEST_F(PurchaseProtocol, OkOnTheAllGoodsSheetHasTheEngineBook) {
    setMarket({});
    app.ToDealWith = 4;
    app.au = true;  // the engine clears it before the sheet opens
    whileOpen([] {
        KaufFenster* sheet = KaufFenster::find();
        ASSERT_NE(sheet, nullptr);
        drag(sheet->KaufSlider(0), 40);
        drag(sheet->KaufSlider(1), 60);
        sheet->KaufButtons(0).click();
    });
    app.BuyCont();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::KaufFenster});
    EXPECT_EQ(app.Zahlen(0), 0);
    EXPECT_EQ(app.Statistik0(0), 40);
    EXPECT_EQ(app.Statistik0(1), 60);
    EXPECT_EQ(app.ShipFree, 0);
}

struct Leave {
    const char* how;
    std::function<void(QDialog&)> close;
};

class LeavingWithoutOk : public PurchaseProtocol, public ::testing::WithParamInterface<Leave> {};

// A slider is moved before leaving to show the chosen amount is dropped: cash stays 1000 and
// nothing reaches Statistik0(2).
TEST_P(LeavingWithoutOk, BooksNothing) {
    setMarket({});
    app.ToDealWith = 4;
    whileOpen([] {
        KaufFenster* sheet = KaufFenster::find();
        ASSERT_NE(sheet, nullptr);
        drag(sheet->KaufSlider(2), 30);
        GetParam().close(*sheet);
    });
    app.BuyCont();
    EXPECT_FALSE(app.au);
    EXPECT_EQ(app.Zahlen(0), 1000);
    EXPECT_EQ(app.Statistik0(2), 0);
    EXPECT_EQ(KaufFenster::find(), nullptr);
}

// The name generator appends each how string, Cancel or Escape, to the test name.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWithoutOk,
    ::testing::Values(
        Leave{"Cancel", [](QDialog& s) { s.findChild<QPushButton*>("KaufButtons(1)")->click(); }},
        Leave{"Escape", [](QDialog& s) { QTest::keyClick(&s, Qt::Key_Escape); }}),
    [](const auto& param) { return std::string(param.param.how); });

// A full hold in port 0 makes the warehouse the target; the limit min(1000 / 10, 500) = 100 gives
// page step 20, so three page ups buy 60, booked into Statistik1 rather than Statistik0, taking
// 600 from cash.
TEST_F(PurchaseProtocol, TheOneGoodSheetBuysIntoTheWarehouseInHongKong) {
    setMarket({.port = 0, .aboard = 100, .warehouseFree = 500});
    app.ToDealWith = 2;
    whileOpen([] {
        KaufEinsFenster* sheet = KaufEinsFenster::find();
        ASSERT_NE(sheet, nullptr);
        for (int i = 0; i < 3; ++i) pageUp(sheet->KaufSlider());
        QTest::keyClick(sheet, Qt::Key_Return);
    });
    app.BuyCont();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::KaufEinsFenster});
    EXPECT_EQ(app.Statistik1(2), 60);
    EXPECT_EQ(app.Statistik0(2), 0);
    EXPECT_EQ(app.Zahlen(0), 400);
}

// Cash 95 at price 10 allows 9 Silk; one up press buys 1, leaving 85.
TEST_F(PurchaseProtocol, TheOneGoodSheetBuysIntoTheHoldElsewhere) {
    setMarket({.port = 3, .cash = 95});
    app.ToDealWith = 1;
    whileOpen([] {
        KaufEinsFenster* sheet = KaufEinsFenster::find();
        ASSERT_NE(sheet, nullptr);
        pressUp(sheet->UpDownArrows1());
        sheet->KaufButtons(0).click();
    });
    app.BuyCont();
    EXPECT_EQ(app.Statistik0(1), 1);
    EXPECT_EQ(app.Zahlen(0), 85);
}

}  // namespace
