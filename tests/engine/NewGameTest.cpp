#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

struct StartCase {
    int64_t option, cash, cannons, debt;
};

class NewGame : public EngineTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(NewGame, SetsTheStartValuesAndArrivesInHongKongInJanuary1860) {
    startUp();
    app.Zahlen(2) = 777;  // a previous game's bank balance
    app.Statistik1(2) = 40;
    app.Millionaire = true;
    shell.onShow[Window::NeuesSpielFenster640] = [&] {
        app.Startenmit = GetParam().option;
        app.NameDerFirma = "Jardine";
        app.au = true;
    };
    script(quendal_test::quietHongKongArrival());
    app.NeuesSpiel();

    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.Zahlen(0), GetParam().cash);
    EXPECT_EQ(app.Zahlen(1), GetParam().cannons);
    EXPECT_EQ(app.Zahlen(2), 0);
    EXPECT_EQ(app.Zahlen(3), GetParam().debt);  // no interest on the first arrival
    EXPECT_EQ(app.Statistik1(2), 0);
    EXPECT_EQ(app.Zahlen(4), 0);
    EXPECT_EQ(app.Zahlen(5), 10000);
    EXPECT_EQ(app.ShipsHold, 60);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.Year, 1860);
    EXPECT_EQ(app.Month, 1);
    EXPECT_EQ(app.PlayedMonth, 1);
    EXPECT_EQ(app.PlayedYears, 1);
    EXPECT_EQ(app.AktuellerOrt, 0);
    EXPECT_TRUE(app.LaufendesSpiel);
    EXPECT_TRUE(app.Millionaire);  // not reset by a new game
    EXPECT_EQ(app.Hauptfenster.Datum, "January 15,1860");
    EXPECT_EQ(app.Hauptfenster.Fenstertext0, "Jardine");
    // Counter 9, then one step per refresh: the new game's, the Hong Kong visit's,
    // the prices', the arrival's last.
    EXPECT_EQ(app.Sarokin, 13);
    EXPECT_EQ(app.Hauptfenster.CompradorText, "");
    // The first arrival asks the moneylender question like every Hong Kong arrival.
    EXPECT_EQ(shell.questions, std::vector<int64_t>{1});
    EXPECT_EQ(app.Preise(0), 17500);
    EXPECT_EQ(app.Statistik2(3), 12);
}

INSTANTIATE_TEST_SUITE_P(Options, NewGame,
                         ::testing::Values(StartCase{0, 400, 0, 5000}, StartCase{1, 0, 5, 0}));

TEST_F(EngineTest, CancellingTheNewGameWindowChangesNothing) {
    newQuietGame();
    app.Zahlen(0) = 12345;
    const int64_t serial = app.GameSerial;
    shell.onShow[Window::NeuesSpielFenster640] = [] {};
    app.NeuesSpiel();
    EXPECT_EQ(app.Zahlen(0), 12345);
    EXPECT_EQ(app.GameSerial, serial);
}

TEST_F(EngineTest, AGameStartedFromInsideTheDialogIsNotWipedByTheOuterCall) {
    newQuietGame();
    bool nested = false;
    shell.onShow[Window::NeuesSpielFenster640] = [&] {
        if (nested) {
            app.Startenmit = 1;
            app.au = true;
            return;
        }
        nested = true;  // Open Game: the loader starts a game of its own
        script(quendal_test::quietHongKongArrival());
        app.NeuesSpiel();
        app.Zahlen(0) = 999;  // the player's first deal in that game
        app.au = true;
    };
    app.NeuesSpiel();
    EXPECT_EQ(app.Zahlen(1), 5);
    EXPECT_EQ(app.Zahlen(0), 999);
    EXPECT_EQ(scriptedLeft(), 0u);
}

TEST_F(EngineTest, TheDonationIsDemandedAtTheFirstArrivalOfAGame) {
    startUp();
    app.Sarokin = 30;
    shell.onShow[Window::NeuesSpielFenster640] = [&] {
        app.Startenmit = 0;
        app.au = true;
    };
    script(quendal_test::quietHongKongArrival());
    app.NeuesSpiel();
    // 9 + the new game's refresh + the visit's refresh is above 10.
    EXPECT_NE(std::find(shell.shown.begin(), shell.shown.end(), Window::Donatewindow),
              shell.shown.end());
}

// One rule for every caller that must stop when a modal step ended or replaced
// its game: a lost ship, a new game and a loaded game each change every mark
// taken before; other steps change none.
TEST_F(EngineTest, AMarkChangesWhenTheGameEndsOrIsReplaced) {
    newQuietGame();
    const App::GameMark before = app.mark();
    app.aktualisieren();
    app.Zahlen(0) = 1;
    EXPECT_FALSE(before.changed());

    app.PlayedYears = 6;
    app.Ende();
    EXPECT_TRUE(before.changed());

    const App::GameMark afterLoss = app.mark();
    EXPECT_FALSE(afterLoss.changed());
    app.markNewGame();  // what a loader does
    EXPECT_TRUE(afterLoss.changed());

    const App::GameMark beforeNewGame = app.mark();
    script(quendal_test::quietHongKongArrival());
    app.NeuesSpiel();
    EXPECT_TRUE(beforeNewGame.changed());
}

}  // namespace
