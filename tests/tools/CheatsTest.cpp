/*
 * Tests the cheat sheet and the count window on top of the engine fixture, whose shell hooks
 * record shown windows and messages in the order they happen. cheatsOK is tested for whole,
 * case-free matching of codes, for the sandglass code working in every language, for the strength
 * switch and for the Crew Mast fill. The sheet window is tested for its layout, its keys and its
 * close paths, and for outliving the modal loops that its own press starts. countCharsAnswer is
 * tested for counting code points.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "texts/Cheats.h"
#include "tools/CheatCodes.h"
#include "tools/CheatsWindow.h"
#include "tools/CountCharsWindow.h"
#include "ui/lifecycle/LifecycleTestSupport.h"

namespace {

class CheatCodes : public quendal_test::EngineTest {
  protected:
    // What happened, in order: the windows shown, the messages, the sheet's closing.
    std::vector<std::string> run(const std::string& typed) {
        std::vector<std::string> events;
        // The hooks capture events by reference, so they are replaced at the start of each run.
        shell.onShow[Window::CountCharsWindow] = [&] { events.push_back("count"); };
        shell.onShow[Window::ZufallswortFenster] = [&] { events.push_back("lucky"); };
        shell.onMessage = [&](const std::string& text) { events.push_back(text); };
        bool zblr = false;
        tools::cheatsOK(app, typed, zblr, [&] { events.push_back("close"); });
        // cheatsOK sets the flag exactly when matchCheat reports the sandglass code.
        EXPECT_EQ(zblr, tools::matchCheat(typed).sandglass);
        // The sandglass start window is read from shell.windows after the call, so it always comes
        // last in the list.
        for (Window w : shell.windows)
            if (w == Window::ZebulorStartfenster) events.push_back("sandglass");
        return events;
    }
};

TEST_F(CheatCodes, CodesAreWholeAndIgnoreLetterCase) {
    using V = std::vector<std::string>;
    // The sheet closes before the count window opens, but the lucky window comes before the close.
    EXPECT_EQ(run("sizeoftypedletters"), (V{"close", "count"}));
    EXPECT_EQ(run("LUCKY GLYPH"), (V{"lucky", "close"}));
    // A trailing blank makes a code not match, because codes must be whole.
    EXPECT_EQ(run("Crew Mast "), (V{"close", "Cheat unknown."}));
    EXPECT_EQ(run(""), (V{"close", "Cheat unknown."}));
    // Cleared so that the only start window in the list is the one this run asks for.
    shell.windows.clear();
    EXPECT_EQ(run("sandglass"), (V{"close", "sandglass"}));
}

TEST_F(CheatCodes, TheStrengthCheatSwitchesWithoutAMessage) {
    run("IronMuscle On");
    EXPECT_TRUE(app.Kraftprotz);
    run("ironmuscle off");
    EXPECT_FALSE(app.Kraftprotz);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(CheatCodes, SandglassInEveryLanguageTheOthersInTheGameLanguage) {
    // Under german only the sandglass code keeps its english spelling; the other codes use the
    // text from Cheats. The language is set back to english at the end.
    texts::setActiveLanguage("german");
    EXPECT_TRUE(tools::matchCheat("Sandglass").sandglass);
    EXPECT_FALSE(tools::matchCheat("Crew Mast").crewMast);
    EXPECT_TRUE(tools::matchCheat(Cheats::CrewMastCommand()).crewMast);
    texts::setActiveLanguage("english");
}

TEST_F(CheatCodes, CrewMastFillsTheRecountedFreeHoldNeverBelowZero) {
    // The free hold is recounted from scratch: 60 hold minus 20 in Statistik0(1) leaves 40 for
    // Statistik0(3), which brings ShipBelegt to 60 and ShipFree to 0.
    app.ShipsHold = 60;
    app.Statistik0(1) = 20;
    app.ShipBelegt = 0;  // stale: the fill counts again
    run("Crew Mast");
    EXPECT_EQ(app.Statistik0(3), 40);
    EXPECT_EQ(app.ShipFree, 0);
    EXPECT_EQ(app.ShipBelegt, 60);

    // Overloaded: nothing is taken away.
    app.Statistik0(3) = 50;
    run("Crew Mast");
    EXPECT_EQ(app.Statistik0(3), 50);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(CheatCodes, CountsCodePointsNotBytes) {
    // "äöü" is six UTF-8 bytes and counts 3. The emoji is two UTF-16 units in a QString and counts
    // 1.
    const struct {
        const char* text;
        const char* answer;
    } cases[] = {{"", "Length of your String is 0"},
                 {"äöü", "Length of your String is 3"},
                 {"中", "Length of your String is 1"},
                 {" a ", "Length of your String is 3"},
                 {"😀", "Length of your String is 1"}};
    for (const auto& c : cases)
        EXPECT_EQ(tools::countCharsAnswer(QString::fromUtf8(c.text)), QString::fromUtf8(c.answer))
            << c.text;
    EXPECT_EQ(tools::countCharsAnswer(QString(5000, 'x')),
              QStringLiteral("Length of your String is 5000"));
}

TEST_F(CheatCodes, CheatsWindowKeysAndClosePaths) {
    {
        CheatsWindow& w = CheatsWindow::instance();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cheats Window"));
        EXPECT_EQ(w.size(), QSize(372, 94));
        EXPECT_EQ(w.CheatsButtons(1).geometry(), QRect(283, 20, 69, 20));
        EXPECT_EQ(w.StaticText1().text(), QStringLiteral("Please enter your cheat:"));
        w.show();
        // Escape leaves the sheet open, while Return in the field acts as OK: the sheet closes and
        // the code runs.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EQ(CheatsWindow::find(), &w);  // Escape does nothing
        w.EditField1().setText(QStringLiteral("IronMuscle On"));
        QTest::keyClick(&w.EditField1(), Qt::Key_Return);
        EXPECT_EQ(CheatsWindow::find(), nullptr);
        EXPECT_TRUE(app.Kraftprotz);
    }
    {
        CheatsWindow& w = CheatsWindow::instance();
        // After a close, instance() builds a new sheet with an empty field.
        EXPECT_TRUE(w.EditField1().text().isEmpty());  // a fresh sheet
        w.show();
        w.EditField1().setText(QStringLiteral("IronMuscle Off"));
        lifecycle_test::windowManagerClose(&w);  // Cancel, once the close is refused
        QCoreApplication::processEvents();
        EXPECT_EQ(CheatsWindow::find(), nullptr);
        // Kraftprotz is still true, so the typed "IronMuscle Off" was dropped.
        EXPECT_TRUE(app.Kraftprotz);
        EXPECT_TRUE(shell.messages.empty());
    }
    // Posted deferred deletions are delivered so the closed sheets are gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Zblr asks for the antiquity game's start window at the end of the press that set it,
// and every press starts without it.
TEST_F(CheatCodes, ZblrLastsOnePress) {
    const auto startWindows = [this] {
        return std::count(shell.windows.begin(), shell.windows.end(), Window::ZebulorStartfenster);
    };
    CheatsWindow& w = CheatsWindow::instance();
    EXPECT_FALSE(w.Zblr);
    w.show();
    w.EditField1().setText(QStringLiteral("SANDGLASS"));
    w.CheatsButtons(0).click();
    EXPECT_TRUE(w.Zblr);
    EXPECT_EQ(CheatsWindow::find(), nullptr);
    EXPECT_EQ(startWindows(), 1);
    // Calling button 1 directly on the closed sheet clears Zblr and asks for no new start window.
    w.CheatsButtons_Action(1);  // the sheet is closed, not yet deleted
    EXPECT_FALSE(w.Zblr);
    EXPECT_EQ(startWindows(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The sheet closes itself before the message or the count window, whose modal loops run
// posted events (deferred deletions among them); the press that closed it reads the sheet
// afterwards, so the sheet must outlive that press.
TEST_F(CheatCodes, TheSheetOutlivesTheModalLoopsOfItsOwnPress) {
    // Each input leads to exactly one modal step: the unknown-code message for the first two, and
    // the count window for the third.
    for (const char* typed : {"", "no such code", "sizeoftypedletters"}) {
        SCOPED_TRACE(typed);
        QPointer<CheatsWindow> sheet = &CheatsWindow::instance();
        int loops = 0;
        bool aliveInLoop = true;
        // Stands in for a modal dialog: a nested loop that runs posted events once, quits on the
        // next pass and then checks that the sheet still exists.
        const auto modalLoop = [&] {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
            ++loops;
            aliveInLoop = aliveInLoop && !sheet.isNull();
        };
        shell.onMessage = [&](const std::string&) { modalLoop(); };
        shell.onShow[Window::CountCharsWindow] = modalLoop;
        sheet->show();
        sheet->EditField1().setText(QString::fromUtf8(typed));
        QTest::keyClick(&sheet->EditField1(), Qt::Key_Return);
        EXPECT_EQ(loops, 1);
        EXPECT_TRUE(aliveInLoop);
        EXPECT_EQ(CheatsWindow::find(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The sheet is deleted once the deferred deletions are delivered after the press.
        EXPECT_TRUE(sheet.isNull());  // gone once the press is over
    }
}

TEST_F(CheatCodes, CountWindowFollowsTheFieldAndClosesWithReturn) {
    CountCharsWindow& w = CountCharsWindow::instance();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("SizeOfTypedLetters"));
    EXPECT_EQ(w.size(), QSize(630, 153));
    EXPECT_EQ(w.LengthWindow(1).text(), QStringLiteral("Length of your String is "));
    w.show();
    QTest::keyClicks(&w.EditField1(), QStringLiteral("ab"));
    // The label updates with each keystroke and counts the two typed characters.
    EXPECT_EQ(w.LengthWindow(1).text(), QStringLiteral("Length of your String is 2"));
    QTest::keyClick(&w.EditField1(), Qt::Key_Escape);
    // Escape leaves the count window open.
    EXPECT_EQ(CountCharsWindow::find(), &w);
    QTest::keyClick(&w.EditField1(), Qt::Key_Return);
    EXPECT_EQ(CountCharsWindow::find(), nullptr);
    // A fresh one; the window manager's close acts as OK.
    CountCharsWindow& again = CountCharsWindow::instance();
    EXPECT_TRUE(again.EditField1().text().isEmpty());
    again.show();
    // For this window a window-manager close acts as OK and closes it.
    lifecycle_test::windowManagerClose(&again);
    QCoreApplication::processEvents();
    EXPECT_EQ(CountCharsWindow::find(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
