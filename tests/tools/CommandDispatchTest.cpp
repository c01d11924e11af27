/*
 * Drives tools::runCommandButton with a table of cases. Each case changes the app state set by the
 * constructor, sets the option key and presses one button number. The test then compares the
 * windows the shell was asked to show and the messages, in order, and checks that a refused
 * command leaves Sarokin alone. Further tests check that Transfer clears the chosen good, that Buy
 * books only a confirmed sheet, and that Retire asks question 3 before ending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "tools/CommandDispatch.h"

namespace {

using quendal_test::EngineTest;

// name becomes the test's suffix, and state runs after the constructor's defaults.
struct DispatchCase {
    const char* name;
    int64_t button;
    std::function<void(App&)> state;
    bool option;
    std::vector<Window> shown;
    std::vector<std::string> messages;
};

class CommandDispatch : public EngineTest, public ::testing::WithParamInterface<DispatchCase> {
  protected:
    // The defaults are 1000 in cash, a hold of 60, a whole ship and place 1. The stored-goods
    // cases show that only place 0 sells goods kept in Statistik1.
    CommandDispatch() {
        app.Zahlen(0) = 1000;
        app.ShipsHold = 60;
        app.ShipStatus = 100;
        app.AktuellerOrt = 1;
    }
};

TEST_P(CommandDispatch, RunsTheButtonsCommandWithItsChecks) {
    const DispatchCase& c = GetParam();
    c.state(app);
    optionKey = c.option;
    const int64_t sarokin = app.Sarokin;
    tools::runCommandButton(app, c.button);
    EXPECT_EQ(shell.shown, c.shown);
    EXPECT_EQ(shell.messages, c.messages);
    // A refused command refreshes nothing (a refresh would move the counter).
    if (c.shown.empty()) {
        EXPECT_EQ(app.Sarokin, sarokin);
    }
}

// Leaves the constructor's defaults as they are.
void none(App&) {}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CommandDispatch,
    ::testing::Values(
        DispatchCase{"BuyWithoutCash",
                     1,
                     [](App& a) { a.Zahlen(0) = 0; },
                     false,
                     {},
                     {"You can afford nothing."}},
        DispatchCase{"Buy", 1, none, false, {Window::KaufFenster}, {}},
        DispatchCase{"SellOnlyStoredAway",
                     2,
                     [](App& a) { a.Statistik1(2) = 5; },
                     false,
                     {},
                     {"You've noth' to sell."}},
        DispatchCase{"SellStoredInHongKong",
                     2,
                     [](App& a) {
                         // Place 0 opens the sell window for the same five stored units that are
                         // refused elsewhere.
                         a.Statistik1(2) = 5;
                         a.AktuellerOrt = 0;
                     },
                     false,
                     {Window::VerkaufsFenster},
                     {}},
        DispatchCase{"BankWithNothing",
                     3,
                     [](App& a) { a.Zahlen(0) = 0; },
                     false,
                     {},
                     {"You have no cash, Quendal."}},
        DispatchCase{"BankWithBalanceOnly",
                     3,
                     [](App& a) {
                         // A balance in Zahlen(2) alone is enough to open the bank.
                         a.Zahlen(0) = 0;
                         a.Zahlen(2) = 500;
                     },
                     false,
                     {Window::BankBesuchen},
                     {}},
        DispatchCase{"TransferWithoutCargo", 4, none, false, {}, {"You have no cargo, Quendal."}},
        DispatchCase{"TransferLastGoodHeld",
                     4,
                     [](App& a) {
                         a.Statistik0(1) = 3;
                         a.Statistik1(2) = 4;
                     },
                     false,
                     {Window::TransferCargoWindow},
                     {}},
        DispatchCase{"QuitTradingOverloaded",
                     5,
                     [](App& a) { a.IsOverload = true; },
                     false,
                     {},
                     {"Your ship is overloaded, Quendal!"}},
        DispatchCase{"QuitTrading", 5, none, false, {Window::LeavePort}, {}},
        DispatchCase{"BuyShipWithoutOffer",
                     6,
                     [](App& a) { a.PriceForNewShip = 0; },
                     false,
                     {Window::BuyShipWindow},
                     {}},
        // Cargo only: 60 - 50 is 10, although three cannons fill 30 more.
        DispatchCase{"BuyCannonCargoOnly",
                     7,
                     [](App& a) {
                         // One unit more, as in BuyCannonNoRoom, leaves 9 and is refused, so the
                         // window needs at least 10 free units.
                         a.Statistik0(3) = 50;
                         a.Zahlen(1) = 3;
                     },
                     false,
                     {Window::BuyCannonWindow},
                     {}},
        DispatchCase{"BuyCannonNoRoom",
                     7,
                     [](App& a) { a.Statistik0(3) = 51; },
                     false,
                     {},
                     {"Your ship would be overburdened, Quendal!"}},
        DispatchCase{"RepairDamaged",
                     8,
                     [](App& a) { a.ShipStatus = 98; },
                     false,
                     {Window::ReparaturFenster},
                     {}},
        DispatchCase{"RepairNearlyWhole",
                     8,
                     [](App& a) { a.ShipStatus = 99; },
                     false,
                     {Window::ReparaturfensterKlein},
                     {}},
        DispatchCase{"RepairWithOption", 8, none, true, {Window::SchiffDestr}, {}},
        DispatchCase{"Moneylender", 9, none, false, {Window::ElderMorrekFenster1Slider}, {}},
        DispatchCase{
            "MoneylenderWithOption", 9, none, true, {Window::ElderMorrekFenster2Slider}, {}},
        DispatchCase{"NoSuchButton", 0, none, false, {}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CommandDispatch, TransferNeverPreselectsAllGoods) {
    // Even with good 0 stored, the preselection of 4 goes back to 0 and transcargo stays false.
    app.ToDealWith = 4;
    app.Statistik1(0) = 7;
    tools::runCommandButton(app, 4);
    EXPECT_EQ(app.ToDealWith, 0);
    EXPECT_FALSE(app.transcargo);
}

TEST_F(CommandDispatch, BuyBooksOnlyAConfirmedSheet) {
    app.Preise(0) = 10;
    // The hook plays the sheet: it sets 3 units and confirms with au. At a price of 10, the 1000
    // in cash drops to 970 and 3 units go to Statistik0(0).
    shell.onShow[Window::KaufFenster] = [this] {
        app.Handel(0) = 3;
        app.PlaceToWarehouse = false;
        app.au = true;
    };
    tools::runCommandButton(app, 1);
    EXPECT_EQ(app.Zahlen(0), 970);
    EXPECT_EQ(app.Statistik0(0), 3);

    // Without au the sheet counts as not confirmed, so the cash stays at 970.
    shell.onShow[Window::KaufFenster] = [this] { app.Handel(0) = 3; };
    tools::runCommandButton(app, 1);
    EXPECT_EQ(app.Zahlen(0), 970);
}

TEST_F(CommandDispatch, RetireAsksAndCancelLeavesTheGame) {
    // answers is keyed by question number, and a yes ends the process, which the fixture raises as
    // ProcessEnded.
    shell.answers[3] = false;
    tools::runCommandButton(app, 10);
    EXPECT_EQ(shell.questions, std::vector<int64_t>{3});

    shell.answers[3] = true;
    EXPECT_THROW(tools::runCommandButton(app, 10), quendal_test::ProcessEnded);
    EXPECT_EQ(shell.questions, (std::vector<int64_t>{3, 3}));
}

}  // namespace
