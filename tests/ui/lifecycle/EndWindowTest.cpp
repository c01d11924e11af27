/*
 * Tests the end-of-game sheet `Endwindow640`: its fixed design, the final figures with score and
 * rating, and the one-time millionaire message. It also covers the inert legend buttons, the
 * play-again and quit paths, the engine's end step, and how a choice's font shrinks to fit its
 * text. `lostGame` writes the figures into `app` before the sheet is opened. The fake shell
 * records the messages, questions and shown windows, and supplies the answers. New-game dialogs
 * are answered from `newGameSteps`, consumed in the order they were pushed.
 */
#include <QFontMetrics>
#include <QTest>

#include "LifecycleTestSupport.h"
#include "platform/widgets/Geometry.h"
#include "texts/Localization.h"
#include "ui/lifecycle/Endwindow640.h"

namespace {

using lifecycle_test::inWindow;
using lifecycle_test::LifecycleTest;
using quendal_test::ProcessEnded;

class EndWindow : public LifecycleTest {
  protected:
    Endwindow640& opened() { return lifecycle_test::openedWithoutLoop<Endwindow640>(); }
    // A lost game with these figures.
    void lostGame(int64_t cash, int64_t bank, int64_t debt, int64_t years, int64_t months) {
        app.Zahlen(0) = cash;
        app.Zahlen(2) = bank;
        app.Zahlen(3) = debt;
        app.PlayedYears = years;
        app.PlayedMonth = months;
        app.ShipsHold = 60;
        app.ShipStatus = 0;
    }
};

TEST_F(EndWindow, IsBuiltAsDesigned) {
    Endwindow640& w = opened();
    EXPECT_EQ(w.windowTitle(), "Quendal, your final status:");
    EXPECT_EQ(w.size(), QSize(570, 330));
    // Equal minimum and maximum sizes pin the sheet at 570×330.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // Each entry gives the widget, the name shown on failure, its rectangle in the window and its
    // text.
    lifecycle_test::expectDesign({
        {&w.StaticText1(), "StaticText1", {20, 20, 324, 20}, "Quendal, your final status:"},
        {&w.LinkeSpalte(0), "LinkeSpalte(0)", {8, 46, 161, 20}, "Net Cash:"},
        {&w.LinkeSpalte(1), "LinkeSpalte(1)", {8, 67, 161, 20}, "Ship size:"},
        {&w.LinkeSpalte(2), "LinkeSpalte(2)", {8, 89, 161, 20}, "You traded for "},
        {&w.LinkeSpalte(3), "LinkeSpalte(3)", {3, 113, 161, 20}, "Your score is "},
        {&w.GroupBox1(), "GroupBox1", {15, 173, 371, 142}, "Legend:"},
        {&w.LinkeSpalte(4), "LinkeSpalte(4)", {207, 193, 142, 20}, "50 000 and over"},
        {&w.LinkeSpalte(5), "LinkeSpalte(5)", {207, 216, 67, 20}, "8 000 to"},
        {&w.LinkeSpalte(6), "LinkeSpalte(6)", {207, 239, 67, 20}, "1 000 to"},
        {&w.LinkeSpalte(7), "LinkeSpalte(7)", {207, 262, 140, 20}, "500 to 999"},
        {&w.LinkeSpalte(8), "LinkeSpalte(8)", {207, 285, 140, 20}, "less than 500"},
        {&w.ZustandsButton(4), "ZustandsButton(4)", {43, 191, 114, 22}, "Ma Tsu"},
        {&w.ZustandsButton(3), "ZustandsButton(3)", {43, 214, 114, 22}, "Master Quendal"},
        {&w.ZustandsButton(2), "ZustandsButton(2)", {43, 237, 114, 22}, "Quendal"},
        {&w.ZustandsButton(1), "ZustandsButton(1)", {43, 260, 114, 22}, "Compradore"},
        {&w.ZustandsButton(0), "ZustandsButton(0)", {43, 283, 114, 22}, "Galley Hand"},
        {&w.LinkeSpalte(9), "LinkeSpalte(9)", {290, 239, 57, 20}, "7 999"},
        {&w.LinkeSpalte(10), "LinkeSpalte(10)", {290, 216, 57, 20}, "49 999"},
        {&w.Canvas2(), "Canvas2", {367, 8, 203, 153}, ""},
        {&w.GroupBox2(), "GroupBox2", {399, 173, 152, 142}, "New Quendal"},
        {&w.Radio(0), "Radio(0)", {405, 193, 124, 20}, "Play again?"},
        {&w.Radio(1), "Radio(1)", {405, 214, 124, 20}, "Quit"},
        {&w.PushButton1(), "PushButton1", {460, 260, 69, 20}, "OK"},
        {&w.LinkeSpalte(11), "LinkeSpalte(11)", {3, 135, 161, 20}, "Your Rating:"},
    });
    // The right column's five values line up at x 183, beside the left column's labels.
    for (int64_t i = 0; i <= 4; ++i) EXPECT_EQ(w.RechteSpalte(i).x(), 183) << i;
    EXPECT_EQ(inWindow(w.RechteSpalte(3)), QRect(183, 113, 84, 20));
    EXPECT_TRUE(w.RechteSpalte(3).font().bold());
    EXPECT_TRUE(w.LinkeSpalte(3).font().bold());
    EXPECT_TRUE(w.LinkeSpalte(0).alignment() & Qt::AlignRight);
    EXPECT_EQ(w.defaultButton(), &w.PushButton1());
    EXPECT_EQ(w.cancelButton(), nullptr);
}

struct StatusCase {
    int64_t cash, bank, debt, cannons, years, months;
    const char* netWorth;
    const char* shipSize;
    const char* tradedFor;
    const char* score;
    const char* rating;
};

class EndStatus : public EndWindow, public ::testing::WithParamInterface<StatusCase> {};

// `Millionaire` is set true here. The millionaire test shows the message appearing when it is
// false.
TEST_P(EndStatus, ShowsTheFinalStatusScoreAndRating) {
    const StatusCase& c = GetParam();
    lostGame(c.cash, c.bank, c.debt, c.years, c.months);
    app.Zahlen(1) = c.cannons;
    app.Millionaire = true;
    Endwindow640& w = opened();
    EXPECT_EQ(w.RechteSpalte(0).text(), c.netWorth);
    EXPECT_EQ(w.RechteSpalte(1).text(), c.shipSize);
    EXPECT_EQ(w.RechteSpalte(2).text(), c.tradedFor);
    EXPECT_EQ(w.RechteSpalte(3).text(), c.score);
    EXPECT_EQ(w.RechteSpalte(4).text(), c.rating);
    // `t` holds the same rating text as the fifth value.
    EXPECT_EQ(w.t, c.rating);
    EXPECT_TRUE(w.Radio(0).isChecked());
}

// Ratings follow the legend's bands. A score of 499 is below 500, so "Galley Hand"; 500 is
// "Compradore"; and 5000 falls in 1 000 to 7 999, so "Quendal". The net worth is cash plus bank
// less debt in most rows, for example 20000 + 30000 = 50000, and 400 − 5000 = −4600.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndStatus,
    ::testing::Values(StatusCase{149999, 0, 0, 5, 1, 3, "149999", "60 units with 5 cannons",
                                 "1 years and 3 months.", "499", "Galley Hand"},
                      StatusCase{20000, 30000, 0, 0, 1, 1, "50000", "60 units with 0 cannons",
                                 "1 years and 1 months.", "500", "Compradore"},
                      StatusCase{400, 0, 5000, 0, 1, 5, "-4600", "60 units with 0 cannons",
                                 "1 years and 5 months.", "-9", "Galley Hand"},
                      StatusCase{-50, 0, 0, 0, 1, 1, "-50", "60 units with 0 cannons",
                                 "1 years and 1 months.", "0", "Galley Hand"},
                      StatusCase{300, 0, -100, 2, 2, 14, "200", "60 units with 2 cannons",
                                 "2 years and 14 months.", "0", "Galley Hand"},
                      StatusCase{0, 0, 0, 0, 0, 0, "0", "60 units with 0 cannons",
                                 "0 years and 0 months.", "0", "Galley Hand"},
                      StatusCase{9000000, 1000000, 0, 9, 6, 20, "10000000",
                                 "60 units with 9 cannons", "6 years and 20 months.", "5000",
                                 "Quendal"}));

// With a worth of one million and the flag unset, `Event_Open` shows the message. After the first
// sheet is closed and deleted, opening again adds no second message.
TEST_F(EndWindow, TheMillionaireMessageComesOnceBeforeTheSheet) {
    lostGame(600000, 400000, 0, 3, 30);
    app.Millionaire = false;
    Endwindow640::instance().Event_Open();
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You are a millionaire!"});
    Endwindow640::instance().done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    opened();
    EXPECT_EQ(shell.messages.size(), 1u);
}

// Clicking every legend button keeps the sheet open, and the shell shows nothing. The buttons take
// no focus, so Return cannot land on them.
TEST_F(EndWindow, TheLegendTakesNoFocusAndDoesNothing) {
    lostGame(1000, 0, 0, 1, 1);
    Endwindow640& w = opened();
    for (int64_t i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        QPushButton& tag = w.ZustandsButton(i);
        EXPECT_EQ(tag.focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(tag.isDefault());
        EXPECT_FALSE(tag.autoDefault());
        EXPECT_TRUE(tag.font().bold());
        QTest::mouseClick(&tag, Qt::LeftButton);
    }
    EXPECT_EQ(Endwindow640::find(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(shell.shown.empty());
    EXPECT_EQ(w.ZustandsButton(0).text(), "Galley Hand");  // not marked for the band
}

// The first step answers `newQuietGame`, and the second answers the dialog that play-again raises.
// Return triggers the default OK with "Play again?" selected. The sheet closes, the new game
// starts with five guns, `ShipStatus` 100 and month 1, and every scripted step is used up.
TEST_F(EndWindow, PlayAgainClosesAndAsksForANewGame) {
    newGameSteps.push_back(press(0));
    newQuietGame();
    lostGame(1000, 0, 0, 1, 3);
    Endwindow640& w = opened();
    newGameSteps.push_back(press(0, 1));
    script(quendal_test::quietHongKongArrival());
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(Endwindow640::find(), nullptr);
    EXPECT_EQ(app.Zahlen(1), 5);  // the new game with five guns
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.PlayedMonth, 1);
    EXPECT_EQ(scriptedLeft(), 0u);
}

// Kept: Cancel in the new-game dialog leaves the lost game in play.
TEST_F(EndWindow, PlayAgainThenCancelKeepsTheLostGame) {
    lostGame(1000, 0, 0, 1, 3);
    app.Programmstart = false;
    Endwindow640& w = opened();
    newGameSteps.push_back(press(2));
    w.PushButton1().click();
    EXPECT_EQ(newGameDialogs, 1);
    EXPECT_EQ(app.ShipStatus, 0);
    EXPECT_EQ(app.Zahlen(0), 1000);
    EXPECT_EQ(Endwindow640::find(), nullptr);
}

// The first sheet chose Quit. Once it has been deleted, a fresh sheet starts again on "Play
// again?".
TEST_F(EndWindow, EachOpeningSelectsPlayAgain) {
    lostGame(1000, 0, 0, 1, 3);
    Endwindow640& first = opened();
    first.Radio(1).click();
    first.done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Endwindow640& second = opened();
    EXPECT_TRUE(second.Radio(0).isChecked());
    EXPECT_FALSE(second.Radio(1).isChecked());
}

// `confirm` is the shell's answer to question 4. `asked` says whether question 4 is expected, and
// `ends` says whether the process is expected to end.
struct QuitCase {
    int64_t playedYears;
    bool confirm;
    bool asked, ends;
};

class EndQuit : public EndWindow, public ::testing::WithParamInterface<QuitCase> {};

// Months are always 12 × years. After one year, quitting ends without a question. After two,
// question 4 is asked, and only a confirmation ends the process.
TEST_P(EndQuit, GoesThroughTheQuitPath) {
    const QuitCase& c = GetParam();
    lostGame(1000, 0, 0, c.playedYears, 12 * c.playedYears);
    shell.answers[4] = c.confirm;
    Endwindow640& w = opened();
    QTest::mouseClick(&w.Radio(1), Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_TRUE(w.Radio(1).isChecked());
    bool ended = false;
    try {
        // Ending the process arrives here as a thrown `ProcessEnded` carrying the exit status,
        // which must be 0.
        w.PushButton1_Action();
    } catch (const ProcessEnded& e) {
        ended = true;
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(ended, c.ends);
    EXPECT_EQ(shell.questions, c.asked ? std::vector<int64_t>{4} : std::vector<int64_t>{});
    if (!c.ends) {  // refused: the sheet stays open with its choice
        EXPECT_EQ(Endwindow640::find(), &w);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Radio(1).isChecked());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndQuit,
                         ::testing::Values(QuitCase{1, false, false, true},
                                           QuitCase{2, true, true, true},
                                           QuitCase{2, false, true, false}));

// The engine's end step: its messages, then the sheet through the shell.
TEST_F(EndWindow, TheEndStepShowsTheMessagesThenTheSheet) {
    // Registering the lifecycle windows lets the shell show the sheet. The `onShow` hook runs
    // while the shell shows it, so the two messages must already be there. With 1000 over 1 year 3
    // months, the score reads 3.
    registerLifecycleWindows();
    lostGame(1000, 0, 0, 1, 3);
    shell.onShow[Window::Endwindow640] = [this] {
        EXPECT_EQ(shell.messages,
                  (std::vector<std::string>{"The buggers got us, Quendal! It's all over, now!!!",
                                            "I think we're going down!"}));
        Endwindow640& w = opened();
        EXPECT_EQ(w.RechteSpalte(3).text(), "3");
    };
    app.Ende();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::Endwindow640});
}

// The choices' box cannot grow: a translation too long for a choice ("Noch einmal
// spielen?") shows whole in a smaller font; a text that fits keeps the design font.
class EndWindowChoices : public EndWindow, public ::testing::WithParamInterface<const char*> {};

// The language is set before opening, so the sheet is built with its texts. Each choice's text
// must fit its width. In German, "Play again?" drops below the OK button's font, while Quit keeps
// it.
TEST_P(EndWindowChoices, ShowTheirTextWhole) {
    texts::setActiveLanguage(GetParam());
    Endwindow640& w = opened();
    for (int64_t i = 0; i <= 1; ++i) {
        const QRadioButton& choice = w.Radio(i);
        SCOPED_TRACE(choice.text().toStdString());
        EXPECT_LE(QFontMetrics(choice.font()).horizontalAdvance(choice.text()),
                  platform::choiceTextWidth(&choice));
    }
    EXPECT_EQ(w.Radio(1).font(), w.PushButton1().font());
    if (std::string(GetParam()) == "german") {
        EXPECT_LT(w.Radio(0).font().pixelSize(), w.PushButton1().font().pixelSize());
    } else {
        EXPECT_EQ(w.Radio(0).font(), w.PushButton1().font());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EndWindowChoices, ::testing::Values("english", "german"));

}  // namespace
