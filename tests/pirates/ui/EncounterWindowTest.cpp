// One encounter in the real window: its opening, the orders with scripted draws, the
// fire timer, the keys that do nothing, and the closing in every way it can come.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "EncounterWindowFixture.h"
#include "cargo/Rauswerfen.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/Sheet.h"
#include "shell/PictureCanvas.h"
#include "shell/WindowOpeners.h"
#include "support/Keyboard.h"
#include "support/ScaleChange.h"
#include "support/WindowManagerClose.h"
#include "trade/buy/TradeSheetFixture.h"

void registerCargoWindows();

namespace {

using pirates_ui_test::digit;
using pirates_ui_test::EncounterWindowTest;
using quendal_test::windowManagerClose;

const char* const kPrompt = "What shall we do, Quendal?";

TEST_F(EncounterWindowTest, TheOpeningWritesTheEncounterIntoTheWindow) {
    app.Zahlen(1) = 0;
    app.Statistik0(1) = 4;
    app.ShipBelegtMethode();
    app.SarokinAgain = true;
    Piratenfenster* w = openOn(7);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Piratenfenster::find(0), w);
    EXPECT_EQ(pirates::openEncounterWindow(), w);
    EXPECT_EQ(w->windowTitle(), "Pirates, Quendal!");
    EXPECT_EQ(w->Piratentext(0).text(), "7 ships attacking, Quendal!");
    EXPECT_EQ(w->Piratentext(1).text(), "Your orders are to: ");
    EXPECT_EQ(w->Piratentext(2).text(), "We have 0 cannons");
    EXPECT_EQ(w->Seaworth(1).text(), "Perfect (100%)");
    EXPECT_EQ(w->TextArea1().toPlainText(), kPrompt);
    EXPECT_FALSE(w->PiratenButton(0).isEnabled());
    EXPECT_TRUE(w->PiratenButton(1).isEnabled());
    EXPECT_TRUE(w->PiratenButton(2).isEnabled());
    EXPECT_TRUE(w->PlusLabel().isHidden());
    EXPECT_TRUE(w->ProgressWheel1().isHidden());
    EXPECT_TRUE(w->pushButton1().isHidden());
    EXPECT_FALSE(w->pushButton1().isEnabled());
    EXPECT_FALSE(app.SarokinAgain);
    EXPECT_EQ(Piratenmodul::Pir_BildPosV(36), 232);
}

// The "+" follows the engine's one rule: shown for more ships than the 36 drawn.
TEST_F(EncounterWindowTest, ThePlusMarkerStandsForShipsBeyondThirtySix) {
    app.WndwSize = 1;
    app.SarokinsPiraten = true;
    for (const auto& [ships, shown] : {std::pair{36, false}, {37, true}, {1, false}}) {
        Piratenfenster* w = openOn(ships, 1);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(!w->PlusLabel().isHidden(), shown) << ships;
        w->close();
        releaseClosedWindows();
    }
    Piratenfenster* w = openOn(1, 1);
    EXPECT_EQ(w->windowTitle(), "1 ships of Sarokin's pirate fleet, Quendal!");
    EXPECT_EQ(w->Piratentext(0).text(), "One ship of Sarokin's pirate fleet, Quendal!");
}

// A ship found lost as the window opens ends the game there: the window closes and is
// never shown, and the voyage goes on after the opener returns.
TEST_F(EncounterWindowTest, AWindowClosedDuringItsOpeningIsNeverShown) {
    app.ShipStatus = 0;
    app.NumberOfPirates = 3;
    QTimer watchdog;  // a window shown by mistake would wait for the player
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal window was shown";
            modal->close();
        }
    });
    watchdog.start(3000);
    EXPECT_TRUE(shell::openModal(Window::Piratenfenster));
    EXPECT_EQ(Piratenfenster::find(0), nullptr);
    EXPECT_EQ(app.EndeCount, 1);
    EXPECT_EQ(std::count(shell.shown.begin(), shell.shown.end(), Window::Endwindow640), 1);
    EXPECT_EQ(pirates::openEncounterWindow(), nullptr);
}

struct Order {
    const char* name;
    int64_t button;
    int64_t guns;
    int64_t ships;
    std::vector<double> draws;
    std::string ordersLine;
    std::vector<std::string> messages;
    bool closes;
    std::string report;  // as shown, when the window stays open
    int64_t cashGain;
};

class EncounterOrders : public EncounterWindowTest, public ::testing::WithParamInterface<Order> {};

TEST_P(EncounterOrders, RunThroughTheWindowsButtons) {
    const Order& o = GetParam();
    app.Zahlen(1) = o.guns;
    app.Statistik0(0) = 10;
    app.ShipBelegtMethode();
    const int64_t cash = app.Zahlen(0);
    QPointer<Piratenfenster> w = openOn(o.ships);
    ASSERT_TRUE(w);
    script(o.draws);
    w->PiratenButton(o.button).click();
    EXPECT_EQ(scriptedLeft(), 0u);
    ASSERT_TRUE(w);  // still there until its handler's event is over
    EXPECT_EQ(w->Piratentext(1).text().toStdString(), o.ordersLine);
    EXPECT_EQ(shell.messages, o.messages);
    EXPECT_EQ(w->isOpen(), !o.closes);
    EXPECT_EQ(Piratenfenster::find(0) != nullptr, !o.closes);
    EXPECT_EQ(w->Timer1().isActive(), !o.closes);
    if (!o.closes) {
        EXPECT_EQ(w->TextArea1().toPlainText().toStdString(), o.report);
    }
    EXPECT_EQ(app.Zahlen(0) - cash, o.cashGain);
    EXPECT_TRUE(Piratenmodul::Befehlgegeben);
    releaseClosedWindows();
    EXPECT_EQ(w.isNull(), o.closes);
}

const char* const kFailedRun =
    "Aye, we will run, Quendal!\nCan't lose them!\nWhat shall we do, Quendal?";

INSTANTIATE_TEST_SUITE_P(
    Orders, EncounterOrders,
    ::testing::Values(
        // One shot sinks the only ship; nobody left to flee; booty 0.5 x 1 x 1000.
        Order{"FightSinksTheLastShip",
              0,
              5,
              1,
              {0.0, digit(7), digit(9), 0.5},
              "Your orders are to: Fight",
              {"We have captured some booty. it's worth $500"},
              true,
              "",
              500},
        // A miss, nobody flees, the pirates miss back.
        Order{"FightMisses",
              0,
              5,
              2,
              {0.0, digit(0), digit(9), 0.0, digit(0), digit(0), digit(0)},
              "Your orders are to: Fight",
              {},
              false,
              "They are firing on us, Quendal!\nWhat shall we do, Quendal?",
              0},
        Order{"RunCleanly",
              1,
              5,
              2,
              {0.0, 0.0},
              "Your orders are to: Run Away",
              {"We got away from 'em, Quendal!"},
              true,
              "",
              0},
        Order{"RunFails",
              1,
              5,
              2,
              {0.5, 0.9},
              "Your orders are to: Run Away",
              {},
              false,
              kFailedRun,
              0},
        // No jettison dialog yet: the escape attempt follows at once.
        Order{"ThrowCargoRuns",
              2,
              5,
              2,
              {0.5, 0.9},
              "Your orders are to: Throw Cargo\u2026",
              {},
              false,
              kFailedRun,
              0}),
    [](const auto& test) { return std::string(test.param.name); });

// The jettison dialog, once registered, is shown within the encounter window; its
// Cancel leads to the escape attempt all the same.
TEST_F(EncounterWindowTest, ThrowCargoThenCancelStillRunsTheRunOrder) {
    QWidget* parentSeen = nullptr;
    shell.onShow[Window::Rauswerfen] = [] { shell::openModal(Window::Rauswerfen); };
    shell::setModalOpener(Window::Rauswerfen, [&] {
        platform::Sheet jettison(QSize(200, 100), pirates::openEncounterWindow());
        parentSeen = jettison.parentWidget();
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), &jettison);
        QObject::connect(cancel, &QPushButton::clicked, &jettison, &QDialog::reject);
        QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
        jettison.showModal();
    });
    app.Statistik0(3) = 10;
    app.ShipBelegtMethode();
    Piratenfenster* w = openOn(3);
    w->show();
    script({0.5, 0.9});
    w->PiratenButton(2).click();
    shell::setModalOpener(Window::Rauswerfen, {});
    EXPECT_EQ(parentSeen, w);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(w->TextArea1().toPlainText(), kFailedRun);
    EXPECT_EQ(w->Piratentext(1).text(), "Your orders are to: Throw Cargo\u2026");
    EXPECT_TRUE(w->isOpen());
}

// The jettison dialog's box gives the keyboard back to the dialog, and the dialog, as it
// closes, to the encounter window, on the order button the player pressed: the next
// order can be given by the keyboard too.
TEST_F(EncounterWindowTest, AfterThrowingCargoTheKeyboardIsBackInTheEncounter) {
    registerCargoWindows();
    shell.onShow[Window::Rauswerfen] = [] { shell::openModal(Window::Rauswerfen); };
    shell.onMessage = [](const std::string& text) { platform::messageBox(text); };
    app.Statistik0(3) = 10;
    app.ShipBelegtMethode();
    Piratenfenster* w = openOn(3);
    ASSERT_NE(w, nullptr);
    w->Timer1().stop();  // no volley while the player types
    std::string boxOwner;
    quendal_test::SheetPlayer player([w](const QWidget& window) { return &window == w; });
    player.acts.push_back([](QWidget& dialog) {
        trade_test::drag(static_cast<Rauswerfen&>(dialog).KaufSlider(3), 5);
        quendal_test::typing({Qt::Key_Return})(dialog);
    });
    player.acts.push_back([&](QWidget& box) {
        boxOwner = box.parentWidget()->metaObject()->className();
        quendal_test::typing({Qt::Key_Return})(box);
    });
    player.acts.push_back(quendal_test::typing({Qt::Key_Escape}));  // the second order
    w->showWithin();
    ASSERT_TRUE(quendal_test::getsKeyboard(*w));
    w->PiratenButton(2).setFocus();
    script({0.5, 0.9, 0.5, 0.9});  // both escape attempts fail
    quendal_test::typeKey(Qt::Key_Space);
    EXPECT_EQ(app.Statistik0(3), 5);
    EXPECT_EQ(boxOwner, "Rauswerfen");
    ASSERT_TRUE(quendal_test::getsKeyboard(*w));
    EXPECT_EQ(QApplication::focusWidget(), &w->PiratenButton(2));
    quendal_test::typeKey(Qt::Key_Space);
    EXPECT_EQ(player.sheetsShown, 3);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_TRUE(w->isOpen());
    shell::setModalOpener(Window::Rauswerfen, {});
}

TEST_F(EncounterWindowTest, ReturnEscapeAndTheWindowManagersCloseDoNothing) {
    app.Zahlen(1) = 5;
    Piratenfenster* w = openOn(4);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(&w->PiratenButton(0), key);
        QTest::keyClick(w, key);
        QTest::keyClick(w, key, Qt::AltModifier);
    }
    windowManagerClose(w);
    QCoreApplication::processEvents();
    EXPECT_EQ(Piratenfenster::find(0), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(Piratenmodul::Befehlgegeben);
    EXPECT_EQ(w->Piratentext(1).text(), "Your orders are to:");
    EXPECT_EQ(w->TextArea1().toPlainText(), kPrompt);
}

// Ticks through the platform's tick hook: the pirates fire at each one until the
// first order; once no attacker is left the next tick closes the window.
TEST_F(EncounterWindowTest, TheTimerFiresUntilTheFirstOrderAndClosesAnEmptySea) {
    app.Zahlen(1) = 0;
    int64_t now = 300;
    platform::setTickCountQuery([&] { return now; });
    Piratenfenster* w = openOn(2);
    w->Timer1_Action();  // 300 ticks are not more than 300
    EXPECT_EQ(app.ShipStatus, 100);
    now = 301;
    script({0.0, digit(7), digit(0)});
    w->Timer1_Action();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.ShipStatus, 99);
    EXPECT_EQ(w->TextArea1().toPlainText(),
              "They are firing on us, Quendal!\nWe have been hit, Quendal!\nWhat shall we do, "
              "Quendal?");
    EXPECT_EQ(Piratenmodul::theTicks(1), 301);

    script({0.5, 0.9});
    w->PiratenButton(1).click();
    now = 100000;
    w->Timer1_Action();  // no volley after an order
    EXPECT_EQ(app.ShipStatus, 99);
    EXPECT_TRUE(w->isOpen());

    app.NumberOfPirates = 0;
    w->Timer1_Action();
    EXPECT_FALSE(w->isOpen());
    EXPECT_FALSE(w->Timer1().isActive());
    now = 200000;
    w->Timer1_Action();  // a closed window calls no engine handler
    EXPECT_EQ(Piratenmodul::theTicks(1), 100000);
}

// The window's own timer drives the handler: a short period stands in for the second.
TEST_F(EncounterWindowTest, TheWindowsTimerTicksTheHandler) {
    app.Zahlen(1) = 0;
    Piratenfenster* w = openOn(2);
    script({0.0, digit(7), digit(0)});
    w->Timer1().setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.ShipStatus < 100; }, 5000));
    w->close();
    EXPECT_EQ(app.ShipStatus, 99);
}

// The last ship sunk, the booty message open, a tick closes the window: the window
// stays in being until the order's handler has returned, and nothing runs twice.
TEST_F(EncounterWindowTest, TheTimerClosesTheWindowWhileTheBootyMessageIsOpen) {
    app.Zahlen(1) = 5;
    QPointer<Piratenfenster> w = openOn(1);
    bool ticked = false;
    shell.onMessage = [&](const std::string&) {
        w->Timer1_Action();
        ticked = true;
        EXPECT_FALSE(w->isOpen());
        EXPECT_FALSE(w->Timer1().isActive());
        EXPECT_EQ(Piratenfenster::find(0), nullptr);
        releaseClosedWindows();  // the message box's loop goes on
        EXPECT_TRUE(w);
    };
    const int64_t cash = app.Zahlen(0);
    script({0.0, digit(7), digit(9), 0.5});
    w->PiratenButton(0).click();
    EXPECT_TRUE(ticked);
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(app.Zahlen(0), cash + 500);
    ASSERT_TRUE(w);
    releaseClosedWindows();
    EXPECT_FALSE(w);
}

// Whoever closes the window, its closing runs once: a negative gun count becomes 0.
TEST_F(EncounterWindowTest, ClosingResetsANegativeGunCount) {
    const std::vector<std::pair<const char*, std::function<void(Piratenfenster&)>>> closings = {
        {"the engine", [](Piratenfenster&) { Piratenmodul::Piratenfenster_CloseMethod(); }},
        {"a shown window closed by code",
         [](Piratenfenster& w) {
             w.show();
             static_cast<QWidget&>(w).close();
         }},
        {"a hidden window closed by code",
         [](Piratenfenster& w) { static_cast<QWidget&>(w).close(); }}};
    for (const auto& [how, closeIt] : closings) {
        SCOPED_TRACE(how);
        Piratenfenster* w = openOn(2);
        ASSERT_NE(w, nullptr);
        app.Zahlen(1) = -1;
        closeIt(*w);
        EXPECT_EQ(app.Zahlen(1), 0);
        EXPECT_FALSE(w->isOpen());
        EXPECT_FALSE(w->Timer1().isActive());
        EXPECT_EQ(Piratenfenster::find(0), nullptr);
        releaseClosedWindows();
    }
}

// A change of the display's scale draws the window anew, the emblem with it; the
// emblem's own handler draws the emblem anew.
TEST_F(EncounterWindowTest, AScaleChangeDrawsTheFleetAndTheEmblemAnew) {
    for (int64_t size : {0, 1, 2}) {
        SCOPED_TRACE(size);
        Piratenfenster* w = openOn(20, size);
        ASSERT_NE(w, nullptr);
        shell::PictureCanvas& emblem = w->PiratenCanvas(0);
        ASSERT_TRUE(quendal_test::PaintWatch::settle(w));
        quendal_test::PaintWatch paints{w, &emblem};
        const quendal_test::HandlerRuns runs{w, &emblem};
        quendal_test::changeScreen(w);
        EXPECT_EQ(runs.since(w), 1);
        EXPECT_EQ(runs.since(&emblem), 1);
        EXPECT_TRUE(paints.waitForPaint(w));
        EXPECT_TRUE(paints.waitForPaint(&emblem));
        QCoreApplication::processEvents();
        paints.clear();
        w->PiratenCanvas_ScaleFactorChanged(emblem);
        EXPECT_TRUE(paints.waitForPaint(&emblem));
        w->close();
        releaseClosedWindows();
    }
}

// The window's own names for the engine's operations reach the engine; the Fight
// order and the removal of fleeing ships also draw the fleet anew.
TEST_F(EncounterWindowTest, TheWindowsOperationsCallTheEngine) {
    struct Operation {
        const char* name;
        std::function<void()> before;
        void (Piratenfenster::*call)();
        std::function<void(Piratenfenster&)> check;
        bool repaints;
    };
    const auto logHas = [](const char* line) {
        return [line](Piratenfenster& w) {
            EXPECT_TRUE(w.TextArea1().toPlainText().contains(QString::fromUtf8(line)))
                << w.TextArea1().toPlainText().toStdString();
        };
    };
    const auto lineIs = [](int64_t index, const char* text) {
        return [index, text](Piratenfenster& w) { EXPECT_EQ(w.Piratentext(index).text(), text); };
    };
    using W = Piratenfenster;
    const Operation operations[] = {
        // Two guns fire one shot, which sinks one of the five.
        {"FightMethode", {}, &W::FightMethode, lineIs(0, "4 ships attacking, Quendal!"), true},
        {"PiratenAnzahlMeldung", [this] { app.NumberOfPirates = 9; }, &W::PiratenAnzahlMeldung,
         lineIs(0, "9 ships attacking, Quendal!"), false},
        {"Piratenschiessen",
         {},
         &W::Piratenschiessen,
         logHas("They are firing on us, Quendal!"),
         false},
        {"aktualisierung", [this] { app.Zahlen(1) = 5; }, &W::aktualisierung,
         lineIs(2, "We have 5 cannons"), false},
        {"TryEscapingMethode",
         {},
         &W::TryEscapingMethode,
         logHas("Aye, we will run, Quendal!"),
         false},
        {"BeladungErmitteln", [this] { app.Statistik0(0) = 10; }, &W::BeladungErmitteln,
         [](W& w) { EXPECT_TRUE(w.PiratenButton(2).isEnabled()); }, false},
        {"HidingPiratesMethode", [] { Piratenmodul::HidePirates = 2; }, &W::HidingPiratesMethode,
         lineIs(0, "3 ships attacking, Quendal!"), true},
    };
    for (const Operation& o : operations) {
        SCOPED_TRACE(o.name);
        app.Zahlen(1) = 2;
        for (int64_t good = 0; good < 4; ++good) app.Statistik0(good) = 0;
        Piratenfenster* w = openOn(5);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->PiratenButton(2).isEnabled());  // no cargo when it opened
        ASSERT_TRUE(quendal_test::PaintWatch::settle(w));
        quendal_test::PaintWatch paints{w};
        if (o.before) o.before();
        script(std::vector<double>(20, 0.999));  // no hits, a failed escape
        (w->*o.call)();
        script({});
        ASSERT_TRUE(w->isOpen());
        o.check(*w);
        if (o.repaints) {
            EXPECT_TRUE(paints.waitForPaint(w));
        } else {
            QCoreApplication::processEvents();
        }
        w->close();
        releaseClosedWindows();
    }
}

}  // namespace
