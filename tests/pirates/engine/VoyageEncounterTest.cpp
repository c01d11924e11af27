// Encounters within a voyage: the pirate lord's follow-up attack, the voyage's stop
// after a sinking, and a seeded season of headless voyages.

#include <functional>
#include <memory>

#include "EncounterTest.h"
#include "support/HeadlessPlayer.h"

namespace {

using pirates_test::digit;
using pirates_test::EncounterTest;
using quendal_test::EncounterWindowDouble;

// The voyage shows the encounter windows; each is played by the next script.
class VoyageEncounter : public EncounterTest {
  protected:
    void SetUp() override {
        EncounterTest::SetUp();
        shell.onShow[Window::Piratenfenster] = [this] {
            auto shown = std::make_unique<EncounterWindowDouble>(0);
            shown->open();
            if (shown->isOpen() && played < plays.size()) plays[played++](*shown);
            windows.push_back(std::move(shown));
        };
    }
    void sail(int64_t to, const std::vector<double>& draws) {
        app.NeuerOrt = to;
        script(draws);
        app.AufSee();
    }
    static std::vector<double> join(std::vector<std::vector<double>> parts) {
        std::vector<double> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    std::vector<std::function<void(EncounterWindowDouble&)>> plays;
    std::size_t played = 0;
    std::vector<std::unique_ptr<EncounterWindowDouble>> windows;
};

// Two ordinary pirates; a timed volley summons the lord's fleet; a failed run.
const std::vector<double> kTwoPirates = {digit(0), digit(9)};
const std::vector<double> kSummonedThenFailedRun = {0.5, digit(0), digit(9), 0.5, 0.9};

TEST_F(VoyageEncounter, AtSixteenTheLordsFleetAttacksWithOneShipAfterDrivingThemOff) {
    app.Sarokin = 16;
    const auto summonAndRun = [](EncounterWindowDouble& w) {
        w.tick();
        w.press(1);
    };
    plays = {summonAndRun, [](EncounterWindowDouble& w) { w.press(1); }};
    sail(2, join({{digit(0)},
                  kTwoPirates,
                  {digit(0)},  // no fleet drawn, 2 ships
                  kSummonedThenFailedRun,
                  {0.5, 0.1},  // the second encounter: a clean escape
                  {0.9},
                  quendal_test::quietArrival()}));
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(
        shell.messages,
        (std::vector<std::string>{
            "2 hostile ships approaching, Quendal!", "Sarokin's fleet drove them off!",
            "One ship of Sarokin's pirate fleet, Quendal!", "We got away from 'em, Quendal!"}));
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1]->title, "1 ships of Sarokin's pirate fleet, Quendal!");
    EXPECT_EQ(windows[1]->piratentext[0], "One ship of Sarokin's pirate fleet, Quendal!");
    EXPECT_FALSE(app.SarokinAgain);
    EXPECT_TRUE(app.SarokinsPiraten);
    EXPECT_EQ(app.NumberOfPirates, 1);  // a clean escape leaves the count
    EXPECT_EQ(app.AktuellerOrt, 2);
}

TEST_F(VoyageEncounter, AtFifteenTheLordsFleetLetsTheShipBe) {
    app.Sarokin = 15;
    plays = {[](EncounterWindowDouble& w) {
        w.tick();
        w.press(1);
    }};
    sail(2, join({kTwoPirates, kSummonedThenFailedRun, {0.9}, quendal_test::quietArrival()}));
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(shell.messages, (std::vector<std::string>{
                                  "2 hostile ships approaching, Quendal!",
                                  "Sarokin's fleet drove them off!\rGood joss! They let us be!"}));
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(app.NumberOfPirates, 0);
    EXPECT_EQ(app.AktuellerOrt, 2);
}

// The ship sinks with the summons pending: the game ends once, and nothing of the
// voyage follows: no follow-up attack, no weather, no arrival.
TEST_F(VoyageEncounter, ASinkingEndsTheVoyageWithoutTheLordsFollowUp) {
    app.Sarokin = 20;
    app.ShipStatus = 1;
    plays = {[](EncounterWindowDouble& w) {
        w.tick();
        w.tick();
    }};
    const int64_t month = app.Month;
    sail(3, join({{digit(0)},
                  kTwoPirates,
                  {digit(0)},
                  {0.5, digit(0), digit(9)},  // a miss, the summons
                  {0.5, digit(9)},            // the sinking hit
                  {0.9, 0.9, 0.9}}));
    EXPECT_EQ(scriptedLeft(), 3u);
    EXPECT_EQ(app.EndeCount, 1);
    EXPECT_TRUE(app.SarokinAgain);
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(std::count(shell.shown.begin(), shell.shown.end(), Window::Endwindow640), 1);
    EXPECT_EQ(app.Month, month);
    // The wreck stays where it lay.
    EXPECT_EQ(app.NeuerOrt, 0);
    EXPECT_EQ(app.Hauptfenster.Textwert0, "Hong Kong");
}

TEST_F(VoyageEncounter, AShipAtZeroIsLostWhenTheWindowOpens) {
    app.ShipStatus = 0;
    plays = {[](EncounterWindowDouble&) { ADD_FAILURE() << "the window stayed open"; }};
    sail(3, join({kTwoPirates, {0.9, 0.9}}));
    EXPECT_EQ(scriptedLeft(), 2u);
    EXPECT_EQ(app.EndeCount, 1);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_FALSE(windows[0]->isOpen());
    EXPECT_EQ(windows[0]->callsAfterClose, 0);
    EXPECT_EQ(std::count(shell.shown.begin(), shell.shown.end(), Window::Endwindow640), 1);
}

// Play again, then Cancel in the new-game window: the old game stays, with its ship
// where it was; a later location refresh does not carry it to the destination.
TEST_F(VoyageEncounter, AVoyageAbandonedAfterTheLossLeavesTheShipWhereItWas) {
    app.ShipStatus = 0;
    shell.onShow[Window::Endwindow640] = [&] {
        shell.onShow[Window::NeuesSpielFenster640] = [] {};
        app.NeuesSpiel();
    };
    const int64_t serial = app.GameSerial;
    sail(4, kTwoPirates);
    EXPECT_EQ(app.GameSerial, serial);
    EXPECT_EQ(app.NeuerOrt, 0);
    EXPECT_EQ(app.Hauptfenster.Textwert0, "Hong Kong");
    app.SetWndwSize();
    EXPECT_EQ(app.AktuellerOrt, 0);

    // With Play again confirmed the new game stands as it was set up.
    shell.onShow[Window::Endwindow640] = [&] {
        shell.onShow[Window::NeuesSpielFenster640] = [&] {
            app.Startenmit = 0;
            app.au = true;
        };
        app.NeuesSpiel();
    };
    app.ShipStatus = 0;
    sail(5, join({kTwoPirates, quendal_test::quietHongKongArrival()}));
    EXPECT_EQ(app.GameSerial, serial + 1);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.AktuellerOrt, 0);
    EXPECT_EQ(app.NeuerOrt, 0);
}

// Every voyage announced pirates once an attack had been drawn, because no encounter
// ever lowered the count again. Played through the engine (the headless player runs
// at once), the count goes back to 0 when the last ship is shaken off, and a voyage
// from 0 announces an attack at the rate of the draws: 72 in 100 once the pirate
// lord's counter is above 15, as it soon is.
TEST(VoyageSeason, AnnouncesPiratesAtTheRateOfTheDraws) {
    texts::setActiveLanguage("english");
    platform::random().seed(1861);
    App app;
    struct Player : quendal_test::HeadlessPlayer {
        using HeadlessPlayer::HeadlessPlayer;
        void showMessage(const std::string& text) override {
            HeadlessPlayer::showMessage(text);
            if (text.find("approach") != std::string::npos ||
                text.find("Sarokin's pirate fleet") != std::string::npos)
                ++intros;
        }
        int64_t intros = 0;
    } player(app, 11);
    player.start();
    int64_t fromZero = 0, announcedFromZero = 0, voyages = 0, announced = 0;
    for (int month = 0; month < 480; ++month) {
        const int64_t left = app.NumberOfPirates;
        const int64_t intros = player.intros;
        player.playMonth();
        ++voyages;
        const bool announcedNow = player.intros > intros;
        if (announcedNow) ++announced;
        if (left == 0) {
            ++fromZero;
            if (announcedNow) ++announcedFromZero;
        }
    }
    EXPECT_GT(app.Sarokin, 15);
    // Ships left by a clean escape come back with their announcement on the next voyage.
    EXPECT_EQ(announced - announcedFromZero, voyages - fromZero);
    ASSERT_GE(fromZero, 80);
    const double rate = static_cast<double>(announcedFromZero) / static_cast<double>(fromZero);
    EXPECT_GT(rate, 0.62) << announcedFromZero << " of " << fromZero;
    EXPECT_LT(rate, 0.82) << announcedFromZero << " of " << fromZero;
}

}  // namespace
