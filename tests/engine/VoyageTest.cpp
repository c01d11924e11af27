/*
 * Tests of a voyage from Hong Kong on a quiet new game. HafenVerlassenMethod checks the
 * destination and the load, writes the departure line, and sails through AufSee. AufSee may meet
 * pirates through PiratenMethode, a storm or a drift off course, then arrives and advances the
 * month. Scripted draws fix every random choice, and sail() checks that all of them were used, so
 * each case shows the exact number of draws its path takes. Failures and losses are checked to
 * leave the month, the port and the report unchanged.
 */
#include "platform/core/Failures.h"
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;
using quendal_test::quietArrival;

class Voyage : public EngineTest {
  protected:
    void SetUp() override {
        newQuietGame();
        // Cleared so no pirate fleet or leftover ships from the new game start an encounter.
        app.Sarokin = 0;
        app.NumberOfPirates = 0;
        shell.messages.clear();
        shell.eventMessages.clear();
        shell.shown.clear();
    }
    static std::vector<double> join(std::vector<double> a, const std::vector<double>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Sets the destination before the draws, since the departure reads NeuerOrt.
    void sail(int64_t to, const std::vector<double>& draws) {
        app.NeuerOrt = to;
        script(draws);
        app.HafenVerlassenMethod();
        EXPECT_EQ(scriptedLeft(), 0u);
    }
};

TEST_F(Voyage, AQuietVoyageArrivesOneMonthLater) {
    sail(2, join(quendal_test::quietVoyage(), quietArrival()));
    EXPECT_EQ(app.AktuellerOrt, 2);
    EXPECT_EQ(app.Month, 2);
    EXPECT_EQ(app.Hauptfenster.CompradorText, "Leaving Hong Kong\rArriving at Saigon");
    // A completed voyage sets QTrad in the toolbar.
    EXPECT_TRUE(app.Hauptfenster.toolbar.QTrad);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(Voyage, AnOverloadedShipNeverSailsAndStaysWhereItIs) {
    // 61 units of good 3 overload the new game's ship once aktualisieren recomputes the load.
    app.Statistik0(3) = 61;
    app.aktualisieren();
    app.NeuerOrt = 4;
    app.HafenVerlassenMethod();
    EXPECT_EQ(shell.messages, std::vector<std::string>{"Your ship is overloaded, Quendal!"});
    EXPECT_EQ(app.Month, 1);
    // The refused destination is forgotten: a later location refresh keeps the ship home.
    EXPECT_EQ(app.NeuerOrt, 0);
    app.SetWndwSize();
    EXPECT_EQ(app.AktuellerOrt, 0);
}

TEST_F(Voyage, TheCurrentPortIsRefusedWithTheEventMessage) {
    app.NeuerOrt = 0;
    app.HafenVerlassenMethod();
    EXPECT_EQ(shell.eventMessages,
              std::vector<std::string>{"You're already in Hong Kong, Quendal."});
    EXPECT_EQ(app.Month, 1);
}

// A destination that is no port (a loaded file or a cheat may hold any number) fails
// before the month, the report, the toolbar or the location change.
class NoPort : public Voyage, public ::testing::WithParamInterface<int64_t> {};

TEST_P(NoPort, FailsBeforeAnythingChanges) {
    // Run with and without overload to show the port check comes before the overload message.
    for (bool overloaded : {false, true}) {
        app.Statistik0(3) = overloaded ? 61 : 0;
        app.aktualisieren();
        const std::string report = app.Hauptfenster.CompradorText;
        const bool qtrad = app.Hauptfenster.toolbar.QTrad;
        app.NeuerOrt = GetParam();
        EXPECT_THROW(app.HafenVerlassenMethod(), platform::OutOfBoundsException);
        EXPECT_EQ(app.NeuerOrt, GetParam());
        EXPECT_EQ(app.Month, 1);
        EXPECT_EQ(app.AktuellerOrt, 0);
        EXPECT_EQ(app.Nachricht, 0);
        EXPECT_EQ(app.Hauptfenster.CompradorText, report);
        EXPECT_EQ(app.Hauptfenster.toolbar.QTrad, qtrad);
        EXPECT_TRUE(shell.messages.empty());
        EXPECT_TRUE(shell.eventMessages.empty());
    }
    // The game goes on: the next departure to a port sails.
    app.Statistik0(3) = 0;
    app.aktualisieren();
    sail(6, join(quendal_test::quietVoyage(), quietArrival()));
    EXPECT_EQ(app.AktuellerOrt, 6);
    EXPECT_EQ(app.Month, 2);
}

// 7 and 8 lie just past the ports 0 to 6 that the other tests use; -1 and INT64_MIN are negative.
INSTANTIATE_TEST_SUITE_P(Destinations, NoPort, ::testing::Values(7, 8, -1, INT64_MIN));

struct StormCase {
    double roll;
    const char* report;
};

class Storm : public Voyage, public ::testing::WithParamInterface<StormCase> {};

TEST_P(Storm, WritesItsMessagesAndNeverDamagesTheShip) {
    // A quiet opening of 0.9, 0.5 and 0.9, then the storm roll: 0.36 brings no storm, 0.3 a storm,
    // 0.15 a storm with the sinking line. The ship keeps 100 in every case.
    std::vector<double> draws{0.9, 0.5, 0.9, GetParam().roll};
    sail(2, join(draws, quietArrival()));
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.Hauptfenster.CompradorText, GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, Storm,
    ::testing::Values(StormCase{0.36, "Leaving Hong Kong\rArriving at Saigon"},
                      StormCase{0.3, "Leaving Hong Kong\rStorm, Quendal!\rArriving at Saigon"},
                      StormCase{0.15,
                                "Leaving Hong Kong\rStorm, Quendal!\rI think we're going "
                                "down!\rArriving at Saigon"}));

struct DriftCase {
    int64_t destination;
    double draw;
    int64_t reached;
};

class Drift : public Voyage, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(Drift, BlowsTheShipOffCourse) {
    const int64_t reached = GetParam().reached;
    // After the same opening, 0.1 drives the ship off course and the last draw picks the port
    // reached, whatever the destination was.
    std::vector<double> draws{0.9, 0.5, 0.9, 0.1, GetParam().draw};
    // Landing in Hong Kong (port 0) needs its own arrival draws.
    sail(GetParam().destination,
         join(draws, reached == 0 ? quendal_test::quietHongKongArrival() : quietArrival()));
    EXPECT_EQ(app.AktuellerOrt, reached);
    ASSERT_EQ(shell.eventMessages.size(), 1u);
    EXPECT_EQ(shell.eventMessages[0],
              "We've been blown off course to " + app.Ortsname(reached) + ".");
    // nLoc holds the port reached as a double.
    EXPECT_EQ(app.nLoc, static_cast<double>(reached));
}

INSTANTIATE_TEST_SUITE_P(Draws, Drift,
                         ::testing::Values(DriftCase{2, 0.45, 4}, DriftCase{2, 0.25, 3},
                                           DriftCase{6, 0.65, 6}, DriftCase{3, 0.95, 6},
                                           DriftCase{1, 0.05, 0}));

TEST_F(Voyage, PiratesAttackWithACountFromTheHold) {
    struct Case {
        int64_t hold, sarokin;
        std::vector<double> draws;  // the attack decision only
        int64_t count;
        bool fleet;
        const char* intro;
    };
    // With hold 60, a first draw of 0.3 attacks, and the second sets the count: 0.2 gives 3, 0.5
    // gives 1, 0.9 gives 2. A hold of 1000 with 0.0 reaches the cap of 48.
    const std::vector<Case> cases = {
        {60, 0, {0.3, 0.2}, 3, false, "3 hostile ships approaching, Quendal!"},
        {60, 0, {0.3, 0.5}, 1, false, "One hostile ship approachs, Quendal!"},
        {60, 0, {0.3, 0.9}, 2, false, "2 hostile ships approaching, Quendal!"},
        {1000, 0, {0.3, 0.0}, 48, false, "48 hostile ships approaching, Quendal!"},
        // the fleet in step 1 (digit 7), attack, count 5 - 0 + 16 / 5, fleet again
        {60, 16, {0.7, 0.9, 0.0, 0.5}, 8, true, "8 ships of Sarokin's pirate fleet, Quendal!"},
    };
    for (const Case& c : cases) {
        app.ShipsHold = c.hold;
        app.Sarokin = c.sarokin;
        app.NumberOfPirates = 0;
        shell.messages.clear();
        script(c.draws);
        // Each case is scripted on its own, and NumberOfPirates is reset so no earlier count
        // carries over.
        app.PiratenMethode();
        EXPECT_EQ(scriptedLeft(), 0u);
        EXPECT_EQ(app.NumberOfPirates, c.count);
        EXPECT_EQ(app.SarokinsPiraten, c.fleet);
        EXPECT_EQ(shell.messages, std::vector<std::string>{c.intro});
    }
}

TEST_F(Voyage, ARecountWithoutAttackWritesTheReportAndIsCappedAtFortyEight) {
    app.ShipsHold = 60;
    // With no attack, the recount's lines go into the report instead of the shell's message boxes.
    script({0.9, 0.0, 0.1});  // no attack; recount 5 - 0; 1 in 3 chance taken
    app.PiratenMethode();
    EXPECT_EQ(app.NumberOfPirates, 5);
    EXPECT_EQ(app.Hauptfenster.CompradorText,
              "5 ships of Sarokin's pirate fleet, Quendal!\rGood joss! They let us be!\r5 "
              "hostile ships approaching, Quendal!");
    EXPECT_TRUE(shell.messages.empty());

    // A huge hold would give a huge recount; it stays at the cap of 48.
    app.ShipsHold = 100000;
    app.NumberOfPirates = 0;
    script({0.9, 0.0, 0.9});
    app.PiratenMethode();
    EXPECT_EQ(app.NumberOfPirates, 48);

    app.ShipsHold = 12;  // a recount below 1 still means no encounter
    app.NumberOfPirates = 0;
    script({0.9, 0.5, 0.0});
    app.PiratenMethode();
    EXPECT_LT(app.NumberOfPirates, 1);
}

// Ships already waiting, with no new attack, keep their count and are announced again after a
// single draw.
TEST_F(Voyage, ShipsLeftByAnEscapeComeBackWithTheirIntro) {
    app.NumberOfPirates = 4;
    script({0.9});
    app.PiratenMethode();
    EXPECT_EQ(app.NumberOfPirates, 4);
    EXPECT_EQ(shell.messages, std::vector<std::string>{"4 hostile ships approaching, Quendal!"});
}

TEST_F(Voyage, TheEncounterWindowFollowsTheWindowSize) {
    for (auto [screen, window] :
         {std::pair{platform::ScreenSize{800, 600}, Window::Piratenfenster},
          std::pair{platform::ScreenSize{1280, 800}, Window::Piratenfenster1024},
          std::pair{platform::ScreenSize{1920, 1080}, Window::Piratenfenster1600}}) {
        platform::setMainScreenQuery([s = screen] { return s; });
        shell.shown.clear();
        app.NumberOfPirates = 0;
        app.Sarokin = 0;
        // The ship ends each pass in a new port, so the destination is chosen to differ from
        // wherever it now is.
        app.NeuerOrt = app.AktuellerOrt == 1 ? 2 : 1;
        script(join({0.3, 0.5, 0.9}, quietArrival()));
        app.AufSee();
        // 800 by 600 gets the small encounter window, 1280 by 800 the middle one, and 1920 by 1080
        // the large one.
        EXPECT_EQ(shell.shown, std::vector<Window>{window});
    }
}

TEST_F(Voyage, ALossInTheEncounterStopsTheVoyageAtOnce) {
    app.ShipsHold = 60;
    // Sinks the ship from inside the encounter window's show hook, as a lost fight would.
    shell.onShow[Window::Piratenfenster] = [&] {
        app.ShipStatus = 0;
        app.Ende();  // the encounter sinks the ship
    };
    const int64_t month = app.Month;
    app.NeuerOrt = 3;
    script({0.3, 0.5});  // an attack; no storm or arrival draws may follow
    app.AufSee();
    // Only the two attack draws were taken: after the loss, the voyage drew nothing for a storm or
    // an arrival.
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.EndeCount, 1);
    EXPECT_EQ(app.Month, month);
    EXPECT_EQ(shell.messages.back(), "I think we're going down!");
    // The month stays, the end runs once, and the end window is shown once, not again when the
    // voyage unwinds.
    EXPECT_EQ(std::count(shell.shown.begin(), shell.shown.end(), Window::Endwindow640), 1);
}

TEST_F(Voyage, AShipBelowOnePercentIsLostInsteadOfArriving) {
    app.ShipStatus = 0;
    app.PlayedYears = 0;
    // A ship at 0 percent is lost on the voyage, so no arrival draws are scripted.
    sail(2, quendal_test::quietVoyage());
    EXPECT_EQ(shell.messages,
              (std::vector<std::string>{
                  "The buggers got us, Quendal! It's all over, now!!!",
                  "The crew has requested that you stay on shore for their safety!!"}));
    EXPECT_EQ(app.Month, 1);

    shell.messages.clear();
    app.PlayedYears = 6;  // no second message after five years
    app.Ende();
    EXPECT_EQ(shell.messages.size(), 1u);
}

}  // namespace
