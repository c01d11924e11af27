/*
 * Tests the guards of the menu entry points. Each entry checks cash, stock, place or ship state,
 * then either shows one message or opens one or more modal windows through the fixture's shell.
 * The shell records the windows and messages, and shell.onShow hooks run while a window is open to
 * set the fields a player would set there, such as Handel, au or ChoosedOption. A test can so
 * follow a trade from its entry point to the booking. Cases that share one App run in order and
 * build on each other's state.
 */
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

class EntryPoints : public EngineTest {
  protected:
    void SetUp() override {
        startUp();
        app.ShipsHold = 60;
        for (int64_t i = 0; i <= 3; ++i) app.Preise(i) = 100;
        // Good 0 costs 5000 and goods 1 to 3 cost 100 each.
        app.Preise(0) = 5000;
    }
    // Clears the shell's records first, so the result holds only what this action showed and said.
    std::vector<Window> shownOnly(std::function<void()> action) {
        shell.shown.clear();
        shell.messages.clear();
        action();
        return shell.shown;
    }
};

TEST_F(EntryPoints, BuyingIsRefusedWithoutCashOrWithTooLittleForOneUnit) {
    app.Zahlen(0) = 0;
    app.ToDealWith = 4;
    EXPECT_TRUE(shownOnly([&] { app.BuyCont(); }).empty());
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You can afford nothing."});

    // No cash at all gives one message; 30 in cash against the 5000 for good 0 gives the message
    // about too little cash.
    app.Zahlen(0) = 30;
    app.ToDealWith = 0;
    EXPECT_TRUE(shownOnly([&] { app.BuyCont(); }).empty());
    EXPECT_EQ(shell.messages, std::vector<std::string>{"Quendal, you do not have enough cash!"});

    app.Zahlen(0) = 5000;  // exactly one unit opens the sheet
    EXPECT_EQ(shownOnly([&] { app.BuyCont(); }), std::vector<Window>{Window::KaufEinsFenster});
    // ToDealWith 4 opens the KaufFenster sheet instead of the KaufEinsFenster sheet for one good.
    app.ToDealWith = 4;
    EXPECT_EQ(shownOnly([&] { app.BuyCont(); }), std::vector<Window>{Window::KaufFenster});
}

TEST_F(EntryPoints, AConfirmedSheetIsBookedAndACancelledOneIsNot) {
    app.Zahlen(0) = 1000;
    app.ToDealWith = 4;
    // The hook fills in a quantity but never sets au, so a sheet closed this way books nothing.
    shell.onShow[Window::KaufFenster] = [&] {
        app.Handel(1) = 3;
        app.PlaceToWarehouse = false;
    };
    app.BuyCont();  // closed without OK
    EXPECT_EQ(app.Statistik0(1), 0);
    // With au set, 3 units of good 1 at 100 are booked: 1000 - 300 = 700.
    shell.onShow[Window::KaufFenster] = [&] {
        app.Handel(1) = 3;
        app.au = true;
    };
    app.BuyCont();
    EXPECT_EQ(app.Statistik0(1), 3);
    EXPECT_EQ(app.Zahlen(0), 700);

    app.ToDealWith = 1;
    // Selling 2 of the 3 units of good 1 at 100 brings the cash to 900.
    shell.onShow[Window::VerkaufEinsFenster] = [&] {
        app.Handel(1) = 2;
        app.au = true;
    };
    app.SellCont();
    EXPECT_EQ(app.Statistik0(1), 1);
    EXPECT_EQ(app.Zahlen(0), 900);
}

TEST_F(EntryPoints, SellingNeedsStockAboardOrInTheHongKongWarehouse) {
    app.ToDealWith = 2;
    app.Statistik1(1) = 5;
    // The only stock is 5 units of good 1 in the warehouse, and that does not count at place 3.
    app.AktuellerOrt = 3;
    EXPECT_TRUE(shownOnly([&] { app.SellCont(); }).empty());
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You've noth' to sell."});
    app.AktuellerOrt = 0;  // the warehouse counts in Hong Kong, even for another good
    EXPECT_EQ(shownOnly([&] { app.SellCont(); }), std::vector<Window>{Window::VerkaufEinsFenster});
    app.ToDealWith = 4;
    EXPECT_EQ(shownOnly([&] { app.SellCont(); }), std::vector<Window>{Window::VerkaufsFenster});
}

TEST_F(EntryPoints, BankTransferAndMoneylenderGuards) {
    struct Case {
        std::function<void()> action;
        std::vector<Window> shown;
        std::vector<std::string> messages;
    };
    app.ToDealWith = 1;
    // The cases run in this order on one App. The first five meet an empty firm: bank and transfer
    // refuse, while both moneylender entries open their windows anyway. The sixth gives 1 in cash,
    // 1 in the bank and 1 stored unit, and the rest then pass their guards.
    const std::vector<Case> cases = {
        {[&] { app.VisitBankDeposit(); }, {}, {"You have no cash, Quendal."}},
        {[&] { app.VisitBankWithDraw(); },
         {},
         {"You didn't deposited money on the bank before, Quendal!"}},
        {[&] { app.TransferCont(); }, {}, {"You have no cargo, Quendal."}},
        {[&] { app.ElderMorrekBorrowCont(); }, {Window::ElderMorrekBorrowTextWndw}, {}},
        {[&] { app.ElderMorrekRepayCont(); }, {Window::ElderMorrekRepaySliderWndw}, {}},
        {[&] {
             app.Zahlen(0) = 1;
             app.Zahlen(2) = 1;
             app.Statistik1(1) = 1;
         },
         {},
         {}},
        {[&] { app.VisitBankDeposit(); }, {Window::BankDepositWndw}, {}},
        {[&] { app.VisitBankWithDraw(); }, {Window::BankWithDrawWndw}, {}},
        {[&] { app.TransferCont(); }, {Window::TransferCargoWindow}, {}},
        {[&] {
             // With the option key held, borrowing opens the slider window instead of the text
             // window.
             optionKey = true;
             app.ElderMorrekBorrowCont();
         },
         {Window::ElderMorrekBorrowSliderWndw},
         {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(shownOnly(cases[i].action), cases[i].shown) << "case " << i;
        EXPECT_EQ(shell.messages, cases[i].messages) << "case " << i;
    }
    EXPECT_TRUE(app.transcargo);
}

TEST_F(EntryPoints, ShipButtonChoosesBetweenTheLargerShipAndTheRepairs) {
    struct Case {
        int64_t shipMenu, price, condition, choice;
        bool option;
        std::vector<Window> shown;
    };
    // ShipMenu 1 goes straight to buying. ShipMenu 2 asks first and then follows the choice: 1
    // buys, 2 repairs, 3 with the option key opens SchiffDestr, and 0 opens nothing more. ShipMenu
    // 3 repairs, in the small window at 99 and the full one at 98.
    const std::vector<Case> cases = {
        {1, 5000, 100, 0, false, {Window::BuyShipWindow}},
        {2, 5000, 90, 1, false, {Window::Buyorrepairwindow, Window::BuyShipWindow}},
        {2, 5000, 90, 2, false, {Window::Buyorrepairwindow, Window::ReparaturFenster}},
        {2, 5000, 90, 3, true, {Window::Buyorrepairwindow, Window::SchiffDestr}},
        {2, 5000, 90, 0, false, {Window::Buyorrepairwindow}},
        {3, 0, 99, 0, false, {Window::ReparaturfensterKlein}},
        {3, 0, 98, 0, false, {Window::ReparaturFenster}},
    };
    for (const Case& c : cases) {
        app.ShipMenu = c.shipMenu;
        app.PriceForNewShip = c.price;
        app.ShipStatus = c.condition;
        optionKey = c.option;
        shell.onShow[Window::Buyorrepairwindow] = [&] { app.ChoosedOption = c.choice; };
        EXPECT_EQ(shownOnly([&] { app.BuyRepairShipMethod(); }), c.shown);
    }
}

TEST_F(EntryPoints, CannonCountsOnlyTheCargo) {
    app.Statistik0(0) = 45;
    app.Zahlen(1) = 3;  // used hold 75: overloaded, but the cannons do not count here
    app.ShipBelegtMethode();
    EXPECT_EQ(shownOnly([&] { app.BuyCannonMethod(); }),
              std::vector<Window>{Window::BuyCannonWindow});
    // The cargo is counted aside: used and free hold still agree.
    EXPECT_EQ(app.ShipBelegt, 75);
    EXPECT_EQ(app.ShipFree, -15);
    // With a hold of 60, 45 units of cargo pass and 51 are refused, so the cannons already aboard
    // play no part in this check.
    app.Statistik0(0) = 51;
    EXPECT_TRUE(shownOnly([&] { app.BuyCannonMethod(); }).empty());
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{"Your ship would be overburdened, Quendal!"});
}

TEST_F(EntryPoints, EntryPointsRecomputeTheWindowSize) {
    // A 1600 by 900 screen gives WndwSize 2, and the entry point recomputes it even though the
    // purchase is refused for lack of cash.
    platform::setMainScreenQuery([] { return platform::ScreenSize{1600, 900}; });
    app.Zahlen(0) = 0;
    app.BuyCont();
    EXPECT_EQ(app.WndwSize, 2);
}

}  // namespace
