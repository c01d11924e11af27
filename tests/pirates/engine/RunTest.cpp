// The cargo check's escape weight and the Run order's three outcomes.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "EncounterTest.h"
#include "files/LineReader.h"
#include "files/SavedGameFiles.h"
#include "files/SavedGameFormat.h"

namespace {

using pirates_test::EncounterTest;
using pirates_test::lines;

const char* const kRun = "Aye, we will run, Quendal!";
const char* const kLost = "Can't lose them!";
const char* const kPrompt = "What shall we do, Quendal?";

struct WeightCase {
    int64_t hold;
    int64_t cargo;
    int64_t guns;
    int64_t weight;
};

class EscapeWeight : public EncounterTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(EscapeWeight, IsTheUsedHoldPerHundredTimesTheHoldTruncated) {
    const WeightCase& c = GetParam();
    app.ShipsHold = c.hold;
    app.Statistik0(3) = c.cargo;
    app.Zahlen(1) = c.guns;
    app.ShipBelegtMethode();
    openOn(2);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, c.weight);
    EXPECT_EQ(window.buttonEnabled[2], c.cargo != 0);
    EXPECT_EQ(Piratenmodul::Pir_z, c.cargo);
    Piratenmodul::Pir_Beladungermitteln();  // again, with nothing changed
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, c.weight);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, EscapeWeight,
    ::testing::Values(WeightCase{360, 35, 0, 125},  // 0.35 * 360 lies just below 126
                      WeightCase{100, 29, 0, 28}, WeightCase{60, 60, 0, 36},
                      WeightCase{60, 0, 10, 100},  // guns alone weigh nothing
                      WeightCase{100, 0, 0, 100}, WeightCase{1000, 500, 20, 7000},
                      WeightCase{INT64_MAX, INT64_MAX, 0, INT64_MAX}));

struct FileCase {
    int64_t hold;     // as the file gives it
    int64_t opium;    // aboard, as the file gives it
    int64_t weight;   // as if the hold were 1
    double weighted;  // the weighted draw
    double escape;    // the escape draw
    const char* outcome;
};

inline void PrintTo(const FileCase& c, std::ostream* os) {
    *os << "hold " << c.hold << ", opium " << c.opium << ", " << c.outcome;
}

class HoldFromAFile : public EncounterTest, public ::testing::WithParamInterface<FileCase> {};

// An import takes a file's figures as they stand. A hold below 1 weighs as a hold of
// 1, so an encounter without guns can still end by running.
TEST_P(HoldFromAFile, WeighsAsAHoldOfOne) {
    const FileCase& c = GetParam();
    files::SavedGame file;
    file.Year = 1865;
    file.Month = 3;
    file.NameDerFirma = "Junk";
    file.ShipStatus = 100;
    file.ShipsHold = c.hold;
    file.Statistik0 = {c.opium, 0, 0, 0};
    file.Bargeld = 500;
    const std::optional<files::SavedGame> read = files::parseSavedGame(
        files::splitLines(files::formatSavedGame(file), 43), files::Reading::Import);
    ASSERT_TRUE(read);
    files::applySavedGame(*read, files::Reading::Import, app);
    app.aktualisieren();
    ASSERT_EQ(app.ShipsHold, c.hold);
    ASSERT_EQ(app.Zahlen(1), 0);
    openOn(3);
    EXPECT_FALSE(window.buttonEnabled[0]);  // no guns: running is the only way out
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, c.weight);
    std::vector<double> draws{c.weighted, c.escape};
    if (std::string(c.outcome) == "partial") draws.push_back(0.0);
    script(draws);
    window.press(1);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(Piratenmodul::Pir_z, std::string(c.outcome) == "clean" ? 1 : 2);
    EXPECT_EQ(window.isOpen(), std::string(c.outcome) != "clean");
}

INSTANTIATE_TEST_SUITE_P(
    Imports, HoldFromAFile,
    ::testing::Values(
        // Negative cargo in a negative hold weighed 50 million: every escape failed.
        FileCase{-1000000, -5000, -50, 0.5, 0.2, "clean"},
        FileCase{-1000000, -5000, -50, 0.99, 0.5, "partial"},
        // Cargo in a negative hold weighed below 0, which draws escapes towards 0.
        FileCase{-100, 50, 0, 0.99, 0.345, "partial"}, FileCase{0, 5000, 50, 0.5, 0.2, "clean"}));

// The used hold is taken as last computed; during an encounter only the jettison
// dialog's refresh recomputes it.
TEST_F(EncounterTest, TheWeightUsesTheUsedHoldAsLastComputed) {
    app.ShipsHold = 200;
    app.Statistik0(0) = 10;
    app.ShipBelegt = 150;
    openOn(2);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 300);
}

struct RunCase {
    double weighted;  // the weighted draw
    double escape;    // the escape draw
    int64_t weight;
    const char* outcome;
};

class RunOutcome : public EncounterTest, public ::testing::WithParamInterface<RunCase> {};

// Escape numbers 33 or less get away, 34 to 66 shake some off, 67 or more fail; a
// weight above 100 adds the whole hundreds of the weighted draw.
TEST_P(RunOutcome, FollowsTheEscapeNumber) {
    const RunCase& c = GetParam();
    openOn(5);
    Piratenmodul::TryEscapingVariable = c.weight;
    const std::string outcome = c.outcome;
    std::vector<double> draws{c.weighted, c.escape};
    if (outcome == "partial") draws.push_back(0.6);  // 3 of 5 shaken off
    script(draws);
    Piratenmodul::Pir_TryEscapingMethode();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_FALSE(window.busy);
    if (outcome == "clean") {
        EXPECT_EQ(shell.messages, std::vector<std::string>{"We got away from 'em, Quendal!"});
        EXPECT_TRUE(Piratenmodul::CloseThisWindow);
        EXPECT_EQ(app.NumberOfPirates, 5);
        EXPECT_EQ(window.log, lines({kRun, kPrompt}));
        EXPECT_EQ(Piratenmodul::Pir_z, 1);
    } else if (outcome == "partial") {
        EXPECT_TRUE(shell.messages.empty());
        EXPECT_FALSE(Piratenmodul::CloseThisWindow);
        EXPECT_EQ(app.NumberOfPirates, 2);
        EXPECT_EQ(window.log,
                  lines({kRun, kLost, "But we escaped from 3 of 'em, Quendal!", kPrompt}));
        EXPECT_EQ(window.piratentext[0], "2 ships attacking, Quendal!");
        EXPECT_EQ(Piratenmodul::Pir_z, 2);
    } else {
        EXPECT_TRUE(shell.messages.empty());
        EXPECT_FALSE(Piratenmodul::CloseThisWindow);
        EXPECT_EQ(app.NumberOfPirates, 5);
        EXPECT_EQ(window.log, lines({kRun, kLost, kPrompt}));
        EXPECT_EQ(Piratenmodul::Pir_z, 3);
    }
    EXPECT_TRUE(window.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    EscapeNumbers, RunOutcome,
    ::testing::Values(RunCase{0.99, 0.335, 100, "clean"}, RunCase{0.99, 0.345, 100, "partial"},
                      RunCase{0.99, 0.665, 100, "partial"}, RunCase{0.99, 0.675, 100, "fail"},
                      RunCase{0.0, 0.0, 100, "clean"}, RunCase{0.5, 0.999, 100, "fail"},
                      // weight 125: 0.85 weighs 106, one more: 33 becomes 34
                      RunCase{0.85, 0.335, 125, "partial"}, RunCase{0.75, 0.335, 125, "clean"},
                      // weight 10000: half of it adds 50
                      RunCase{0.5, 0.105, 10000, "partial"}, RunCase{0.5, 0.205, 10000, "fail"},
                      // a weight of 0 and one saturated at the bound
                      RunCase{0.99, 0.335, 0, "clean"}, RunCase{0.5, 0.0, INT64_MAX, "fail"}));

TEST_F(EncounterTest, ShakingOffTheLastAttackerClosesTheWindowAtOnce) {
    openOn(1);
    script({0.5, 0.5, 0.99});
    Piratenmodul::Pir_TryEscapingMethode();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.NumberOfPirates, 0);
    EXPECT_TRUE(Piratenmodul::CloseThisWindow);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.callsAfterClose, 0);
    EXPECT_EQ(window.log, lines({kRun, kLost, "But we escaped from 1 of 'em, Quendal!"}));
    EXPECT_TRUE(window.busy);  // the closed window is left as it was
}

TEST_F(EncounterTest, FromTwoAttackersExactlyOneIsShakenOff) {
    openOn(2);
    script({0.5, 0.5, 0.99});
    Piratenmodul::Pir_TryEscapingMethode();
    EXPECT_EQ(app.NumberOfPirates, 1);
    EXPECT_EQ(window.piratentext[0], "One ship attacks, Quendal!");
}

TEST_F(EncounterTest, FailedRunsCostNothing) {
    app.Zahlen(1) = 4;
    app.Statistik0(1) = 20;
    app.ShipBelegtMethode();
    openOn(6);
    for (int i = 0; i < 5; ++i) {
        script({0.5, 0.9});
        window.press(1);
    }
    EXPECT_EQ(app.NumberOfPirates, 6);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.Zahlen(1), 4);
    EXPECT_EQ(app.Statistik0(1), 20);
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(window.piratentext[1], "Your orders are to: Run Away");
}

TEST_F(EncounterTest, ThrowCargoRunsAfterTheJettisonDialogEvenWhenCancelled) {
    app.ShipsHold = 400;
    app.Statistik0(2) = 300;
    app.ShipBelegtMethode();
    openOn(4);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 1200);

    script({0.5, 0.9});  // cancelled: the weight stays 1200, and the run fails
    window.press(2);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(window.piratentext[1], "Your orders are to: Throw Cargo\u2026");
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::Rauswerfen});
    EXPECT_EQ(window.log, lines({kRun, kLost, kPrompt}));

    // All cargo overboard: the dialog books it and checks the cargo again.
    shell.onShow[Window::Rauswerfen] = [&] {
        app.Statistik0(2) = 0;
        app.aktualisieren();
        shell.showMessage("Let's hope we lose 'em, Quendal!");
        Piratenmodul::Pir_Beladungermitteln();
        Piratenmodul::Pir_Beladungermitteln();
    };
    script({0.99, 0.9});  // weight 100 now: 99 adds nothing, 90 fails
    window.press(2);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 100);
    EXPECT_FALSE(window.buttonEnabled[2]);
    EXPECT_EQ(window.log, lines({kRun, kLost, kPrompt}));
}

}  // namespace

// An order given while the jettison dialog closes (a click in the same pass, before the
// dialog's loop has returned) may end the encounter under the jettison order; the escape
// that order tries after its dialog then finds no attacker left and tries none, where it
// took a ship more than there were.
TEST_F(EncounterTest, NoEscapeAfterTheJettisonDialogWhenAnOrderMeanwhileEndedTheEncounter) {
    app.Statistik0(1) = 10;
    app.ShipBelegtMethode();
    openOn(1);
    shell.onShow[Window::Rauswerfen] = [&] { window.press(1); };
    // Each: no weight, 50 (a partial escape), one ship shaken off.
    script({0.0, 0.5, 0.0, 0.0, 0.5, 0.0});
    window.press(2);
    EXPECT_EQ(app.NumberOfPirates, 0);
    EXPECT_EQ(scriptedLeft(), 3u);
    EXPECT_FALSE(window.isOpen());
}
