// The status refresh (guns, condition, the loss of the ship) and the removal of
// fleeing ships, with its failure guard.

#include "EncounterTest.h"

namespace {

using pirates_test::EncounterTest;

// A condition and the exact second seaworthiness line the refresh must show for it; the cases sit
// at the edges of each word's band, e.g. 98 is the lowest Perfect and 97 the highest Prima, 19 the
// highest Critical.
struct ConditionCase {
    int64_t condition;
    const char* shown;
};

class Seaworthiness : public EncounterTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Seaworthiness, ShowsTheWordAndThePercentage) {
    openOn(3);
    // The condition is set after the opening, so only the refresh below can write the shown line;
    // app.n is expected to carry the same condition afterwards.
    app.ShipStatus = GetParam().condition;
    Piratenmodul::Pir_aktualisierung();
    EXPECT_EQ(window.seaworth[1], GetParam().shown);
    EXPECT_EQ(window.seaworth[0], "Current seaworthiness:");
    EXPECT_EQ(app.n, GetParam().condition);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, Seaworthiness,
    ::testing::Values(ConditionCase{100, "Perfect (100%)"}, ConditionCase{98, "Perfect (98%)"},
                      ConditionCase{97, "Prima (97%)"}, ConditionCase{79, "Prima (79%)"},
                      ConditionCase{78, "Good (78%)"}, ConditionCase{75, "Good (75%)"},
                      ConditionCase{20, "Poor (20%)"}, ConditionCase{19, "Critical (19%)"}));

TEST_F(EncounterTest, ANegativeGunCountIsResetAndLocksTheFight) {
    app.Zahlen(1) = 7;
    openOn(3);
    EXPECT_EQ(window.piratentext[2], "We have 7 cannons");
    EXPECT_TRUE(window.buttonEnabled[0]);
    // Stands in for a Fight order, so the test can see the refresh blank the order line once the
    // guns drop below one.
    window.piratentext[1] = "Your orders are to: Fight";

    // The refresh clamps a negative count to 0 and then treats it as no guns: the count line reads
    // 0, Fight is disabled and the order line is emptied.
    app.Zahlen(1) = -3;
    Piratenmodul::Pir_aktualisierung();
    EXPECT_EQ(app.Zahlen(1), 0);
    EXPECT_EQ(window.piratentext[2], "We have 0 cannons");
    EXPECT_FALSE(window.buttonEnabled[0]);
    EXPECT_EQ(window.piratentext[1], "Your orders are to: ");
}

TEST_F(EncounterTest, WithGunsTheRefreshNeitherEnablesFightNorTouchesTheOrderLine) {
    app.Zahlen(1) = 2;
    openOn(3);
    // Fight is disabled by hand; with 2 guns aboard the refresh must leave both the button and the
    // Run Away order line as they are.
    window.buttonEnabled[0] = false;
    window.piratentext[1] = "Your orders are to: Run Away";
    Piratenmodul::Pir_aktualisierung();
    EXPECT_FALSE(window.buttonEnabled[0]);
    EXPECT_EQ(window.piratentext[1], "Your orders are to: Run Away");
}

TEST_F(EncounterTest, ConditionZeroIsShownThenTheWindowClosesAndTheGameEndsOnce) {
    openOn(3);
    app.ShipStatus = 0;
    Piratenmodul::Pir_aktualisierung();
    // The Critical line is written before the window closes, so 0% is what the display last shows,
    // and the game's end is counted once.
    EXPECT_EQ(window.seaworth[1], "Critical (0%)");
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.callsAfterClose, 0);
    EXPECT_TRUE(Piratenmodul::SchiffVerloren);
    EXPECT_EQ(app.EndeCount, 1);
    EXPECT_EQ(shell.messages.front(), "The buggers got us, Quendal! It's all over, now!!!");
}

// Attackers at the opening, the HidePirates value, and the NumberOfPirates expected after the
// flight; 0 and -7 still remove one ship, while 5 fleeing from 3 leaves -2.
struct FleeCase {
    int64_t attackers;
    int64_t fleeing;
    int64_t left;
};

class Fleeing : public EncounterTest, public ::testing::WithParamInterface<FleeCase> {};

TEST_P(Fleeing, AtLeastOneShipLeavesAndNoneLeftClosesWithoutAWord) {
    const FleeCase& c = GetParam();
    openOn(c.attackers);
    const int repaints = window.repaints;
    Piratenmodul::HidePirates = c.fleeing;
    Piratenmodul::HidingPiratesMethode();
    EXPECT_EQ(app.NumberOfPirates, c.left);
    // AnzahlSchiffe keeps the count from before the flight, here the opening count.
    EXPECT_EQ(Piratenmodul::AnzahlSchiffe, c.attackers);
    // One repaint per flight, whether the window stays open or not.
    EXPECT_EQ(window.repaints, repaints + 1);
    // Open while at least one attacker remains; at 0 or below the window closes.
    EXPECT_EQ(window.isOpen(), c.left >= 1);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(window.callsAfterClose, 0);
    // The display follows while ships remain; the last one's flight leaves it alone.
    const std::string line = c.left == 1 ? "One ship attacks, Quendal!"
                             : c.left > 1
                                 ? std::to_string(c.left) + " ships attacking, Quendal!"
                                 : std::to_string(c.attackers) + " ships attacking, Quendal!";
    EXPECT_EQ(window.piratentext[0], line);
}

INSTANTIATE_TEST_SUITE_P(Counts, Fleeing,
                         ::testing::Values(FleeCase{5, 0, 4}, FleeCase{5, 1, 4}, FleeCase{5, 3, 2},
                                           FleeCase{3, 5, -2}, FleeCase{2, 1, 1},
                                           FleeCase{4, -7, 3}));

// A failure while the ships flee is no event of the battle: the window closes, the
// player is told nothing, and the reason goes to standard error.
TEST_F(EncounterTest, AFailureWhileShipsFleeClosesTheWindowSilently) {
    openOn(5);
    window.onStep = [](const std::string& step) {
        if (step == "Piratentext") throw platform::NilObjectException("Piratentext(0)");
    };
    Piratenmodul::HidePirates = 2;
    // Captured before the call, since the guard writes the failure's text to standard error
    // instead of showing a message.
    testing::internal::CaptureStderr();
    Piratenmodul::HidingPiratesMethode();
    const std::string diagnostic = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(window.isOpen());
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_NE(diagnostic.find("Piratentext(0)"), std::string::npos) << diagnostic;
    EXPECT_EQ(app.NumberOfPirates, 3);  // what was done before the failure stays
}

}  // namespace
