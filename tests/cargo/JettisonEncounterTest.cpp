/*
 * The fixture registers every window opener and makes RealWindowShell the app's shell, so only
 * Rauswerfen runs for real and other windows stay scripted. It starts with 100 of good 0 and 200
 * of good 2 in a hold of 400, with Zahlen(1) at 0. inTheDialog queues the player's actions with a
 * zero timer, and they run once the modal dialog's event loop is going. script supplies the
 * numbers the escape attempt draws. Afterwards the tests read the cargo, the weight, the messages
 * and the encounter window.
 */
#include <QCheckBox>
#include <QTimer>

#include "CargoFixture.h"
#include "cargo/Rauswerfen.h"
#include "pirates/engine/EncounterTest.h"
#include "pirates/ui/Piratenfenster.h"
#include "shell/WindowOpeners.h"
#include "trade/buy/TradeSheetFixture.h"

// The jettison dialog in an encounter: the encounter engine asks the shell for it,
// the shell runs the opener the cargo folder registered, the real dialog runs modally,
// and once it has closed the encounter tries to escape with the weight it left.
namespace {

using pirates_test::lines;
using trade_test::drag;

// Lines the encounter log is expected to hold after a failed escape.
const char* const kRun = "Aye, we will run, Quendal!";
const char* const kLost = "Can't lose them!";
const char* const kPrompt = "What shall we do, Quendal?";

class JettisonEncounter : public pirates_test::EncounterTest {
  protected:
    void SetUp() override {
        EncounterTest::SetUp();
        shell::registerAllWindows();
        app.setShell(&dialogs);
        app.ShipsHold = 400;
        // Zahlen(1) at 0 keeps ShipBelegt at the 300 units of cargo aboard.
        app.Zahlen(1) = 0;
        app.Statistik0(0) = 100;
        app.Statistik0(2) = 200;
        app.ShipBelegtMethode();
    }
    // Closes any dialog or encounter window still open. It then delivers posted events and
    // deferred deletes before the base teardown, so that no window outlives the test.
    void TearDown() override {
        if (Rauswerfen* r = Rauswerfen::find()) r->close();
        for (int64_t size = 0; size <= 2; ++size)
            if (Piratenfenster* w = Piratenfenster::find(size)) w->close();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EncounterTest::TearDown();
    }

    // What the player does in the dialog once it runs.
    void inTheDialog(std::function<void(Rauswerfen&)> play) {
        // A zero timer fires only when an event loop runs, which here is the modal loop of the
        // dialog that the press opens. A failed ASSERT returns only from this lambda.
        QTimer::singleShot(0, [play] {
            Rauswerfen* r = Rauswerfen::find();
            ASSERT_NE(r, nullptr);
            play(*r);
        });
    }

    // A member of the fixture, so it lives as long as the app uses it as its shell.
    cargo_test::RealWindowShell dialogs{app, Window::Rauswerfen};
};

// Throwing all 200 of good 2 leaves 100 aboard, so the weight becomes 100 / 100 * 400 = 400.
// Button 2 stays enabled while cargo remains.
TEST_F(JettisonEncounter, TheEscapeTriesWithTheLighterShip) {
    openOn(4);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 1200);  // 300 aboard of 400
    inTheDialog([](Rauswerfen& r) {
        drag(r.KaufSlider(2), 200);
        r.VerkaufButtons(0).click();
    });
    script({0.5, 0.9});
    window.press(2);
    EXPECT_EQ(dialogs.shown, std::vector<Window>{Window::Rauswerfen});
    EXPECT_EQ(scriptedLeft(), 0u);  // the escape attempt drew its two numbers
    EXPECT_EQ(app.Statistik0(2), 0);
    EXPECT_EQ(app.ShipBelegt, 100);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 400);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Let's hope we lose 'em, Quendal!"});
    EXPECT_TRUE(window.buttonEnabled[2]);
    EXPECT_EQ(window.piratentext[1], "Your orders are to: Throw Cargo\u2026");
}

// The cargo and the 1200 weight stay, and the escape is still tried and fails.
TEST_F(JettisonEncounter, CancelStillLeadsToTheEscapeAttempt) {
    openOn(4);
    inTheDialog([](Rauswerfen& r) {
        drag(r.KaufSlider(0), 50);
        r.VerkaufButtons(1).click();
    });
    script({0.5, 0.9});
    window.press(2);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.Statistik0(0), 100);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 1200);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window.log, lines({kRun, kLost, kPrompt}));
}

// Nothing is aboard afterwards, so button 2 is disabled.
TEST_F(JettisonEncounter, ThrowingTheWholeCargoClosesTheThrowCargoOrder) {
    openOn(4);
    inTheDialog([](Rauswerfen& r) {
        r.CheckBox1().click();
        r.VerkaufButtons(0).click();
    });
    script({0.99, 0.9});  // weight 100 now: 99 adds nothing, 90 fails
    window.press(2);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.Statistik0(0), 0);
    EXPECT_EQ(app.Statistik0(2), 0);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 100);
    EXPECT_FALSE(window.buttonEnabled[2]);
    EXPECT_EQ(window.log, lines({kRun, kLost, kPrompt}));
}

// The message handler loads another game. The encounter closes without drawing numbers, and the
// weight set just before the press is left at 1200.
TEST_F(JettisonEncounter, AGameLoadedDuringTheMessageEndsTheEncounter) {
    openOn(4);
    inTheDialog([](Rauswerfen& r) {
        r.CheckBox1().click();
        r.VerkaufButtons(0).click();
    });
    dialogs.onMessage = [this](const std::string&) {
        app.Statistik0(1) = 70;  // the loaded game's cargo
        app.markNewGame();
    };
    Piratenmodul::TryEscapingVariable = 1200;
    window.press(2);
    EXPECT_EQ(scriptedLeft(), 0u);  // no escape attempt in the new game
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 1200);
    EXPECT_FALSE(window.isOpen());
}

// A real encounter window in size class 1. The dialog is parented to it and takes that size
// class's width of 580. Throwing all 100 of good 0 leaves 200 of 400 aboard, so the weight becomes
// 800.
TEST_F(JettisonEncounter, TheDialogStandsWithinTheRealEncounterWindow) {
    app.WndwSize = 1;
    app.NumberOfPirates = 4;
    Piratenfenster* encounter = Piratenfenster::open(1);
    ASSERT_NE(encounter, nullptr);
    encounter->show();
    QWidget* parent = nullptr;
    inTheDialog([&parent](Rauswerfen& r) {
        parent = r.parentWidget();
        EXPECT_EQ(r.width(), 580);
        drag(r.KaufSlider(0), 100);
        r.VerkaufButtons(0).click();
    });
    script({0.5, 0.9});
    encounter->PiratenButton(2).click();
    EXPECT_EQ(parent, encounter);
    EXPECT_EQ(app.Statistik0(0), 0);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(Piratenmodul::TryEscapingVariable, 800);  // 200 aboard of 400
}

}  // namespace
