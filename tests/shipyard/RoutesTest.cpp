// The ways into the shipyard: which sheet each route opens, the Option key read
// when the route decides, the close box of every sheet and the cannon's hold test.

#include <string>
#include <vector>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "ShipyardTestSupport.h"
#include "platform/core/Environment.h"
#include "platform/widgets/DesktopQueries.h"
#include "platform/widgets/MainWindow.h"
#include "shipyard/BuyCannonWindow.h"
#include "shipyard/BuyShipWindow.h"
#include "shipyard/Buyorrepairwindow.h"
#include "shipyard/ReparaturFenster.h"
#include "shipyard/ReparaturfensterKlein.h"
#include "shipyard/SchiffDestr.h"
#include "support/EngineFixture.h"
#include "support/WindowManagerClose.h"

namespace {

using quendal_test::EngineTest;
using quendal_test::windowManagerClose;
using shipyard_test::ShipyardTest;

// ---- Every repair route, with and without the Option key (scripted windows) ----

enum class Route { ToolbarRepair, ShipItemNoOffer, ShipItemChoice, CommandsMenu, Question };

// One scripted run: the route taken, the condition put into ShipStatus before it, whether the
// Option key is held, and the shipyard windows expected, in order.
struct RouteCase {
    Route route;
    int64_t condition;
    bool option;
    // Expected windows in the order shown; the event dialog is left out of both sides of the
    // comparison.
    std::vector<Window> shown;
};

// Gives five cases for each of the five routes, 25 in all, with the same conditions and keys for
// every route, so any route that decides differently from the others fails on its own trace.
std::vector<RouteCase> routeCases() {
    using W = Window;
    std::vector<RouteCase> cases;
    for (Route r : {Route::ToolbarRepair, Route::ShipItemNoOffer, Route::ShipItemChoice,
                    Route::CommandsMenu, Route::Question}) {
        // Only the choice route shows Buyorrepairwindow before the sheet it leads to, so its
        // expected list gains that window in front.
        const auto with = [r](Window w) {
            std::vector<Window> v;
            if (r == Route::ShipItemChoice) v.push_back(W::Buyorrepairwindow);
            v.push_back(w);
            return v;
        };
        // Without the key, 98 % expects the large repair sheet while 99 and 100 expect the small
        // one, which pins the boundary between 98 and 99.
        cases.push_back({r, 98, false, with(W::ReparaturFenster)});
        cases.push_back({r, 99, false, with(W::ReparaturfensterKlein)});
        cases.push_back({r, 100, false, with(W::ReparaturfensterKlein)});
        // With the key held, the destroy sheet is expected at 98 and at 100 alike: the key
        // outranks the condition.
        cases.push_back({r, 98, true, with(W::SchiffDestr)});
        cases.push_back({r, 100, true, with(W::SchiffDestr)});
    }
    return cases;
}

// Each route is entered through the App state it needs before its method runs.
class RepairRoutes : public EngineTest {
  protected:
    void take(Route route) {
        switch (route) {
            case Route::ToolbarRepair:
                app.RepairShipPreMethod();
                break;
            case Route::ShipItemNoOffer:
                // ShipMenu 3 with no price for a new ship: BuyRepairShipMethod shows no choice, so
                // the repair sheet is the first window, as the expected lists require.
                app.ShipMenu = 3;
                app.PriceForNewShip = 0;
                app.BuyRepairShipMethod();
                break;
            case Route::ShipItemChoice:
                // ShipMenu 2 with a price of 5000 puts the choice sheet up first; the onShow
                // handler set in the test then answers it.
                app.ShipMenu = 2;
                app.PriceForNewShip = 5000;
                app.BuyRepairShipMethod();
                break;
            case Route::CommandsMenu:
                // Entry 8 of the commands menu leads to the repair sheets here, as its expected
                // windows show.
                app._ChoosenCMdMenu_Action(8);
                break;
            case Route::Question:
                // The scripted shell answers question 2 with yes, and Frage selects that question
                // before the event dialog is shown.
                shell.answers[2] = true;
                app.Frage = 2;
                app.ShowEreignisDialog();
                break;
        }
    }
};

// The key is held while the route runs; it is read only when the route decides.
TEST_F(RepairRoutes, OpenTheDestroySheetWithAltElseTheRepairForTheCondition) {
    // Indexed by the Route's underlying value, so this list must stay in the enum's declaration
    // order.
    static const char* const names[] = {"toolbar repair", "ship item, no offer",
                                        "ship item, choice", "Commands menu", "repair question"};
    startUp();
    for (const RouteCase& c : routeCases()) {
        SCOPED_TRACE(::testing::Message() << names[static_cast<int>(c.route)] << " at "
                                          << c.condition << "%" << (c.option ? " with Alt" : ""));
        app.ShipStatus = c.condition;
        shell.shown.clear();
        // Simulates the choice sheet: it answers 2 (repair) and sets the key only while the sheet
        // is up, so a route that read the key before the choice would see the other value.
        shell.onShow[Window::Buyorrepairwindow] = [this, &c] {
            app.ChoosedOption = 2;
            optionKey = c.option;  // pressed while the choice was up
        };
        // On the choice route the key starts inverted. Only the value set while the sheet was up
        // gives the expected windows, which proves the key is read when the route decides and not
        // when it starts.
        optionKey = c.route == Route::ShipItemChoice ? !c.option : c.option;
        take(c.route);
        std::vector<Window> shown;
        // The Question route also shows the event dialog; dropping it lets all routes share one
        // expected list.
        for (Window w : shell.shown)
            if (w != Window::EreignisfensterDialog) shown.push_back(w);
        EXPECT_EQ(shown, c.shown);
    }
}

// ---- Alt on the real choice sheet ----

TEST_F(ShipyardTest, AltReturnOnRepairShipOpensTheDestroySheet) {
    // Fixed desktop answers, a 1024×768 main screen among them, so the real choice sheet opens the
    // same way on any display.
    platform::installDesktopQueries();
    platform::setMainScreenQuery([] { return platform::ScreenSize{1024, 768}; });
    for (bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "Alt+Return" : "Return");
        // Condition 90 and cash 10000, reset on each pass so the Alt run starts from the same
        // state as the plain one.
        port(90, 10000);
        app.ShipMenu = 2;
        app.PriceForNewShip = 5000;
        windows.shown.clear();
        // First act: picks the second radio, which answers 2 (repair). Return then accepts, with
        // Alt held or not.
        player.acts.push_back([alt](QWidget& sheet) {
            auto& choice = dynamic_cast<Buyorrepairwindow&>(sheet);
            QTest::mouseClick(&choice.ChooseRadio(1), Qt::LeftButton, {}, QPoint(8, 10));
            // Still held when the route decides, after the sheet has closed.
            QTest::keyPress(&choice, Qt::Key_Return, alt ? Qt::AltModifier : Qt::NoModifier);
        });
        // Second act closes whichever sheet the route opens, so nothing is repaired or destroyed
        // and ShipStatus stays 90.
        player.acts.push_back([](QWidget& sheet) { windowManagerClose(&sheet); });
        app.BuyRepairShipMethod();
        EXPECT_EQ(windows.shown,
                  (std::vector<Window>{Window::Buyorrepairwindow,
                                       alt ? Window::SchiffDestr : Window::ReparaturFenster}));
        EXPECT_EQ(app.ChoosedOption, 2);
        EXPECT_EQ(app.ShipStatus, 90);
        // Alt stays down after the keyPress; a spontaneous release clears it before the next pass,
        // and the check after it confirms the key reads as up.
        shipyard_test::releaseKeys();
        EXPECT_FALSE(platform::optionKeyDown());
    }
    platform::setDarkAppearanceQuery({});
    platform::setTickCountQuery({});
}

// ---- The close box of every sheet acts as its Cancel ----

struct CloseBoxCase {
    Window window;
    // The App member that shows the sheet, called through the pointer so one loop drives all six
    // sheets.
    void (App::*show)();
    int64_t refreshes;  // the repair sheets refresh on Cancel, the offer sheets do not
};

TEST_F(ShipyardTest, TheCloseBoxOfEverySheetActsAsItsCancel) {
    // Only the three repair sheets count a refresh (Sarokin +1) on close; the two offers and the
    // choice leave it.
    const CloseBoxCase cases[] = {
        {Window::ReparaturFenster, &App::ShowReparaturfenster, 1},
        {Window::ReparaturfensterKlein, &App::ShowRepFensterKlein, 1},
        {Window::SchiffDestr, &App::ShowSchiffDestrWndw, 1},
        {Window::BuyShipWindow, &App::ShowBuyShipWndw, 0},
        {Window::BuyCannonWindow, &App::ShowBuyCannonWndw, 0},
        {Window::Buyorrepairwindow, &App::ShowBuyorRepairWndw, 0},
    };
    // A plain widget stands in as the main window, so each sheet's parent can be compared with it.
    QWidget main;
    platform::setMainWindow(&main);
    for (const CloseBoxCase& c : cases) {
        // Every pass starts from condition 60 and cash 100000, so the checks below show that
        // closing bought, paid and repaired nothing.
        port(60, 100000);
        app.PriceForNewShip = 5000;
        app.PriceForNewCannon = 500;
        app.ShipMenu = 2;
        // ChoosedOption starts at 7 as a marker: only the choice sheet writes an answer, and its
        // close box answers 0, like Cancel.
        app.ChoosedOption = 7;
        windows.shown.clear();
        player.sheetsShown = 0;
        const int64_t sarokin = app.Sarokin;
        std::string name;
        // The name is captured by reference because it is only known once the sheet is up; the
        // trace is set after the show.
        player.acts.push_back([&name, &main](QWidget& sheet) {
            name = shipyard_test::sheetName(sheet);
            // A window-modal sheet of the main window, without a minimise button.
            EXPECT_EQ(sheet.windowModality(), Qt::WindowModal) << name;
            EXPECT_EQ(sheet.parentWidget(), &main) << name;
            EXPECT_FALSE(sheet.windowFlags() & Qt::WindowMinimizeButtonHint) << name;
            windowManagerClose(&sheet);
        });
        (app.*c.show)();
        SCOPED_TRACE(name);
        EXPECT_EQ(windows.shown, std::vector<Window>{c.window});
        EXPECT_EQ(app.Sarokin, sarokin + c.refreshes);
        EXPECT_EQ(app.ShipStatus, 60);
        // Cash and the cannon count, Zahlen(0) and Zahlen(1), are unchanged: closing paid nothing
        // and added no cannon.
        EXPECT_EQ(app.Zahlen(0), 100000);
        EXPECT_EQ(app.Zahlen(1), 0);
        EXPECT_EQ(app.ShipsHold, 60);
        EXPECT_EQ(app.PriceForNewShip, 5000);
        EXPECT_EQ(app.PriceForNewCannon, 500);
        EXPECT_EQ(app.ShipMenu, 2);
        EXPECT_EQ(app.ChoosedOption, c.window == Window::Buyorrepairwindow ? 0 : 7);
        // sheetsShown was zeroed before the show, so exactly one sheet appeared and the close box
        // opened no follow-up.
        EXPECT_EQ(player.sheetsShown, 1);
    }
    platform::setMainWindow(nullptr);
}

// ---- The cannon's ways in ----

class CannonWays : public ShipyardTest {
  protected:
    // A hold of 60 with cargo and three cannons, recounted as the main window does.
    void load(int64_t cargo) {
        // Condition 100, cash 10000 and a 60-unit hold; the cannon costs 500. The recount
        // afterwards makes ShipBelegt and ShipFree match the cargo and the three cannons.
        port(100, 10000);
        app.PriceForNewCannon = 500;
        app.Statistik0(0) = cargo;
        app.Zahlen(1) = 3;
        app.ShipBelegtMethode();
    }
    void expectHoldAgrees() {
        // Used hold is the cargo plus 30 for the three cannons, i.e. 10 units a cannon; free is
        // what is left of ShipsHold and may be negative.
        EXPECT_EQ(app.ShipBelegt, app.Statistik0(0) + 30);
        EXPECT_EQ(app.ShipFree, app.ShipsHold - app.ShipBelegt);
    }
};

// 60 - 50 is not below 10, so the toolbar's way opens the sheet, whose own count of
// the cannons then leaves only Cancel.
TEST_F(CannonWays, TheToolbarCountsTheCargoAloneAndKeepsTheHoldFigures) {
    // Cargo 50 uses 80 of 60 units (free -20), yet the toolbar subtracts only the cargo: 60 - 50 =
    // 10 is enough, so the sheet opens.
    load(50);
    player.acts.push_back([](QWidget& sheet) {
        auto& cannon = dynamic_cast<BuyCannonWindow&>(sheet);
        EXPECT_FALSE(cannon.BuyCannonButton(0).isEnabled());
        QTest::keyClick(&cannon, Qt::Key_Escape);
    });
    app.BuyCannonMethod();
    EXPECT_EQ(windows.shown, std::vector<Window>{Window::BuyCannonWindow});
    EXPECT_EQ(windows.messages,
              std::vector<std::string>{"Your ship would be overburdened, Quendal!"});
    expectHoldAgrees();

    windows.shown.clear();
    windows.messages.clear();
    // Cargo 51 leaves 60 - 51 = 9, below 10: no sheet, only the message, and the recounted hold
    // figures stay as they were.
    load(51);
    app.BuyCannonMethod();
    EXPECT_TRUE(windows.shown.empty());
    EXPECT_EQ(windows.messages,
              std::vector<std::string>{"Your ship would be overburdened, Quendal!"});
    expectHoldAgrees();
}

// Entry 7 of the commands menu applies the same cargo-only test as the toolbar.
TEST_F(CannonWays, TheCommandsMenuMakesTheSameTest) {
    load(51);
    app._ChoosenCMdMenu_Action(7);
    EXPECT_TRUE(windows.shown.empty());
    EXPECT_EQ(windows.messages,
              std::vector<std::string>{"Your ship would be overburdened, Quendal!"});
    expectHoldAgrees();

    windows.messages.clear();
    // Cargo 20 uses 50 units and leaves 10, so the buy button is enabled. Buying gives 4 cannons,
    // cash 10000 - 500 = 9500 and a full hold of 60 with 0 free.
    load(20);
    player.acts.push_back([](QWidget& sheet) {
        auto& cannon = dynamic_cast<BuyCannonWindow&>(sheet);
        ASSERT_TRUE(cannon.BuyCannonButton(0).isEnabled());
        QTest::mouseClick(&cannon.BuyCannonButton(0), Qt::LeftButton);
    });
    app._ChoosenCMdMenu_Action(7);
    EXPECT_EQ(windows.shown, std::vector<Window>{Window::BuyCannonWindow});
    EXPECT_EQ(app.Zahlen(1), 4);
    EXPECT_EQ(app.Zahlen(0), 9500);
    EXPECT_EQ(app.ShipBelegt, 60);
    EXPECT_EQ(app.ShipFree, 0);
}

// ---- The whole way through the choice ----

TEST_F(ShipyardTest, TheShipItemLeadsThroughTheChoiceToTheNewShip) {
    // Condition 80 in port 0 offers the repair on the choice sheet, and a price of 4000 makes
    // ShipMenu 2 offer a new ship as well.
    port(80, 10000);
    app.ShipMenu = 2;
    app.PriceForNewShip = 4000;
    // Return accepts the choice sheet's default selection, which leads to the ship offer rather
    // than the repairs.
    player.acts.push_back([](QWidget& sheet) { QTest::keyClick(&sheet, Qt::Key_Return); });
    player.acts.push_back([](QWidget& sheet) {
        auto& offer = dynamic_cast<BuyShipWindow&>(sheet);
        // At 80 % the offer uses the wording for a damaged ship.
        EXPECT_NE(offer.StaticText1().text().indexOf("damaged"), -1);
        QTest::keyClick(&offer, Qt::Key_Return);
    });
    app.BuyRepairShipMethod();
    EXPECT_EQ(windows.shown,
              (std::vector<Window>{Window::Buyorrepairwindow, Window::BuyShipWindow}));
    // The trade-in adds 50 units (60 → 110), restores the condition to 100, costs 10000 - 4000 =
    // 6000 and moves ShipMenu from 2 to 3.
    EXPECT_EQ(app.ShipsHold, 110);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.Zahlen(0), 6000);
    EXPECT_EQ(app.ShipMenu, 3);

    // With the offer taken, the ship item now leads to the repairs.
    windows.shown.clear();
    // With ShipMenu 3 the ship item skips the choice, and at 100 % the small repair sheet opens;
    // Escape closes it.
    player.acts.push_back([](QWidget& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); });
    app.BuyRepairShipMethod();
    EXPECT_EQ(windows.shown, std::vector<Window>{Window::ReparaturfensterKlein});
}

}  // namespace
