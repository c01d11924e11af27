// The pirates' volley: its shots, hits, the lost gun, the summons of the pirate lord's
// fleet, and the loss of the ship in the middle of it.

#include "EncounterTest.h"

namespace {

using pirates_test::digit;
using pirates_test::EncounterTest;
using pirates_test::lines;

const char* const kFiring = "They are firing on us, Quendal!";
const char* const kHit = "We have been hit, Quendal!";
const char* const kGun = "The buggers hit a gun, Quendal";
const char* const kPrompt = "What shall we do, Quendal?";

struct ShotsCase {
    int64_t attackers;
    double draw;
    int64_t shots;
};

class VolleyShots : public EncounterTest, public ::testing::WithParamInterface<ShotsCase> {};

// Every shot hits here, so the log counts the shots; the gun and summons digits come
// right after the last shot.
TEST_P(VolleyShots, FireOneToAllButOneShots) {
    const ShotsCase& c = GetParam();
    openOn(c.attackers);
    std::vector<double> draws{c.draw};
    draws.insert(draws.end(), static_cast<std::size_t>(c.shots), digit(9));
    draws.push_back(digit(0));  // summons (no guns aboard: no gun digit)
    script(draws);
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.ShipStatus, 100 - c.shots);
    EXPECT_EQ(app.NumberOfPirates, c.attackers);
}

INSTANTIATE_TEST_SUITE_P(Counts, VolleyShots,
                         ::testing::Values(ShotsCase{1, 0.99, 1}, ShotsCase{2, 0.99, 1},
                                           ShotsCase{3, 0.99, 2}, ShotsCase{48, 0.0, 1},
                                           ShotsCase{48, 0.99, 47}));

TEST_F(EncounterTest, ShotDigitsAboveSixHitAndTheGunAndSummonsRollFollow) {
    app.Zahlen(1) = 2;
    openOn(4);
    // three shots: 6 misses, 7 hits, 0 misses; gun digit 9; summons digit 7
    script({0.7, digit(6), digit(7), digit(0), digit(9), digit(7)});
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(window.log, lines({kFiring, kHit, kGun, kPrompt}));
    EXPECT_EQ(app.ShipStatus, 99);
    EXPECT_EQ(app.Zahlen(1), 1);
    EXPECT_EQ(window.piratentext[2], "We have 1 cannons");
    EXPECT_EQ(window.seaworth[1], "Perfect (99%)");
    EXPECT_FALSE(app.SarokinAgain);
    EXPECT_FALSE(window.busy);

    // a gun digit of 8 keeps the gun; a summons digit of 8 brings the lord's fleet
    script({0.0, digit(0), digit(8), digit(8)});
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(window.log, lines({kFiring, kPrompt}));
    EXPECT_EQ(app.Zahlen(1), 1);
    EXPECT_TRUE(app.SarokinAgain);
}

TEST_F(EncounterTest, NoGunIsRolledWithoutGunsAndNoSummonsAgainstTheLordsFleet) {
    app.Zahlen(1) = 0;
    app.SarokinsPiraten = true;
    app.SarokinAgain = true;
    openOn(2);
    app.SarokinAgain = true;  // an earlier summons still pending
    script({0.5, digit(3), 0.123});
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(scriptedLeft(), 1u);  // one shot, and no other digit
    EXPECT_EQ(app.Zahlen(1), 0);
    EXPECT_TRUE(app.SarokinAgain);
}

TEST_F(EncounterTest, LosingTheLastGunLocksTheFight) {
    app.Zahlen(1) = 1;
    openOn(2);
    window.piratentext[1] = "Your orders are to: Fight";
    script({0.0, digit(0), digit(9), digit(0)});
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(app.Zahlen(1), 0);
    EXPECT_FALSE(window.buttonEnabled[0]);
    EXPECT_EQ(window.piratentext[1], "Your orders are to: ");
}

// The hit that takes the condition from 1 to 0 ends the game once; nothing of the
// volley follows it, and the closed window is not touched again.
TEST_F(EncounterTest, ALossInTheMiddleOfAVolleyEndsItThere) {
    app.Zahlen(1) = 3;
    openOn(4);
    app.ShipStatus = 1;
    script({0.7, digit(8), digit(9), digit(9), digit(9), digit(9)});
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(scriptedLeft(), 4u);
    EXPECT_EQ(app.EndeCount, 1);
    EXPECT_TRUE(Piratenmodul::SchiffVerloren);
    EXPECT_EQ(app.ShipStatus, 0);
    EXPECT_EQ(app.Zahlen(1), 3);
    EXPECT_FALSE(app.SarokinAgain);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.callsAfterClose, 0);
    EXPECT_EQ(window.log, lines({kFiring, kHit}));
    EXPECT_EQ(window.seaworth[1], "Critical (0%)");
}

// The same with Play again chosen in the end-of-game window: the new game is not the
// volley's, and no encounter window comes back.
TEST_F(EncounterTest, AVolleyChangesNothingOfTheGameStartedAtItsEnd) {
    openOn(4);
    app.ShipStatus = 1;
    shell.onShow[Window::Endwindow640] = [&] {
        shell.onShow[Window::NeuesSpielFenster640] = [&] {
            app.Startenmit = 1;  // five guns
            app.au = true;
        };
        app.NeuesSpiel();
    };
    std::vector<double> draws{0.7, digit(9)};
    const auto arrival = quendal_test::quietHongKongArrival();
    draws.insert(draws.end(), arrival.begin(), arrival.end());
    draws.insert(draws.end(), {digit(9), digit(9), digit(9), digit(9)});
    script(draws);
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(scriptedLeft(), 4u);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.Zahlen(1), 5);
    EXPECT_FALSE(app.SarokinAgain);
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(window.callsAfterClose, 0);
    EXPECT_EQ(std::count(shell.shown.begin(), shell.shown.end(), Window::Piratenfenster), 0);
}

TEST_F(EncounterTest, AVolleyStartingAtOnePercentGoesOnAfterAMiss) {
    openOn(3);
    app.ShipStatus = 1;
    script({0.99, digit(6), digit(6), digit(0)});
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(app.EndeCount, 0);
    EXPECT_EQ(window.log, lines({kFiring, kPrompt}));
}

}  // namespace
