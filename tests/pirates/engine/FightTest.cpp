// The Fight order: the number of shots, sunk ships, the flight of survivors, booty,
// and the pirates' answer.

#include <algorithm>

#include "EncounterTest.h"

namespace {

using pirates_test::digit;
using pirates_test::EncounterTest;
using pirates_test::lines;

const char* const kFighting = "We're firing on 'em, Quendal!";
const char* const kFiring = "They are firing on us, Quendal!";
const char* const kPrompt = "What shall we do, Quendal?";

// The pirates' answer with one missing shot, no gun lost and no summons.
std::vector<double> quietAnswer(bool guns) {
    if (guns) return {0.0, digit(0), digit(0), digit(0)};
    return {0.0, digit(0), digit(0)};
}

struct ShotsCase {
    int64_t guns;
    bool strength;
    int64_t attackers;
    double draw;
    int64_t shots;
};

class FightShots : public EncounterTest, public ::testing::WithParamInterface<ShotsCase> {};

// Every shot sinks a ship here, so the count tells how many were fired.
TEST_P(FightShots, AreOneToAllButOneOfTheSmallerOfGunsAndAttackers) {
    const ShotsCase& c = GetParam();
    app.Zahlen(1) = c.guns;
    app.Kraftprotz = c.strength;
    openOn(c.attackers);
    window.logs.clear();
    std::vector<double> draws{c.draw};
    draws.insert(draws.end(), static_cast<std::size_t>(c.shots), digit(7));
    draws.push_back(digit(9));  // nobody flees
    const auto answer = quietAnswer(true);
    draws.insert(draws.end(), answer.begin(), answer.end());
    script(draws);
    Piratenmodul::Pir_FightMethode();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.NumberOfPirates, c.attackers - c.shots);
    EXPECT_EQ(Piratenmodul::Pir_getroffen, c.shots);
    EXPECT_EQ(window.logs.at(1),
              lines({kFighting, "Sunk " + std::to_string(c.shots) + " of the buggers, Quendal!"}));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FightShots,
    ::testing::Values(ShotsCase{3, false, 10, 0.99, 2}, ShotsCase{3, false, 10, 0.0, 1},
                      ShotsCase{1, false, 10, 0.99, 1}, ShotsCase{10, false, 2, 0.99, 1},
                      ShotsCase{5, true, 48, 0.99, 47}, ShotsCase{5, false, 48, 0.99, 4}));

// The whole draw order: shots, a digit per shot, the flight digit, how many flee, then
// the pirates' volley with its own draws.
TEST_F(EncounterTest, AFightDrawsInItsOrderAndThePiratesAnswer) {
    app.Zahlen(1) = 3;
    openOn(10);
    window.logs.clear();
    script({0.99, digit(7), digit(6), digit(3), 0.5,  // 2 shots, 1 sunk, 5 of 9 flee
            0.0, digit(7), digit(8), digit(8)});      // 1 hit, gun kept, summons
    Piratenmodul::Pir_FightMethode();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.NumberOfPirates, 4);
    EXPECT_EQ(Piratenmodul::HidePirates, 5);
    EXPECT_EQ(app.ShipStatus, 99);
    EXPECT_TRUE(app.SarokinAgain);
    ASSERT_GE(window.logs.size(), 3u);
    EXPECT_EQ(window.logs[2], lines({kFighting, "Sunk 1 of the buggers, Quendal!",
                                     "5 of the buggers ran away, Quendal!"}));
    // The pirates' volley replaces the fight's lines.
    EXPECT_EQ(window.log, lines({kFiring, "We have been hit, Quendal!", kPrompt}));
    EXPECT_EQ(window.piratentext[0], "4 ships attacking, Quendal!");
    EXPECT_FALSE(window.busy);
    EXPECT_TRUE(window.buttonEnabled[0]);
    EXPECT_FALSE(Piratenmodul::CloseThisWindow);
}

TEST_F(EncounterTest, AMissLeavesTheCountAndSurvivorsFleeOnlyFromThreeOnDigitsBelowFour) {
    struct Case {
        int64_t attackers;
        int flight;
        int64_t left;
        const char* fled;  // the fight's last line
    };
    for (const Case& c : {Case{3, 3, 1, "2 of the buggers ran away, Quendal!"},
                          Case{3, 4, 3, "Hit 'em, but didn't sink 'em, Quendal!"},
                          Case{2, 0, 2, "Hit 'em, but didn't sink 'em, Quendal!"}}) {
        quendal_test::EncounterWindowDouble w(0);
        app.Zahlen(1) = 5;
        app.NumberOfPirates = c.attackers;
        w.open();
        std::vector<double> draws{0.0, digit(6), digit(c.flight)};
        if (c.left != c.attackers) draws.push_back(0.6);  // 2 of 3 flee
        const auto answer = quietAnswer(true);
        draws.insert(draws.end(), answer.begin(), answer.end());
        script(draws);
        Piratenmodul::Pir_FightMethode();
        EXPECT_EQ(scriptedLeft(), 0u) << c.attackers << " " << c.flight;
        EXPECT_EQ(app.NumberOfPirates, c.left);
        // The fight's last line, as the log held it before the pirates' volley.
        const auto volley = std::find(w.logs.begin(), w.logs.end(), kFiring);
        ASSERT_NE(volley, w.logs.begin());
        const std::string& fight = *(volley - 1);
        EXPECT_EQ(fight.substr(fight.rfind('\r') + 1), c.fled);
    }
}

TEST_F(EncounterTest, WithoutGunsTheFightStillDrawsRollsTheFlightAndIsAnswered) {
    app.Zahlen(1) = 0;
    openOn(5);
    window.logs.clear();
    std::vector<double> draws{0.5, digit(5)};
    const auto answer = quietAnswer(false);
    draws.insert(draws.end(), answer.begin(), answer.end());
    script(draws);
    Piratenmodul::Pir_FightMethode();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(window.logs.at(1), lines({kFighting, "We have no guns, Quendal!"}));
    EXPECT_EQ(window.log, lines({kFiring, kPrompt}));
    EXPECT_EQ(app.NumberOfPirates, 5);
    EXPECT_FALSE(window.buttonEnabled[0]);  // the refresh locks it again
}

// Only a single attacker can be sunk to the last; the booty grows with the attackers
// the window opened on, not with the ships this order sank.
TEST_F(EncounterTest, SinkingTheLastAttackerBringsBootyFromTheOpeningCount) {
    struct Case {
        int64_t opened;
        double draw;
        int64_t booty;
    };
    for (const Case& c : {Case{5, 0.5, 2500}, Case{1, 0.9999, 999}, Case{1, 0.0, 0}}) {
        quendal_test::EncounterWindowDouble w(0);
        app.Zahlen(0) = 100;
        app.Zahlen(1) = 10;
        app.NumberOfPirates = c.opened;
        w.open();
        const std::string countLine = w.piratentext[0];
        app.NumberOfPirates = 1;  // the others fled in earlier orders
        shell.messages.clear();
        script({0.0, digit(7), digit(0), c.draw});
        Piratenmodul::Pir_FightMethode();
        EXPECT_EQ(scriptedLeft(), 0u);
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{"We have captured some booty. it's worth $" +
                                           std::to_string(c.booty)});
        EXPECT_EQ(app.Zahlen(0), 100 + c.booty);
        EXPECT_EQ(app.NumberOfPirates, 0);
        EXPECT_TRUE(Piratenmodul::CloseThisWindow);
        EXPECT_EQ(w.log, lines({kFighting, "Sunk 1 of the buggers, Quendal!",
                                "We got 'em all, Quendal!"}));
        // No ship left to count: the line keeps what it showed.
        EXPECT_EQ(w.piratentext[0], countLine);
        EXPECT_TRUE(w.buttonEnabled[0]);
    }
}

TEST_F(EncounterTest, AFightWhoseAnswerSinksTheShipEndsThere) {
    app.Zahlen(1) = 2;
    openOn(3);
    app.ShipStatus = 1;
    script({0.0, digit(0), digit(5), 0.0, digit(9), digit(9), digit(9)});
    Piratenmodul::Pir_FightMethode();
    EXPECT_EQ(scriptedLeft(), 2u);
    EXPECT_EQ(app.EndeCount, 1);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.callsAfterClose, 0);
    EXPECT_TRUE(window.busy);
}

// Ten times the guns, and the booty, stay within 64 bits.
TEST_F(EncounterTest, HugeGunsAndBootySaturate) {
    app.Zahlen(1) = INT64_MAX / 2;
    app.Kraftprotz = true;
    app.Zahlen(0) = INT64_MAX - 5;
    openOn(1);
    Piratenmodul::Pir_Anfangszahl = INT64_MAX;
    script({0.5, digit(7), digit(0), 0.99});
    Piratenmodul::Pir_FightMethode();
    EXPECT_EQ(app.NumberOfPirates, 0);
    EXPECT_EQ(shell.messages.back(),
              "We have captured some booty. it's worth $" + std::to_string(INT64_MAX));
    EXPECT_EQ(app.Zahlen(0), INT64_MAX);
}

}  // namespace
