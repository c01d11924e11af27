// The sale sheets within the engine's confirmation protocol: the engine clears App.au,
// shows the sheet through the shell's opener, and books only after OK.

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "SaleSheetFixture.h"
#include "shell/WindowOpeners.h"
#include "support/WindowManagerClose.h"
#include "trade/sell/SellWindows.h"

namespace {

using namespace sell_test;
using quendal_test::windowManagerClose;

// The constructor registers the sale windows and makes the shell's show hook open either sale
// sheet modally. The engine call in each test therefore waits in the sheet's loop until the
// player's moves close it, and shell.shown records which sheet the engine asked for.
class SaleProtocol : public SaleSheetTest {
  protected:
    SaleProtocol() {
        registerSellWindows();
        for (Window w : {Window::VerkaufsFenster, Window::VerkaufEinsFenster})
            shell.onShow[w] = [w] { ASSERT_TRUE(shell::openModal(w)); };
    }

    // What the player does once the sheet is open; runs inside the sheet's modal loop.
    static void whileOpen(std::function<void()> play) {
        // A zero-delay timer fires only once an event loop runs. Here that loop is the sheet's
        // modal loop, entered by the engine call that follows, so whileOpen must come before that
        // call.
        QTimer::singleShot(0, qApp, std::move(play));
    }
    template <typename Sheet>
    static Sheet& openOne() {
        // Throws instead of using ASSERT_, because gtest's fatal assertions only compile in
        // functions that return void, and this one returns a reference.
        Sheet* sheet = Sheet::find();
        if (!sheet) throw std::runtime_error("the sheet is not open");
        return *sheet;
    }
};

// Slider 0 is dragged to 40 opium and Arms gets one up press. The hold goes from 50 to 10 opium
// and from 20 to 19 Arms. Cash becomes 1000 + 40·10 + 1·12 = 1412, while Gesamtkosten(0) records
// only opium's 400.
TEST_F(SaleProtocol, OkOnTheAllGoodsSheetHasTheEngineBookTheHold) {
    setStock({.port = 2, .aboard = {50, 0, 20, 0}});
    app.ToDealWith = 4;
    app.au = true;  // the engine clears it before the sheet opens
    whileOpen([] {
        auto& sheet = openOne<VerkaufsFenster>();
        drag(sheet.KaufSlider(0), 40);
        pressUp(sheet.UpDownArrows1(2));
        sheet.VerkaufButtons(0).click();
    });
    app.SellCont();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::VerkaufsFenster});
    EXPECT_EQ(app.Statistik0(0), 10);
    EXPECT_EQ(app.Statistik0(2), 19);
    EXPECT_EQ(app.Zahlen(0), 1000 + 40 * priceOf(0) + 1 * priceOf(2));
    EXPECT_EQ(app.Gesamtkosten(0), 40 * priceOf(0));
}

// Port 0 with the warehouse box ticked and "complete amount" chosen sells the whole warehouse.
// That is 100·10 + 7·12 + 1·13 = 1097 on top of 1000, while the five of each good aboard stay put.
// Return triggers the default OK button.
TEST_F(SaleProtocol, TheCompleteAmountEmptiesTheHongKongWarehouse) {
    setStock({.port = 0, .aboard = {5, 5, 5, 5}, .warehouse = {100, 0, 7, 1}});
    app.ToDealWith = 4;
    whileOpen([] {
        auto& sheet = openOne<VerkaufsFenster>();
        sheet.CheckBox1().click();
        sheet.SellRadio(0).click();
        QTest::keyClick(&sheet, Qt::Key_Return);
    });
    app.SellCont();
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(app.Statistik1(i), 0) << i;
        EXPECT_EQ(app.Statistik0(i), 5) << i;
    }
    EXPECT_EQ(app.Zahlen(0), 1000 + 100 * priceOf(0) + 7 * priceOf(2) + priceOf(3));
    EXPECT_EQ(app.Zahlen(4), 0);  // the refresh ran
}

// Even with nothing to book, OK leaves au true. Every way of leaving without OK leaves it false,
// as LeavingWithoutOk checks.
TEST_F(SaleProtocol, OkWithoutMovingAnythingBooksNothing) {
    setStock({.aboard = {5, 5, 5, 5}});
    app.ToDealWith = 4;
    whileOpen([] { openOne<VerkaufsFenster>().VerkaufButtons(0).click(); });
    app.SellCont();
    EXPECT_TRUE(app.au);
    EXPECT_EQ(app.Zahlen(0), 1000);
    EXPECT_EQ(app.Statistik0(3), 5);
}

// Menu action 2 opens the all-goods sheet even though ToDealWith names one good, and it leaves
// ToDealWith at 2. The 450 width is size class 0, the stored WndwSize. Selling all 8 silk adds
// 8·11 to the cash.
TEST_F(SaleProtocol, TheCommandsMenuOpensTheAllGoodsSheetAtTheLastSizeClass) {
    setStock({.aboard = {0, 8, 0, 0}});
    app.ToDealWith = 2;
    app.WndwSize = 0;  // the screen would allow 1; the menu does not ask
    int width = 0;
    whileOpen([&width] {
        auto& sheet = openOne<VerkaufsFenster>();
        width = sheet.width();
        sheet.SellRadio(0).click();
        sheet.VerkaufButtons(0).click();
    });
    app._ChoosenCMdMenu_Action(2);
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::VerkaufsFenster});
    EXPECT_EQ(width, 450);
    EXPECT_EQ(app.ToDealWith, 2);
    EXPECT_EQ(app.Statistik0(1), 0);
    EXPECT_EQ(app.Zahlen(0), 1000 + 8 * priceOf(1));
}

// The parameter is the good's index, and it goes into ToDealWith.
class DropDownEntry : public SaleProtocol, public ::testing::WithParamInterface<int64_t> {};

TEST_P(DropDownEntry, OpensTheOneGoodSheetAndSellsThatGood) {
    const int64_t good = GetParam();
    setStock({.port = 5, .aboard = {30, 30, 30, 30}});
    app.ToDealWith = good;
    QString caption;
    whileOpen([&caption] {
        auto& sheet = openOne<VerkaufEinsFenster>();
        caption = sheet.KaufGruppe().title();
        // Three up presses choose 3 of that good's 30. So that good ends at 27 and the cash grows
        // by 3 times its price.
        for (int i = 0; i < 3; ++i) pressUp(sheet.UpDownArrows1());
        sheet.VerkaufButtons(0).click();
    });
    app.SellCont();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::VerkaufEinsFenster});
    const char* names[] = {"Opium", "Silk", "Arms", "General Cargo"};
    EXPECT_EQ(caption, names[good]);
    for (int64_t i = 0; i < 4; ++i) EXPECT_EQ(app.Statistik0(i), i == good ? 27 : 30) << i;
    EXPECT_EQ(app.Zahlen(0), 1000 + 3 * priceOf(good));
}

INSTANTIATE_TEST_SUITE_P(Goods, DropDownEntry, ::testing::Values(0, 1, 2, 3));

// At port 0 the box switches the sheet to the 500 silk in the warehouse. One PageUp then chooses
// 50, which leaves 450 there while the 9 aboard are untouched.
TEST_F(SaleProtocol, TheOneGoodSheetSellsOutOfTheWarehouseInHongKong) {
    setStock({.port = 0, .aboard = {0, 9, 0, 0}, .warehouse = {0, 500, 0, 0}});
    app.ToDealWith = 1;
    whileOpen([] {
        auto& sheet = openOne<VerkaufEinsFenster>();
        sheet.CheckBox1().click();
        pageUp(sheet.KaufSlider());
        sheet.VerkaufButtons(0).click();
    });
    app.SellCont();
    EXPECT_EQ(app.Statistik1(1), 450);
    EXPECT_EQ(app.Statistik0(1), 9);
    EXPECT_EQ(app.Zahlen(0), 1000 + 50 * priceOf(1));
}

// A way out of a sheet: a label for the test name and the action that closes the sheet.
struct Leave {
    const char* how;
    std::function<void(sell::SaleSheet&)> close;
};

struct LeaveCase {
    Leave leave;
    int64_t toDealWith;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.leave.how << " with ToDealWith " << c.toDealWith;
}

// Every case drags all sliders to 20 before leaving. After that, au must be false, no Handel may
// be set, the hold and cash must be unchanged, and neither sheet may remain.
class LeavingWithoutOk : public SaleProtocol, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWithoutOk, BooksNothing) {
    const LeaveCase& c = GetParam();
    setStock({.port = 0, .aboard = {50, 50, 50, 50}, .warehouse = {9, 9, 9, 9}});
    app.ToDealWith = c.toDealWith;
    whileOpen([&c] {
        // ToDealWith 4 opens the all-goods sheet and 0 to 3 open the one-good sheet, so the play
        // takes whichever of the two is found.
        sell::SaleSheet* sheet = VerkaufsFenster::find();
        if (!sheet) sheet = VerkaufEinsFenster::find();
        ASSERT_NE(sheet, nullptr);
        for (auto* slider : sheet->findChildren<platform::AmountSlider*>()) drag(*slider, 20);
        c.leave.close(*sheet);
    });
    app.SellCont();
    EXPECT_EQ(shell.shown.size(), 1u);
    EXPECT_FALSE(app.au);
    EXPECT_EQ(app.Zahlen(0), 1000);
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(app.Statistik0(i), 50) << i;
        EXPECT_EQ(app.Handel(i), 0) << i;
    }
    EXPECT_EQ(VerkaufsFenster::find(), nullptr);
    EXPECT_EQ(VerkaufEinsFenster::find(), nullptr);
}

const Leave kCancel{"Cancel", [](sell::SaleSheet& s) { s.VerkaufButtons(1).click(); }};
const Leave kEscape{"Escape", [](sell::SaleSheet& s) { QTest::keyClick(&s, Qt::Key_Escape); }};
const Leave kCloseButton{"CloseButton", [](sell::SaleSheet& s) { windowManagerClose(&s); }};

INSTANTIATE_TEST_SUITE_P(Ways, LeavingWithoutOk,
                         ::testing::Values(LeaveCase{kCancel, 4}, LeaveCase{kEscape, 4},
                                           LeaveCase{kCloseButton, 4}, LeaveCase{kCancel, 2},
                                           LeaveCase{kEscape, 0}, LeaveCase{kCloseButton, 3}),
                         [](const auto& test) {
                             // Gives names such as CancelAllGoods or EscapeOneGood. The six cases
                             // pair each way with a distinct count, so every name differs.
                             return std::string(test.param.leave.how) +
                                    (test.param.toDealWith == 4 ? "AllGoods" : "OneGood");
                         });

// Cancelling the one-good sheet after dragging to 30 still leaves Auswahl(0) at 30. The next
// all-goods sheet nevertheless starts its arrows from zero, so one press sells 1 and leaves 49,
// and Auswahl(0) becomes 1.
TEST_F(SaleProtocol, AChoiceLeftByTheOneGoodSheetDoesNotMoveTheNextSheetsArrows) {
    setStock({.aboard = {50, 0, 0, 0}});
    app.ToDealWith = 0;
    whileOpen([] {
        auto& sheet = openOne<VerkaufEinsFenster>();
        drag(sheet.KaufSlider(), 30);
        sheet.VerkaufButtons(1).click();
    });
    app.SellCont();
    EXPECT_EQ(app.Auswahl(0), 30);
    app.ToDealWith = 4;
    whileOpen([] {
        auto& sheet = openOne<VerkaufsFenster>();
        pressUp(sheet.UpDownArrows1(0));
        sheet.VerkaufButtons(0).click();
    });
    app.SellCont();
    EXPECT_EQ(app.Statistik0(0), 49);
    EXPECT_EQ(app.Auswahl(0), 1);
}

}  // namespace
