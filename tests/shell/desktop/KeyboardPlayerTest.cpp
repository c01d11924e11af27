#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

#include "Desktop.h"
#include "cargo/TransferCargoWindow.h"
#include "engine/App.h"
#include "engine/Shell.h"
#include "platform/widgets/MainWindow.h"
#include "shell/MenuBarWidget.h"
#include "tools/CommandsWindow.h"

// What a keyboard player meets: the shortcut the Help menu shows on a US and a German
// keyboard, the Option key as Shift from the commands window, the menus and a sheet, Return
// on a command button and the keyboard back there afterwards, and the wizard's pages.
namespace {

using namespace quendal_test::desktop;

QWidget* shownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible()) return window;
    return nullptr;
}

class KeyboardPlayer : public ::testing::Test {
  protected:
    KeyboardPlayer() { EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner(); }
    ~KeyboardPlayer() override { EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner(); }

    // The commands window, shown and with the keyboard on the command's button, no modal
    // window open (the commands window takes no presses then).
    QPushButton& commandButton(int64_t index) {
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, kSettleMs));
        app.shell().showWindow(Window::CommandsWindow);
        CommandsWindow* commands = CommandsWindow::find();
        if (!commands) throw std::runtime_error("no commands window");
        QPushButton& button = commands->CommandBtns(index);
        button.setFocus();
        commands->activateWindow();
        EXPECT_TRUE(becomesActive(*commands)) << keyboardOwner();
        return button;
    }

    App& app = App::instance();
};

// Ctrl+Shift+? opens the hints, as the Help menu shows, whichever key types "?".
TEST_F(KeyboardPlayer, TheHintsShortcutOpensTheHintsOnAUsAndAGermanKeyboard) {
    struct Layout {
        const char* name;
        uint32_t keyOfQuestion;  // the keysym the key types without Shift
    };
    for (const Layout layout : {Layout{"us", 0x2f /* slash */}, Layout{"de", 0xdf /* ssharp */}}) {
        SCOPED_TRACE(layout.name);
        const KeyboardLayout keyboard(layout.name);
        ASSERT_TRUE(keyboard.set());
        ASSERT_EQ(keyCodeOf(0x3f /* question */), keyCodeOf(layout.keyOfQuestion));
        ASSERT_TRUE(becomesActive(*platform::mainWindow())) << keyboardOwner();
        pressKey(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([] { return shownWindow("Hilfefenster"); }, kSettleMs))
            << "no hints; " << keyboardOwner();
        EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner();
    }
}

struct OptionCase {
    Qt::KeyboardModifiers held;
    const char* opens;
    const char* instead;  // the other variant
};
const OptionCase kElderMorrek[] = {
    {Qt::NoModifier, "ElderMorrekFenster1Slider", "ElderMorrekFenster2Slider"},
    {Qt::ShiftModifier, "ElderMorrekFenster2Slider", "ElderMorrekFenster1Slider"},
    {Qt::AltModifier, "ElderMorrekFenster2Slider", "ElderMorrekFenster1Slider"}};
const OptionCase kRepair[] = {{Qt::NoModifier, "ReparaturFenster", "SchiffDestr"},
                              {Qt::ShiftModifier, "SchiffDestr", "ReparaturFenster"}};

// What the player does chooses the window the case opens, not the other variant (either
// is closed at once). `choose` may wait for it to have opened (opened.waitDone()) before
// it lets go of a key.
void expectOpens(const OptionCase& c, const std::function<void(const OnWindowShown&)>& choose) {
    const OnWindowShown opened(c.opens, [](QWidget& window) { window.close(); });
    bool instead = false;
    const OnWindowShown other(c.instead, [&](QWidget& window) {
        instead = true;
        window.close();
    });
    choose(opened);
    EXPECT_TRUE(opened.waitDone())
        << c.opens << " did not open" << (instead ? std::string(", ") + c.instead + " did" : "")
        << "; " << keyboardOwner();
}

// Return on a command button presses it, Shift+Return or Alt+Return with the Option key.
TEST_F(KeyboardPlayer, ReturnOnACommandButtonPressesItShiftOrAltWithTheOptionKey) {
    for (const OptionCase& c : kElderMorrek) {
        SCOPED_TRACE(c.opens);
        commandButton(9);  // Elder Morrek
        expectOpens(c, [&](const OnWindowShown&) { pressKey(Qt::Key_Return, c.held); });
    }
}

// A click on a command button with Shift held has the Option key down.
TEST_F(KeyboardPlayer, AShiftClickOnACommandButtonHasTheOptionKeyDown) {
    app.ShipStatus = 62;
    app.Reparaturkosten = 45;
    QElapsedTimer sinceClick;
    sinceClick.start();
    for (const OptionCase& c : kRepair) {
        SCOPED_TRACE(c.opens);
        QPushButton& repair = commandButton(8);
        // Not a double click with the click before.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return sinceClick.elapsed() > QApplication::doubleClickInterval(); }, kSettleMs));
        expectOpens(c, [&](const OnWindowShown& opened) {
            const HeldKeys held(c.held);
            clickAt(repair.mapToGlobal(repair.rect().center()));
            sinceClick.start();
            (void)opened.waitDone();  // held until then, as the player holds it
        });
    }
}

// A menu entry chosen with Shift held, by the mouse or by the keyboard, has the Option key
// down when its command runs (after the menu has closed).
TEST_F(KeyboardPlayer, AMenuEntryChosenWithShiftHeldHasTheOptionKeyDown) {
    app.ShipStatus = 62;
    app.Reparaturkosten = 45;
    shell::MenuBarWidget* bar = shell::menuBar();
    ASSERT_NE(bar, nullptr);
    QMenu* commands = bar->menuOf("CommandsMenu");
    QAction* repair = bar->action("ChoosenCMdMenu", 8);
    ASSERT_TRUE(commands && repair);
    const auto openMenu = [&] {
        ASSERT_TRUE(becomesActive(*platform::mainWindow())) << keyboardOwner();
        clickAt(bar->mapToGlobal(bar->actionGeometry(commands->menuAction()).center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return commands->isVisible(); }, kSettleMs))
            << "the menu did not open; " << keyboardOwner();
    };
    for (const OptionCase& c : kRepair) {
        SCOPED_TRACE(c.opens);
        expectOpens(c, [&](const OnWindowShown& opened) {
            openMenu();
            const HeldKeys held(c.held);
            clickAt(commands->mapToGlobal(commands->actionGeometry(repair).center()));
            (void)opened.waitDone();
        });
        SCOPED_TRACE("by the keyboard");
        expectOpens(c, [&](const OnWindowShown&) {
            openMenu();
            for (int step = 0; step < 20 && commands->activeAction() != repair; ++step) {
                QAction* before = commands->activeAction();
                pressKey(Qt::Key_Down);
                (void)QTest::qWaitFor([&] { return commands->activeAction() != before; },
                                      kSettleMs);
            }
            ASSERT_EQ(commands->activeAction(), repair);
            pressKey(Qt::Key_Return, c.held);
        });
    }
}

// Shift+Return in a sheet presses its default button with the Option key down: the
// event's question to borrow opens the moneylender with two sliders.
TEST_F(KeyboardPlayer, ShiftReturnInASheetPressesTheDefaultWithTheOptionKeyDown) {
    for (const OptionCase& c : kElderMorrek) {
        SCOPED_TRACE(c.opens);
        openAsTheGame("EreignisfensterDialog", [&](QWidget& question) {
            ASSERT_TRUE(becomesActive(question)) << keyboardOwner();
            expectOpens(c, [&](const OnWindowShown&) { pressKey(Qt::Key_Return, c.held); });
        });
    }
}

// When the sheet a command button opened closes, the keyboard is back on that button;
// when the commands window closed meanwhile, it is on the main window.
TEST_F(KeyboardPlayer, TheKeyboardGoesBackToTheCommandButtonThatOpenedTheSheet) {
    app.ShipStatus = 62;
    app.Reparaturkosten = 45;
    for (const bool commandsStay : {true, false}) {
        SCOPED_TRACE(commandsStay ? "the commands window stays" : "the commands window closed");
        QPushButton& repair = commandButton(8);
        QWidget* commands = repair.window();
        OnWindowShown sheet("ReparaturFenster", [&](QWidget& window) {
            ASSERT_TRUE(becomesActive(window)) << keyboardOwner();
            if (!commandsStay) commands->close();
            const QPointer<QWidget> closing = &window;  // deleted once closed
            pressKey(Qt::Key_Escape);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !closing || !closing->isVisible(); }, kSettleMs));
        });
        pressKey(Qt::Key_Space);
        ASSERT_TRUE(sheet.waitDone()) << "no sheet; " << keyboardOwner();
        if (commandsStay) {
            EXPECT_TRUE(becomesActive(*commands)) << keyboardOwner();
            EXPECT_TRUE(QTest::qWaitFor([&] { return repair.hasFocus(); }, kSettleMs))
                << keyboardOwner();
        } else {
            EXPECT_TRUE(becomesActive(*platform::mainWindow())) << keyboardOwner();
        }
    }
}

// Return goes on through the wizard's pages; on the amount page the keyboard is on the
// slider, where End and the arrows set the amount.
TEST_F(KeyboardPlayer, TheWizardsPagesTakeTheKeyboardOnTheirFirstControl) {
    // General cargo in the warehouse alone, room for it aboard.
    for (int64_t good = 0; good < 4; ++good) {
        app.Statistik0(good) = 0;
        app.Statistik1(good) = good == 3 ? 50 : 0;
    }
    app.ShipFree = 100;
    openAsTheGame("TransferCargoWindow", [](QWidget& window) {
        auto& wizard = static_cast<TransferCargoWindow&>(window);
        ASSERT_TRUE(becomesActive(wizard)) << keyboardOwner();
        for (int page = 0; page < 3 && wizard.PagePanel1().currentIndex() != 2; ++page) {
            const int before = wizard.PagePanel1().currentIndex();
            pressKey(Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return wizard.PagePanel1().currentIndex() != before; }, kSettleMs))
                << keyboardOwner();
        }
        ASSERT_EQ(wizard.PagePanel1().currentIndex(), 2);
        platform::AmountSlider& slider = wizard.TransferSlider();
        ASSERT_GT(slider.maximum(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return slider.hasFocus(); }, kSettleMs))
            << keyboardOwner();
        pressKey(Qt::Key_End);
        EXPECT_TRUE(QTest::qWaitFor([&] { return slider.value() == slider.maximum(); }, kSettleMs))
            << slider.value() << "; " << keyboardOwner();
        pressKey(Qt::Key_Left);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return slider.value() == slider.maximum() - 1; }, kSettleMs))
            << slider.value();
    });
}

}  // namespace
