// One encounter through the window's handlers: the opening, the timer's volleys, the
// orders, the pirate lord's intervention, the closing, and the stops when the game is
// lost or replaced under a modal step.

#include <memory>

#include "EncounterTest.h"
#include "pirates/engine/Fleet.h"

namespace {

using pirates_test::digit;
using pirates_test::EncounterTest;
using pirates_test::lines;

TEST_F(EncounterTest, TheOpeningSetsUpTheWindowAndTheEncounter) {
    app.Zahlen(1) = 0;
    app.Statistik0(0) = 5;
    app.ShipBelegtMethode();
    app.SarokinAgain = true;
    Piratenmodul::CloseThisWindow = true;
    Piratenmodul::theTicks(0) = 77;
    Piratenmodul::Befehlgegeben = true;
    Piratenmodul::SchiffVerloren = true;
    std::vector<std::string> steps;
    window.onStep = [&](const std::string& step) { steps.push_back(step); };
    openOn(7);
    EXPECT_EQ(window.title, "Pirates, Quendal!");
    EXPECT_EQ(window.piratentext[0], "7 ships attacking, Quendal!");
    EXPECT_EQ(window.piratentext[1], "Your orders are to: ");
    EXPECT_EQ(window.piratentext[2], "We have 0 cannons");
    EXPECT_EQ(window.seaworth[1], "Perfect (100%)");
    EXPECT_EQ(window.log, "What shall we do, Quendal?");
    EXPECT_FALSE(window.buttonEnabled[0]);
    EXPECT_TRUE(window.buttonEnabled[1]);
    EXPECT_TRUE(window.buttonEnabled[2]);
    EXPECT_FALSE(window.plus);
    EXPECT_FALSE(window.busy);
    EXPECT_EQ(window.repaints, 1);
    EXPECT_EQ(steps.front(), "ProgressWheel1");
    EXPECT_EQ(steps.back(), "ProgressWheel1");
    EXPECT_EQ(Piratenmodul::Pir_Anfangszahl, 7);
    EXPECT_EQ(Piratenmodul::Pir_BildPosV(36), 232);
    EXPECT_EQ(Piratenmodul::theTicks(0), 0);
    EXPECT_FALSE(Piratenmodul::CloseThisWindow);
    EXPECT_FALSE(Piratenmodul::Befehlgegeben);
    EXPECT_FALSE(Piratenmodul::SchiffVerloren);
    EXPECT_FALSE(app.SarokinAgain);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 3);
}

TEST_F(EncounterTest, TheLargestWindowAsksForNoRepaintWhenItOpens) {
    app.WndwSize = 2;
    quendal_test::EncounterWindowDouble large(2);
    app.NumberOfPirates = 3;
    large.open();
    EXPECT_EQ(large.repaints, 0);
    EXPECT_EQ(Piratenmodul::Pir_BildPosV(1), 251);
    EXPECT_EQ(large.piratentext[0], "3 ships attacking, Quendal!");
    EXPECT_FALSE(window.isOpen());  // the small one was never reached
}

// The reference tick is only ever 0: once the computer has run five seconds the
// attackers fire at every tick until the first order, and never after it.
TEST_F(EncounterTest, TheTimerFiresAtEveryTickUntilTheFirstOrder) {
    app.Zahlen(1) = 0;
    openOn(2);
    for (int i = 0; i < 3; ++i) {
        script({0.0, digit(7), digit(0)});
        window.tick();
        EXPECT_EQ(scriptedLeft(), 0u);
    }
    EXPECT_EQ(app.ShipStatus, 97);
    EXPECT_EQ(Piratenmodul::theTicks(1), 60 * 60 * 60);

    script({0.5, 0.9});  // a failed run
    window.press(1);
    EXPECT_EQ(Piratenmodul::theTicks(0), 0);
    EXPECT_EQ(Piratenmodul::theTicks(1), 0);
    script({0.0, digit(7), digit(0)});
    window.tick();
    window.tick();
    EXPECT_EQ(scriptedLeft(), 3u);
    EXPECT_EQ(app.ShipStatus, 97);
    EXPECT_TRUE(window.isOpen());
}

TEST_F(EncounterTest, NoVolleyInTheFirstFiveSecondsOfTheComputer) {
    platform::setTickCountQuery([] { return int64_t{300}; });
    openOn(2);
    script({0.0, digit(7), digit(0)});
    window.tick();
    EXPECT_EQ(scriptedLeft(), 3u);
    platform::setTickCountQuery([] { return int64_t{301}; });
    window.tick();
    EXPECT_EQ(scriptedLeft(), 0u);
}

TEST_F(EncounterTest, ATickWithNoAttackerLeftClosesTheWindow) {
    openOn(2);
    Piratenmodul::Befehlgegeben = true;
    window.tick();
    EXPECT_TRUE(window.isOpen());
    app.NumberOfPirates = 0;
    window.tick();
    EXPECT_FALSE(window.isOpen());
}

TEST_F(EncounterTest, AVolleyOfTheTimerThatSinksTheShipEndsTheEncounter) {
    openOn(3);
    app.ShipStatus = 1;
    script({0.0, digit(9)});
    window.tick();
    EXPECT_EQ(app.EndeCount, 1);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.callsAfterClose, 0);
}

// The pirate lord's fleet drives the attackers off after the order that follows the
// summons; at 16 his own fleet attacks next, at 15 it lets the ship be.
TEST_F(EncounterTest, TheInterventionAfterTheNextOrderEndsTheEncounter) {
    for (const int64_t sarokin : {15, 16}) {
        quendal_test::EncounterWindowDouble w(0);
        app.Sarokin = sarokin;
        app.Zahlen(1) = 0;
        app.NumberOfPirates = 4;
        w.open();
        shell.messages.clear();
        script({0.0, digit(0), digit(9)});  // a timed volley rolls the summons
        w.tick();
        ASSERT_TRUE(app.SarokinAgain);
        ASSERT_TRUE(w.isOpen());
        script({0.5, 0.9});  // the order is carried out in full: a failed run
        w.press(1);
        EXPECT_EQ(w.log, lines({"Aye, we will run, Quendal!", "Can't lose them!",
                                "What shall we do, Quendal?"}));
        EXPECT_EQ(app.NumberOfPirates, 0);
        EXPECT_TRUE(Piratenmodul::CloseThisWindow);
        EXPECT_FALSE(w.isOpen());
        if (sarokin == 16) {
            EXPECT_EQ(shell.messages, std::vector<std::string>{"Sarokin's fleet drove them off!"});
            EXPECT_TRUE(app.SarokinAgain);
        } else {
            EXPECT_EQ(shell.messages,
                      std::vector<std::string>{
                          "Sarokin's fleet drove them off!\rGood joss! They let us be!"});
            EXPECT_FALSE(app.SarokinAgain);
        }
    }
}

TEST_F(EncounterTest, AVictoryWithTheSummonsPendingShowsTheBootyThenTheIntervention) {
    app.Sarokin = 20;
    app.Zahlen(1) = 2;
    openOn(1);
    app.SarokinAgain = true;
    script({0.0, digit(7), digit(0), 0.5});
    window.press(0);
    EXPECT_EQ(shell.messages,
              (std::vector<std::string>{"We have captured some booty. it's worth $500",
                                        "Sarokin's fleet drove them off!"}));
    EXPECT_TRUE(app.SarokinAgain);
    EXPECT_FALSE(window.isOpen());
}

// The timer closes the window while the booty's message is open (no attacker is
// left); the booty is still booked, and the closed window is not touched again.
TEST_F(EncounterTest, TheBootyIsBookedWhenTheTimerClosedTheWindowDuringItsMessage) {
    app.Zahlen(0) = 1000;
    app.Zahlen(1) = 3;
    openOn(1);
    shell.onMessage = [&](const std::string&) { window.tick(); };
    script({0.0, digit(8), digit(0), 0.25});
    window.press(0);
    EXPECT_EQ(app.Zahlen(0), 1250);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(window.callsAfterClose, 0);
    EXPECT_TRUE(Piratenmodul::CloseThisWindow);
}

// A game loaded while one of the encounter's modal steps waits is not this encounter's:
// nothing more of the encounter happens to it, and the window closes.
TEST_F(EncounterTest, AGameReplacedUnderAModalStepStopsTheEncounter) {
    // under the booty's message
    app.Zahlen(0) = 1000;
    app.Zahlen(1) = 3;
    openOn(1);
    app.SarokinAgain = true;
    shell.onMessage = [&](const std::string&) { app.markNewGame(); };
    script({0.0, digit(8), digit(0), 0.25});
    window.press(0);
    EXPECT_EQ(app.Zahlen(0), 1000);
    EXPECT_EQ(shell.messages.size(), 1u);  // no intervention
    EXPECT_FALSE(window.isOpen());

    // under the jettison dialog: no run follows
    quendal_test::EncounterWindowDouble w(0);
    shell.onMessage = {};
    app.NumberOfPirates = 3;
    w.open();
    shell.onShow[Window::Rauswerfen] = [&] { app.markNewGame(); };
    script({0.5, 0.1});
    w.press(2);
    EXPECT_EQ(scriptedLeft(), 2u);
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(app.NumberOfPirates, 3);

    // under the clean escape's message: the encounter does not count as escaped
    quendal_test::EncounterWindowDouble v(0);
    v.open();
    Piratenmodul::CloseThisWindow = false;
    shell.onMessage = [&](const std::string&) { app.markNewGame(); };
    script({0.5, 0.1});
    v.press(1);
    EXPECT_FALSE(Piratenmodul::CloseThisWindow);
    EXPECT_FALSE(v.isOpen());
    EXPECT_EQ(v.callsAfterClose, 0);
}

// The engine remembers the window it found, but every step still reaches the window
// that is open now: one that closed under a modal step and the one opened there
// instead, and none after a view is gone.
TEST_F(EncounterTest, TheStepsReachTheWindowThatIsOpenNow) {
    openOn(3);
    quendal_test::EncounterWindowDouble replacement(0);
    shell.onMessage = [&](const std::string&) {
        window.close();
        replacement.open();
    };
    script({0.0, 0.1});  // a clean escape, with its message
    window.press(1);
    EXPECT_EQ(window.callsAfterClose, 0);
    EXPECT_EQ(window.logs.back(), "Aye, we will run, Quendal!");
    ASSERT_EQ(replacement.logs.size(), 2u);
    EXPECT_EQ(replacement.logs[1],
              lines({"What shall we do, Quendal?", "What shall we do, Quendal?"}));
    EXPECT_FALSE(replacement.busy);
    EXPECT_FALSE(replacement.isOpen());  // the escape's close reached it

    auto first = std::make_unique<quendal_test::EncounterWindowDouble>(0);
    quendal_test::EncounterWindowDouble second(0);
    EncounterView* current = first.get();
    Piratenmodul::setFinder([&](int64_t) { return current; });
    EXPECT_EQ(Piratenmodul::Fenster(), first.get());
    first.reset();
    current = &second;
    EXPECT_EQ(Piratenmodul::Fenster(), &second);
}

TEST_F(EncounterTest, AGameLoadedWhileTheWindowWaitsOnlyClosesIt) {
    openOn(3);
    app.markNewGame();
    script({0.0, digit(9), digit(9), 0.5, 0.1});
    window.tick();
    EXPECT_FALSE(window.isOpen());
    window.press(1);
    EXPECT_EQ(scriptedLeft(), 5u);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(window.callsAfterClose, 0);
}

TEST_F(EncounterTest, ClosingResetsANegativeGunCount) {
    openOn(2);
    app.Zahlen(1) = -2;
    Piratenmodul::Piratenfenster_CloseMethod();
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(app.Zahlen(1), 0);
    Piratenmodul::Piratenfenster_CloseMethod();  // closed already: nothing
    EXPECT_EQ(window.closes, 1);
}

// Without an open window of the current size the window steps are dropped, and no
// window is ever opened; the steps on the game state still run.
TEST_F(EncounterTest, WithoutAWindowOnlyTheGameStateMoves) {
    openOn(3);
    app.WndwSize = 3;
    script({0.99, digit(7), digit(7), digit(0)});
    Piratenmodul::Pir_Piratenschiessen();
    EXPECT_EQ(app.ShipStatus, 98);
    Piratenmodul::Piratenfenster_CloseMethod();
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(window.log, "What shall we do, Quendal?");

    app.WndwSize = 0;
    window.close();
    script({0.5, 0.5, 0.99});
    Piratenmodul::Pir_TryEscapingMethode();
    EXPECT_EQ(app.NumberOfPirates, 1);  // 2 of 3 shaken off
    EXPECT_EQ(window.callsAfterClose, 0);
    EXPECT_EQ(Piratenmodul::Fenster(), nullptr);
}

// A missing control while the window opens closes it without a word to the player;
// the reason goes to standard error. Other failures are not swallowed.
TEST_F(EncounterTest, AFailingOpeningClosesTheWindowSilently) {
    window.onStep = [](const std::string& step) {
        if (step == "Seaworth") throw platform::NilObjectException("Seaworth(1)");
    };
    testing::internal::CaptureStderr();
    openOn(3);
    const std::string diagnostic = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(window.isOpen());
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_NE(diagnostic.find("Seaworth(1)"), std::string::npos) << diagnostic;
    EXPECT_EQ(window.title, "Pirates, Quendal!");

    quendal_test::EncounterWindowDouble other(0);
    other.onStep = [](const std::string& step) {
        if (step == "TextArea1") throw std::runtime_error("disk on fire");
    };
    app.NumberOfPirates = 3;
    EXPECT_THROW(other.open(), std::runtime_error);
}

TEST_F(EncounterTest, TheOrderLineQuotesThePressedButton) {
    openOn(3);
    script({0.5, 0.9});
    window.press(1);
    EXPECT_EQ(window.piratentext[1], "Your orders are to: Run Away");
    EXPECT_TRUE(Piratenmodul::Befehlgegeben);
    window.captions[1] = "Fliehen";
    script({0.5, 0.9});
    window.press(1);
    EXPECT_EQ(window.piratentext[1], "Your orders are to: Fliehen");
}

}  // namespace
