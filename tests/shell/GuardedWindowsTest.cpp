/*
 * Drives the game's own windows through Qt test clicks and timer ticks while one of their handlers
 * is made to throw. Each test checks that the failure reaches the player as a single message, that
 * the game keeps running and that the control used is not left pressed. The fixture starts the
 * engine and routes every message box text into a list, which each test compares. Its destructor
 * deletes the windows a test may have opened and clears that route. Where a test goes on, it
 * removes the cause and repeats the action to show the same control still works.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/widgets/MessageBox.h"
#include "platform/widgets/UpDownArrows.h"
#include "support/EngineFixture.h"
#include "trade/sell/VerkaufEinsFenster.h"
#include "ui/main/Fenster1.h"
#include "voyage/EreignisfensterDialog.h"
#include "voyage/EreignisfensterMsg.h"

// The windows' own handlers, made to fail: the player is told, the game goes on, and
// the control that was used is released.
namespace {

using quendal_test::EngineTest;

class GuardedWindows : public EngineTest {
  protected:
    GuardedWindows() {
        startUp();
        // Every message box text is appended to problems, so a test sees the exact wording and the
        // count of reported failures.
        platform::setMessageBoxHandler([this](const std::string& t) { problems.push_back(t); });
    }
    ~GuardedWindows() override {
        // Deleting each window a test may have opened keeps one test's window state out of the
        // next test.
        delete Fenster1::find();
        delete EreignisfensterMsg::find();
        delete EreignisfensterDialog::find();
        delete VerkaufEinsFenster::find();
        platform::setMessageBoxHandler({});
    }

    static void failWith(const char* what) { throw std::runtime_error(what); }

    // Clicks a drop-down button of the main toolbar and chooses the entry inside the
    // menu's own loop, as the player does.
    void chooseInMenu(const char* button, int entry) {
        QAction* item = Fenster1::instance().toolItem(QString::fromLatin1(button));
        QMenu* menu = item->menu<QMenu*>();
        // The click inside the menu is queued before the toolbar click because the drop-down runs
        // its own event loop and the toolbar click does not return until the menu closes; the
        // zero-delay timer fires inside that loop.
        QTimer::singleShot(0, menu, [menu, entry] {
            // The entry is hit at the centre of its own geometry, so the choice follows the entry
            // index rather than a fixed pixel position.
            const QPoint at = menu->actionGeometry(menu->actions().at(entry)).center();
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        });
        QTest::mouseClick(Fenster1::instance().Toolbar6401().buttonFor(item), Qt::LeftButton);
    }

    std::vector<std::string> problems;
};

TEST_F(GuardedWindows, AToolbarButton) {
    // The screen query throws, so the ship button's handler fails with "no screen" as soon as it
    // asks for the screen size.
    platform::setMainScreenQuery(
        []() -> platform::ScreenSize { throw std::runtime_error("no screen"); });
    Toolbar640& bar = Fenster1::instance().Toolbar6401();
    QToolButton* ship = bar.buttonFor(bar.ToolItemShip);
    QTest::mouseClick(ship, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(problems, std::vector<std::string>{"An unexpected problem occurred: no screen"});
    // The button is up again even though its handler threw.
    EXPECT_FALSE(ship->isDown());

    platform::setMainScreenQuery([] { return platform::ScreenSize{1024, 768}; });
    // With a working screen and ShipStatus 100 the same click opens the small repair window, and
    // the problem count staying at 1 shows that no new failure occurred.
    app.ShipStatus = 100;
    QTest::mouseClick(ship, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::ReparaturfensterKlein});
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(GuardedWindows, ADropDownEntry) {
    // Zahlen(0) holds the cash, as in MenuEnablingTest, so the buy entry has money to work with
    // before its window's show hook throws.
    app.Zahlen(0) = 1000;
    shell.onShow[Window::KaufEinsFenster] = [] { failWith("the market burns"); };
    Fenster1::instance().show();
    chooseInMenu("ToolItemBuy", 0);
    // qWaitFor keeps the event loop running until the queued handler has reported, for at most two
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !problems.empty(); }, 2000));
    EXPECT_EQ(problems,
              std::vector<std::string>{"An unexpected problem occurred: the market burns"});
    EXPECT_EQ(app.ToDealWith, 0);
    Toolbar640& bar = Fenster1::instance().Toolbar6401();
    EXPECT_FALSE(bar.buttonFor(bar.ToolItemBuy)->isDown());

    shell.onShow.erase(Window::KaufEinsFenster);
    chooseInMenu("ToolItemBuy", 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return shell.shown.size() == 2; }, 2000));
    EXPECT_EQ(app.ToDealWith, 1);
}

TEST_F(GuardedWindows, TheMessageWindowsArrows) {
    app.Nachricht = 20;
    app.AktuellerOrt = 99;  // no port: the text for code 21 cannot name it
    EreignisfensterMsg& window = EreignisfensterMsg::instance();
    platform::UpDownArrows& arrows = window.UpDownArrows1();
    arrows.show();
    // A click at y 3 hits the upper arrow and moves Nachricht from 20 to 21; building the text for
    // 21 then fails, but the new value stays.
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(6, 3));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("An unexpected problem occurred: "), std::string::npos);
    EXPECT_EQ(app.Nachricht, 21);

    app.AktuellerOrt = 0;
    // With port 0 set, a click at y 20 on the lower arrow steps back to 20 and reports nothing
    // new.
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(6, 20));
    EXPECT_EQ(app.Nachricht, 20);
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(GuardedWindows, AQuestionSheetsButton) {
    app.Frage = 1;
    // With Frage 1, the sheet's first button opens the moneylender slider window, and its show
    // hook throws.
    shell.onShow[Window::ElderMorrekFenster1Slider] = [] { failWith("the moneylender is out"); };
    EreignisfensterDialog& sheet = EreignisfensterDialog::instance();
    sheet.show();
    QPushButton& ok = sheet.EreignisButton(0);
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_EQ(problems,
              std::vector<std::string>{"An unexpected problem occurred: the moneylender is out"});
    EXPECT_FALSE(ok.isDown());
    // The window is still listed as shown, so the shell records it before its onShow hook runs.
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::ElderMorrekFenster1Slider});
}

TEST_F(GuardedWindows, ASheetsTimerTick) {
    app.Statistik0(1) = 10;
    app.ToDealWith = 1;
    VerkaufEinsFenster& sheet = VerkaufEinsFenster::instance();
    sheet.show();
    app.ToDealWith = 9;  // no good: the tick cannot read its amount
    // A 1 ms interval makes the ticks come quickly; waiting for two problems proves the timer kept
    // firing after the first failure.
    sheet.Timer1().setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return problems.size() >= 2; }, 2000));
    sheet.Timer1().stop();
    EXPECT_NE(problems[0].find("An unexpected problem occurred: "), std::string::npos);
    EXPECT_TRUE(sheet.isVisible());  // the sheet and its timer went on
}

}  // namespace
