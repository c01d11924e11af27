#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Desktop.h"
#include "antiquity/ZebulorDialogFenster.h"
#include "antiquity/ZebulorState.h"
#include "cargo/Rauswerfen.h"
#include "engine/App.h"
#include "engine/Shell.h"
#include "moneylender/Donatewindow.h"
#include "pirates/ui/Piratenfenster.h"
#include "platform/core/Random.h"
#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/X11Window.h"
#include "support/GameRules.h"
#include "texts/Piratentexte.h"
#include "tools/Voreinstellungen.h"
#include "ui/main/Fenster1.h"
#include "ui/main/Toolbar640.h"

// What the player meets as windows open and close under the window manager: the keyboard
// in every box of a fight and of the antiquity game, a click on a blocked window,
// minimising the game with a sheet open, a floating window below its sheet, a sheet the
// player dragged, and a sheet that closes while the player is in another program.
namespace {

using namespace quendal_test::desktop;

// Acts on every modal window and message box shown while it lives, by object name (a
// message box by "QMessageBox"); a window without an act is closed, and counts as such.
class Player : public QObject {
  public:
    using Act = std::function<void(QWidget&)>;
    Player() { qApp->installEventFilter(this); }
    ~Player() override { qApp->removeEventFilter(this); }

    std::map<std::string, std::vector<Act>> acts;
    std::vector<std::string> unplayed;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow() || !widget->isModal()) return false;
        const std::string name = qobject_cast<QMessageBox*>(widget)
                                     ? std::string("QMessageBox")
                                     : widget->objectName().toStdString();
        Act act;
        if (auto found = acts.find(name); found != acts.end() && !found->second.empty()) {
            act = std::move(found->second.front());
            found->second.erase(found->second.begin());
        }
        // Inside the window's modal loop.
        QTimer::singleShot(0, this, [window = QPointer<QWidget>(widget), act, name, this] {
            if (!window) return;
            if (act) {
                act(*window);
            } else {
                unplayed.push_back(name);
                window->close();
            }
        });
        return false;
    }
};

// What a failed wait saw: the windows open and who had the keyboard.
std::string desktopState() {
    return "open: " + openWindows() + "; " + keyboardOwner();
}

// Closes a window the test found open where it should not be, so the run goes on.
void shut(QWidget& window) {
    window.close();
    if (auto* dialog = qobject_cast<QDialog*>(&window); dialog && dialog->isVisible())
        dialog->reject();
    if (window.isVisible()) window.hide();
}

std::string nameOf(const QWidget& window) {
    return qobject_cast<const QMessageBox*>(&window) ? "the message box"
                                                     : window.objectName().toStdString();
}

// Whether the window took the player's answer: it closed, or a modal window it opened
// came up on it (which may close again before the answer returns).
class Answered : public QObject {
  public:
    explicit Answered(QWidget& window) : window_(&window) { qApp->installEventFilter(this); }
    ~Answered() override { qApp->removeEventFilter(this); }
    bool yes = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == window_) yes = true;
        if (event->type() == QEvent::Show && watched != window_ && watched->isWidgetType()) {
            const auto* shown = static_cast<const QWidget*>(watched);
            yes |= shown->isWindow() && shown->isModal();
        }
        return false;
    }

  private:
    const QWidget* window_;
};

// The player answers the window by the keyboard once it has it: the digits typed into
// its focused control, then Return. A window that lacks the keyboard, or that Return
// leaves open, fails and is closed.
Player::Act answer(const std::string& digits = {}) {
    return [digits](QWidget& window) {
        if (!becomesActive(window)) {
            ADD_FAILURE() << nameOf(window) << " lacks the keyboard; " << desktopState();
            shut(window);
            return;
        }
        const QPointer<QWidget> alive = &window;
        Answered answered(window);
        typeDigits(digits);
        pressKey(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return answered.yes || !alive; }, kSettleMs)) {
            ADD_FAILURE() << "Return left " << nameOf(window) << " open; " << desktopState();
            shut(window);
        }
    };
}

class Cases : public ::testing::Test {
  protected:
    Cases() { EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner(); }
    ~Cases() override { EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner(); }
    App& app = App::instance();
};

// Every box of an encounter, also one whose encounter window closes beneath it (the
// pirates sunk or driven off), has the keyboard, and Return dismisses it.
TEST_F(Cases, EveryBoxOfAFightHasTheKeyboard) {
    struct Fight {
        const char* name;
        bool sarokinAgain;      // his fleet drives the pirates off after the order
        QStringList lastBoxes;  // the boxes the encounter window may close beneath
    };
    // A volley of theirs may call Sarokin's fleet before they sink.
    const QString booty = "We have captured some booty", drovenOff = "Sarokin's fleet drove";
    const Fight fights[] = {{"until they sink", false, {booty, drovenOff}},
                            {"Sarokin's fleet", true, {drovenOff}}};
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.name);
        Player player;
        QStringList boxes;
        // The last box stays open while its encounter window closes beneath it (the timer
        // closes an empty sea): the player reads it first.
        const auto readThenAnswer = [&boxes, &fight](QWidget& box) {
            const QString text = static_cast<QMessageBox&>(box).text();
            boxes << text;
            if (std::any_of(fight.lastBoxes.begin(), fight.lastBoxes.end(),
                            [&](const QString& last) { return text.startsWith(last); })) {
                EXPECT_TRUE(QTest::qWaitFor([] { return !Piratenfenster::find(0); }, kSettleMs))
                    << "the encounter window stayed beneath the box; " << desktopState();
            }
            answer()(box);
        };
        for (int box = 0; box < 20; ++box) player.acts["QMessageBox"].push_back(readThenAnswer);
        player.acts["Piratenfenster"].push_back([](QWidget&) {});  // the orders below
        app.Zahlen(1) = 50;  // cannons enough to sink one ship
        app.ShipStatus = 100;
        app.Sarokin = 20;
        app.WndwSizeAvailableMethod();
        app.NumberOfPirates = 1;
        app.SarokinsPiraten = false;
        QTimer::singleShot(0, [&] {
            const QPointer<Piratenfenster> encounter = Piratenfenster::find(0);
            ASSERT_NE(encounter, nullptr);
            const auto over = [&] { return !encounter || !encounter->isOpen(); };
            for (int order = 0; order < 10 && !over(); ++order) {
                if (!QTest::qWaitFor(
                        [&] { return over() || encounter->PiratenButton(0).isEnabled(); },
                        kSettleMs)) {
                    ADD_FAILURE() << "Fight stayed disabled; " << desktopState();
                    break;
                }
                if (over()) break;
                // The encounter's opening and its volleys decide it at random otherwise.
                app.SarokinAgain = fight.sarokinAgain;
                encounter->PiratenButton(0).click();  // Fight
            }
            EXPECT_TRUE(over()) << "the fight did not end; " << desktopState();
            if (!over()) encounter->close();
        });
        app.shell().showModal(Window::Piratenfenster);
        EXPECT_FALSE(boxes.isEmpty()) << "no box came up";
        EXPECT_TRUE(!boxes.isEmpty() &&
                    std::any_of(fight.lastBoxes.begin(), fight.lastBoxes.end(),
                                [&](const QString& text) { return boxes.last().startsWith(text); }))
            << boxes.join(" | ").toStdString();
        EXPECT_TRUE(player.unplayed.empty()) << player.unplayed.front();
        app.SarokinAgain = false;
    }
}

// The antiquity game's message window, shown over the land-and-grain dialog's question,
// has the keyboard, and once it is clicked away, so has the question under it.
TEST_F(Cases, TheAntiquityGamesMessageAndTheDialogAfterItHaveTheKeyboard) {
    Player player;
    auto& acts = player.acts;
    acts["ZebulorStartfenster"].push_back(answer());
    // Buy 0, sell 0, sow 500 (more than the subjects can till): the message stands on the
    // sowing question.
    for (const char* typed : {"0", "0", "500"})
        acts["ZebulorDialogFenster"].push_back(answer(typed));
    bool dialogAfter = false;
    acts["ZebMsgfenster"].push_back([&](QWidget& shown) {
        const QPointer<QWidget> message = &shown;
        EXPECT_TRUE(becomesActive(shown)) << keyboardOwner();
        // Clicked away, "Punch your servant now."
        const auto* punch = shown.findChild<QPushButton*>(QStringLiteral("PushButton1"));
        ASSERT_NE(punch, nullptr);
        // Where the window manager has it once every move the window rules asked for is
        // done: on a busy machine Qt's idea of the place may still be the first one.
        EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
        const QPoint at = punch->mapToGlobal(punch->rect().center());
        EXPECT_TRUE(xFrameGeometry(shown).contains(at)) << desktopState();
        clickAt(at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !message || !message->isVisible(); }, kSettleMs))
            << "the click left the message open; " << desktopState();
        if (message && message->isVisible()) message->close();  // so the run goes on
        ZebulorDialogFenster* dialog = ZebulorDialogFenster::find();
        ASSERT_NE(dialog, nullptr);
        dialogAfter = true;
        EXPECT_TRUE(becomesActive(*dialog)) << keyboardOwner();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == &dialog->EditField1(); }, kSettleMs))
            << desktopState();
        // The reign ends here, as when a new one begins: its press asks nothing more.
        zebulor::startReign(App::instance());
        dialog->close();
    });
    // As in a game under way, the comprador's message floats over the main window.
    app.n = 1234;
    app.Nachricht = 17;
    app.shell().showEventMessage();
    // The play window's first report: "Punch your servant now."
    acts["ZebulorSpielfenster"].push_back(answer());
    app.shell().showModal(Window::ZebulorStartfenster);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogAfter; }, 6 * kSettleMs))
        << "the question never came after the message; " << desktopState();
}

// The key that presses a button of the sheet, and that button: Return and the default
// button, else Escape and the cancel button.
std::pair<Qt::Key, QPushButton*> keyOf(QWidget& window) {
    auto& sheet = static_cast<platform::Sheet&>(window);
    if (sheet.defaultButton()) return {Qt::Key_Return, sheet.defaultButton()};
    return {Qt::Key_Escape, sheet.cancelButton()};
}

// The key reaches the sheet's button (held from the game).
void keyReachesItsButton(QWidget& sheet) {
    const auto [key, button] = keyOf(sheet);
    ASSERT_NE(button, nullptr);
    HeldPresses presses(sheet);
    pressKey(key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !presses.pressed.empty(); }, kSettleMs))
        << "the key reached nothing; " << desktopState();
    EXPECT_EQ(presses.pressed, std::vector<QAbstractButton*>{button});
}

// A click on the main window a sheet blocks (the start-up's new-game window, the saved-
// games browser) leaves the keyboard in the sheet: its key still reaches it.
TEST_F(Cases, AClickOnTheBlockedMainWindowLeavesTheKeyboardInTheSheet) {
    for (const char* name : {"NeuesSpielFenster640", "SaveGamesWndw"}) {
        SCOPED_TRACE(name);
        openAsTheGame(name, [](QWidget& sheet) {
            ASSERT_TRUE(becomesActive(sheet)) << keyboardOwner();
            QWidget& main = *platform::mainWindow();
            bool mainTookIt = false;
            const QMetaObject::Connection watch = QObject::connect(
                qApp, &QGuiApplication::focusWindowChanged,
                [&](QWindow* window) { mainTookIt |= window == main.windowHandle(); });
            // The menu bar's empty end, beside the sheet.
            const QPoint point = main.mapToGlobal(QPoint(main.width() - 12, 10));
            ASSERT_FALSE(xFrameGeometry(sheet).contains(point));
            clickAt(point);
            // The window manager hands the keyboard to the window clicked first.
            EXPECT_TRUE(QTest::qWaitFor([&] { return mainTookIt; }, kSettleMs)) << desktopState();
            QObject::disconnect(watch);
            EXPECT_TRUE(becomesActive(sheet)) << keyboardOwner();
            EXPECT_GT(stackPlace(sheet), stackPlace(main));
            keyReachesItsButton(sheet);
        });
    }
}

// Minimising the game with a sheet open (the main window's button, or the sheet's, which
// window managers take for the whole program) minimises it until the player brings the
// main window back; then the sheet stands on it with the keyboard.
TEST_F(Cases, TheGameMinimisedWithASheetOpenStaysSoUntilThePlayerBringsItBack) {
    for (const bool bySheet : {false, true}) {
        SCOPED_TRACE(bySheet ? "the sheet's button" : "the main window's button");
        openAsTheGame("BankBesuchen", [bySheet](QWidget& sheet) {
            ASSERT_TRUE(becomesActive(sheet)) << keyboardOwner();
            QWidget& main = *platform::mainWindow();
            minimise(bySheet ? sheet : main);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return isIconic(main) && isIconic(sheet); }, kSettleMs))
                << desktopState();
            // Watched for longer than the rules wait to tell the two apart: what does not
            // happen has no moment to wait for.
            EXPECT_FALSE(QTest::qWaitFor([&] { return !isIconic(main) || !isIconic(sheet); }, 1000))
                << "came back by itself; " << desktopState();
            bringBack(main);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !isIconic(main) && !isIconic(sheet); }, kSettleMs))
                << desktopState();
            EXPECT_TRUE(becomesActive(sheet)) << keyboardOwner();
            EXPECT_GT(stackPlace(sheet), stackPlace(main));
            keyReachesItsButton(sheet);
        });
    }
}

// The commands window, which floats over the main window, stays below the sheet it
// opened, also once the player clicked it.
TEST_F(Cases, AFloatingWindowStaysBelowTheSheetItOpened) {
    App::instance().shell().showWindow(Window::CommandsWindow);
    openAsTheGame("ReparaturFenster", [](QWidget& sheet) {
        ASSERT_TRUE(becomesActive(sheet)) << keyboardOwner();
        QWidget* commands = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "CommandsWindow" && window->isVisible()) commands = window;
        ASSERT_NE(commands, nullptr);
        QWidget& main = *platform::mainWindow();
        const auto inOrder = [&] {
            return stackPlace(sheet) > stackPlace(*commands) &&
                   stackPlace(*commands) > stackPlace(main);
        };
        EXPECT_TRUE(QTest::qWaitFor(inOrder, kSettleMs))
            << stackPlace(main) << " " << stackPlace(*commands) << " " << stackPlace(sheet);
        clickAt(commands->mapToGlobal(QPoint(4, commands->height() - 4)));
        EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
        EXPECT_TRUE(inOrder()) << stackPlace(main) << " " << stackPlace(*commands) << " "
                               << stackPlace(sheet);
    });
}

// The preferences window, dragged elsewhere, keeps the player's place as the player
// switches its pages (each page has a height of its own).
TEST_F(Cases, APreferencesWindowDraggedElsewhereKeepsItsPlaceAcrossPages) {
    openAsTheGame("Voreinstellungen", [](QWidget& window) {
        ASSERT_TRUE(becomesActive(window)) << keyboardOwner();
        auto& prefs = static_cast<Voreinstellungen&>(window);
        const QRect before = xFrameGeometry(window);
        dragBy(before.topLeft() + QPoint(before.width() / 2, 8), QPoint(-20, 10));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return xFrameGeometry(window).topLeft() == before.topLeft() + QPoint(-20, 10); },
            kSettleMs))
            << "the drag did not move it; " << desktopState();
        // The window manager tells the window where it is now.
        EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
        for (QAction* page :
             {prefs.ToolbarPrefs1().ToolItemFirm, prefs.ToolbarPrefs1().ToolItemGame}) {
            page->trigger();
            // The window manager's answer to the change of height.
            EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
            EXPECT_EQ(xFrameGeometry(window).topLeft(), before.topLeft() + QPoint(-20, 10));
        }
    });
}

// A sheet that closes itself while the player works in another program leaves the
// keyboard with that program.
TEST_F(Cases, ASheetClosingWhileThePlayerIsInAnotherProgramLeavesTheKeyboardThere) {
    openAsTheGame("BankBesuchen", [](QWidget& sheet) {
        ASSERT_TRUE(becomesActive(sheet)) << keyboardOwner();
        OtherProgram other;
        ASSERT_TRUE(other.activate()) << keyboardOwner();
        // The player was in the other program a while: the game has heard of it.
        ASSERT_TRUE(QTest::qWaitFor([] { return !platform::gameIsActive(); }, kSettleMs))
            << desktopState();
        sheet.close();
        EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
        EXPECT_EQ(activeXWindow(), other.window()) << keyboardOwner();
    });
}

// The game follows who has the keyboard from the window manager's reports: once another
// program has it, and once the game has it again, the game knows without asking the X
// server (a question waits for its answer at every modal window's opening and closing).
TEST_F(Cases, TheGameFollowsTheActiveWindowWithoutAskingTheServer) {
    using platform::x11::ActiveWindow;
    const auto knows = [](ActiveWindow whose) {
        return QTest::qWaitFor([&] { return platform::x11::activeWindow() == whose; }, kSettleMs);
    };
    const auto asks = [] { return xRequestsDuring([] { (void)platform::x11::activeWindow(); }); };
    OtherProgram other;
    ASSERT_TRUE(other.activate()) << keyboardOwner();
    EXPECT_TRUE(knows(ActiveWindow::Another)) << desktopState();
    EXPECT_EQ(asks(), 0u);
    QWidget& main = *platform::mainWindow();
    main.activateWindow();
    ASSERT_TRUE(becomesActive(main)) << desktopState();
    EXPECT_TRUE(knows(ActiveWindow::Ours)) << desktopState();
    EXPECT_EQ(asks(), 0u);
}

// Every window shown while it lives, menus and message boxes included, in the order
// shown; a menu is closed at once, so that the run goes on.
class ShownWindows : public QObject {
  public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    std::vector<std::string> names;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || widget->windowType() == Qt::ToolTip) return false;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            names.push_back("the message \"" + box->text().toStdString() + "\"");
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            const QList<QAction*> entries = menu->actions();
            names.push_back("a menu of " + std::to_string(entries.size()) + " entries, " +
                            (entries.isEmpty() ? "" : entries.front()->text().toStdString()) +
                            " first");
            QTimer::singleShot(0, menu, [menu] { menu->close(); });
        } else {
            names.push_back(widget->objectName().toStdString());
        }
        return false;
    }

    std::string all() const {
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
        return joined.empty() ? "none" : joined;
    }
};

// At the start's new-game window, Return and at once a click on the main window's Quit
// Trading button, both queued before the game takes either: the new game begins and
// Sarokin's donation window, the first window of its arrival, stands in front with the
// keyboard. The click came while the new-game window blocked the main window, and the
// donation window blocks it as well: no port menu opens, nothing is pressed. Several
// starts, since what the game meets in one pass of its loop may vary from run to run.
TEST_F(Cases, ReturnAndAClickInOneBurstAtTheNewGameWindowLeaveTheDonationWindowInFront) {
    QWidget& main = *platform::mainWindow();
    Toolbar640& toolbar = Fenster1::instance().Toolbar6401();
    QToolButton* quitTrading = toolbar.buttonFor(toolbar.ToolItemQTrad);
    ASSERT_NE(quitTrading, nullptr);
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Player player;
        std::optional<ShownWindows> shown;  // from the burst on
        player.acts["NeuesSpielFenster640"].push_back([&](QWidget& window) {
            if (!becomesActive(window)) {
                ADD_FAILURE() << "the new-game window lacks the keyboard; " << desktopState();
                shut(window);
                return;
            }
            EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
            const QPoint at = quitTrading->mapToGlobal(quitTrading->rect().center());
            EXPECT_TRUE(quitTrading->isEnabled());
            EXPECT_FALSE(xFrameGeometry(window).contains(at));
            shown.emplace();
            EXPECT_TRUE(Burst().key(Qt::Key_Return).click(at).send()) << desktopState();
        });
        bool asked = false;
        player.acts["Donatewindow"].push_back([&](QWidget& window) {
            // Everything the burst brought has been handled, and what that queued.
            EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
            asked = window.isVisible();
            EXPECT_TRUE(asked) << "the donation window was answered; " << shown->all();
            EXPECT_EQ(shown->all(), "Donatewindow");
            EXPECT_TRUE(becomesActive(window)) << desktopState();
            const QWidget* control = QApplication::focusWidget();
            EXPECT_TRUE(control && control->window() == &window) << desktopState();
            EXPECT_GT(stackPlace(window), stackPlace(main)) << desktopState();
            // The new game just arrived in Hong Kong: no voyage, nothing paid.
            EXPECT_TRUE(app.LaufendesSpiel);
            EXPECT_EQ(app.AktuellerOrt, 0);
            EXPECT_EQ(app.Year * 100 + app.Month, 186001);
            EXPECT_EQ(app.PlayedMonth, 1);
            EXPECT_EQ(app.Zahlen(0), app.Startenmit == 0 ? 400 : 0);
            static_cast<Donatewindow&>(window).SarokinButton(1).click();  // No
        });
        player.acts["EreignisfensterDialog"].push_back(shut);  // the moneylender's question
        EXPECT_TRUE(startAgain());
        EXPECT_TRUE(asked) << "shown after the burst: " << (shown ? shown->all() : "no burst");
        EXPECT_TRUE(player.unplayed.empty()) << player.unplayed.front();
        EXPECT_TRUE(closeAllButMainWindow()) << desktopState();
    }
}

// The cases of a screen large enough for the encounter window's largest size class (the
// ctest entry test_window_manager_1600 runs them on a 1600x1000 screen).
class LargeScreen : public Cases {
  protected:
    void SetUp() override {
        app.WndwSizeAvailableMethod();
        if (app.WndwSize != 2) GTEST_SKIP() << "needs a screen of 1600x1000 (QUENDAL_TEST_SCREEN)";
    }
};

// An encounter of the largest size class with one attacker and this cargo aboard, in
// which the player orders Throw Cargo as soon as it is open. When the order must end the
// encounter, an encounter still open fails; else the encounter is closed after the order
// (whether the ship got away decides the draw).
void throwCargoInAnEncounter(App& app, const int64_t (&aboard)[4], bool orderEndsIt) {
    for (int64_t good = 0; good < 4; ++good) app.Statistik0(good) = aboard[good];
    app.ShipBelegtMethode();
    app.ShipStatus = 100;
    app.NumberOfPirates = 1;
    app.SarokinsPiraten = false;
    app.SarokinAgain = false;
    QTimer::singleShot(0, [orderEndsIt] {
        const QPointer<Piratenfenster> encounter = Piratenfenster::find(2);
        ASSERT_NE(encounter, nullptr);
        const bool ordered = QTest::qWaitFor(
            [&] { return !encounter || encounter->PiratenButton(2).isEnabled(); }, kSettleMs);
        EXPECT_TRUE(ordered && encounter) << "Throw Cargo stayed disabled; " << desktopState();
        if (ordered && encounter) encounter->PiratenButton(2).click();  // Throw Cargo
        if (!encounter || !encounter->isOpen()) return;
        if (orderEndsIt) ADD_FAILURE() << "the encounter went on; " << desktopState();
        encounter->close();
    });
    app.shell().showModal(Window::Piratenfenster1600);
}

// Throw Cargo in an encounter: the jettison dialog has the keyboard, the whole cargo
// chosen with the mouse, Return throws it overboard and the boxes after it take Return.
TEST_F(LargeScreen, ThrowCargoTakesTheWholeCargoAndReturn) {
    Player player;
    QStringList boxes;
    for (int box = 0; box < 5; ++box)
        player.acts["QMessageBox"].push_back([&boxes](QWidget& shown) {
            boxes << static_cast<QMessageBox&>(shown).text();
            answer()(shown);
        });
    player.acts["Piratenfenster1600"].push_back([](QWidget&) {});  // the order below
    bool jettisoned = false;
    player.acts["Rauswerfen"].push_back([&jettisoned](QWidget& dialog) {
        if (!becomesActive(dialog)) {
            ADD_FAILURE() << "the jettison dialog lacks the keyboard; " << desktopState();
            shut(dialog);
            return;
        }
        QCheckBox& all = static_cast<Rauswerfen&>(dialog).CheckBox1();
        // On its box: the control is wider than its box and caption.
        clickAt(all.mapToGlobal(QPoint(all.height() / 2, all.height() / 2)));
        if (!QTest::qWaitFor([&] { return all.isChecked(); }, kSettleMs)) {
            ADD_FAILURE() << "the click did not choose the whole cargo; " << desktopState();
            shut(dialog);
            return;
        }
        jettisoned = true;
        answer()(dialog);
    });
    const int64_t aboard[] = {12, 40, 5, 0};
    throwCargoInAnEncounter(app, aboard, false);
    EXPECT_TRUE(jettisoned);
    for (int64_t good = 0; good < 4; ++good) EXPECT_EQ(app.Statistik0(good), 0) << "good " << good;
    EXPECT_TRUE(!boxes.isEmpty() &&
                boxes.first() == QString::fromStdString(Piratentexte::ThrowCargoAntwort()))
        << boxes.join(" | ").toStdString();
    EXPECT_TRUE(player.unplayed.empty()) << player.unplayed.front();
}

// The jettison dialog closed by the window manager (WM_DELETE_WINDOW, as openbox sends
// it) and at once Run Away clicked on the encounter window, in one burst: the game takes
// the close, and the click comes as the dialog closes (the window manager passes it on
// only then). The encounter ends by its rules: the jettison order tries an escape after
// its dialog, and so does Run Away; with one attacker and each escape shaking off one
// ship (the draws scripted), whichever runs first ends the encounter, and none may take
// a ship more than there is.
TEST_F(LargeScreen, TheJettisonDialogClosedAndRunAwayInOneBurstEndTheEncounterByItsRules) {
    for (int fight = 1; fight <= 3; ++fight) {
        SCOPED_TRACE("encounter " + std::to_string(fight));
        Player player;
        player.acts["Piratenfenster1600"].push_back([](QWidget&) {});  // the order below
        bool burst = false;
        player.acts["Rauswerfen"].push_back([&burst](QWidget& dialog) {
            const QPointer<Piratenfenster> encounter = Piratenfenster::find(2);
            if (!encounter || !becomesActive(dialog)) {
                ADD_FAILURE() << "the jettison dialog lacks the keyboard; " << desktopState();
                shut(dialog);
                return;
            }
            EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
            // The player moves it off the encounter's orders first.
            const QRect before = xFrameGeometry(dialog);
            dragBy(before.topLeft() + QPoint(before.width() / 2, 8), QPoint(0, 160));
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return xFrameGeometry(dialog).topLeft() == before.topLeft() + QPoint(0, 160);
                },
                kSettleMs))
                << "the drag did not move it; " << desktopState();
            EXPECT_TRUE(windowManagerCaughtUp()) << desktopState();
            QPushButton& runAway = encounter->PiratenButton(1);
            const QPoint at = runAway.mapToGlobal(runAway.rect().center());
            EXPECT_TRUE(runAway.isEnabled());
            EXPECT_FALSE(xFrameGeometry(dialog).contains(at)) << desktopState();
            // Each escape: no weight, 50 (partly away), one ship shaken off.
            platform::random().script({0.0, 0.5, 0.0, 0.0, 0.5, 0.0});
            Burst().closeBox(dialog).click(at).sendCloseFirst(dialog);
            burst = true;
        });
        const int64_t aboard[] = {12, 40, 5, 0};
        throwCargoInAnEncounter(app, aboard, true);
        EXPECT_TRUE(burst);
        EXPECT_EQ(app.NumberOfPirates, 0);
        EXPECT_EQ(quendal_test::brokenRules(app), std::vector<std::string>{});
        EXPECT_TRUE(player.unplayed.empty()) << player.unplayed.front();
        // The draws no escape took go, so that nothing after meets them.
        while (platform::random().scriptedLeft() > 0) platform::random().next();
    }
}

}  // namespace
