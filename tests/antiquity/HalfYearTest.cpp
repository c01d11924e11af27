// The play window's half-year presses with scripted dialogs and draws: the order of the
// questions and refreshes, the year's end by the age rules, extinction, abdication and
// a new reign during a press.

#include <gtest/gtest.h>

#include "AntiquityFixture.h"
#include "antiquity/HalfYear.h"

namespace {

using antiquity_test::AntiquityTest;
using ZebulorKonstanten::EndemitMeldung;
using ZebulorKonstanten::EndOfGame;

// HalfYear drives zebulor::halfYearPress and counts calls to the close callback it passes. Tests
// can then tell whether a press ended the play.
class HalfYear : public AntiquityTest {
  protected:
    void press() {
        zebulor::halfYearPress(app, [this] { ++closes; });
    }
    // A grain half whose reckoning changes nothing much: a share of 450 for 100.
    std::vector<double> quietYear(double price = 0.5) { return {0.0, 0.0, 0.0, 0.0, 0.0, price}; }

    // closes is not reset by the press itself. Tests that press repeatedly and check it must zero
    // it themselves.
    int closes = 0;
};

// In the land half, a press asks questions 1, 2 and 3 in order and takes one draw for the new
// price; draw 0.0 gives 0. Buying 10 acres at 64 and sowing 100 take 740 bushels. ZebRunde moves
// to 2, no year is counted and the close callback is not used.
TEST_F(HalfYear, TheLandHalfAsksBuySellSowAndRefreshes) {
    typed = {"10", "0", "100"};
    script({0.0});  // the new price: 0
    press();
    EXPECT_EQ(asked, (std::vector<int64_t>{1, 2, 3}));
    // Aktualisierung after sell and after sow; the dialog's own refreshes are the window's.
    EXPECT_EQ(shell.refreshed, std::vector<Window>(2, Window::ZebulorSpielfenster));
    EXPECT_EQ(app.ZebRunde, 2);
    EXPECT_EQ(app.ZebKornspeicher, 30000 - 640 - 100);
    EXPECT_EQ(app.ZebMorgenLandPreis, 0);
    EXPECT_EQ(app.ZebJahre, 0);
    EXPECT_TRUE(shell.shown.size() == 3 && shell.windows.empty());
    EXPECT_EQ(closes, 0);
}

// In the grain half, only question 4 is asked. Five draws feed the reckoning and a sixth sets the
// price: 3/8 yields 3 per acre and 35.5/36 gives 35. A share of 450 at starvation draw 0 leaves 80
// of 100 citizens. The year count rises to 1, the report is shown, the abdication window opens
// with code 4 and ZebRunde returns to 1.
TEST_F(HalfYear, TheGrainHalfReckonsReportsAndAsksToAbdicate) {
    app.ZebRunde = 2;
    typed = {"450"};
    script({3.0 / 8, 0.0, 0.0, 0.0, 0.0, 35.5 / 36});
    press();
    EXPECT_EQ(asked, std::vector<int64_t>{4});
    EXPECT_EQ(app.ZebJahre, 1);
    EXPECT_EQ(app.ZebErnte, 3);
    EXPECT_EQ(app.ZebEinwohner, 80);
    EXPECT_EQ(app.ZebMorgenLandPreis, 35);
    EXPECT_EQ(shell.shown,
              (std::vector<Window>{Window::ZebulorDialogFenster, Window::Jahresberichtsfenster}));
    EXPECT_EQ(shell.windows, std::vector<Window>{Window::ZebDialogfenster});
    EXPECT_EQ(app.ZebMitteilung, 4);
    EXPECT_EQ(app.ZebRunde, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(scriptedLeft(), 0u);
}

// Answering 1 to code 4 sets EndOfGame and EndemitMeldung and clears the code. The next press asks
// nothing, draws nothing, calls close once and opens the end window.
TEST_F(HalfYear, RetiringEndsTheReignAtTheNextPress) {
    app.ZebMitteilung = 4;
    zebulor::abdicationAnswer(app, 1);
    EXPECT_TRUE(EndOfGame && EndemitMeldung);
    EXPECT_EQ(app.ZebMitteilung, 0);
    const uint64_t draws = platform::random().draws();
    press();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(platform::random().draws(), draws);  // no price drawn
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(shell.windows, std::vector<Window>{Window::ZebulorEndfenster});
}

// Answer 0 continues the reign and clears code 4. Once the code is 0, even answer 1 changes
// nothing.
TEST_F(HalfYear, ContinuingOrRetiringWithoutTheQuestionsCode) {
    app.ZebMitteilung = 4;
    zebulor::abdicationAnswer(app, 0);
    EXPECT_FALSE(EndOfGame || EndemitMeldung);
    EXPECT_EQ(app.ZebMitteilung, 0);
    zebulor::abdicationAnswer(app, 1);  // code 0: only clears
    EXPECT_FALSE(EndOfGame || EndemitMeldung);
}

// With no citizens, the reckoning after question 4 leads to message 1. EndOfGame is set without
// EndemitMeldung, so the press closes without the end window or report. The price draw (0.5 gives
// 18) still happens.
TEST_F(HalfYear, ExtinctionShowsMessageOneAndClosesWithoutEndWindow) {
    app.ZebRunde = 2;
    app.ZebEinwohner = 0;
    typed = {"0"};
    script({0.0, 0.0, 0.0, 0.0, 0.0, 0.5});
    press();
    EXPECT_EQ(messageCodes, std::vector<int64_t>{1});
    EXPECT_TRUE(EndOfGame);
    EXPECT_FALSE(EndemitMeldung);
    EXPECT_EQ(app.ZebJahre, 0);  // no year counted, no report
    EXPECT_EQ(shell.shown,
              (std::vector<Window>{Window::ZebulorDialogFenster, Window::ZebMsgfenster}));
    EXPECT_TRUE(shell.windows.empty());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(app.ZebMorgenLandPreis, 18);  // the price is drawn all the same
}

// With a share of 0 and starvation and plague draws near 1, every town size keeps at least one
// citizen. ZebRunde is set to 2 each time because the press returns it to 1.
TEST_F(HalfYear, StarvationAloneNeverEmptiesTheTown) {
    for (int64_t citizens : {1, 2, 10, 100, 1000000}) {
        app.ZebRunde = 2;
        app.ZebEinwohner = citizens;
        typed = {"0"};
        script({0.0, 0.0, 0.999999, 0.999999, 0.0, 0.5});
        press();
        EXPECT_GE(app.ZebEinwohner, 1) << citizens;
        EXPECT_FALSE(EndOfGame);
    }
}

// YearEnd presses one grain half: quietYear's six draws come first, because the reckoning and the
// price take them before any age draw. Asserting the script is used up shows exactly how many age
// draws the year end took.
class YearEnd : public HalfYear {
  protected:
    // The grain half of a year that ends with App.ZebJahre + 1, then these draws.
    void endYear(int64_t yearsBefore, std::vector<double> afterPrice) {
        app.ZebRunde = 2;
        app.ZebJahre = yearsBefore;
        typed = {"450"};
        std::vector<double> draws = quietYear();
        draws.insert(draws.end(), afterPrice.begin(), afterPrice.end());
        script(draws);
        press();
        EXPECT_EQ(scriptedLeft(), 0u);
    }
    // afterDialog drops the first shown window, the share dialog, leaving only what the year end
    // showed.
    std::vector<Window> afterDialog() const {
        return std::vector<Window>(shell.shown.begin() + 1, shell.shown.end());
    }
};

// Below year 80, including negative and minimum counts, the year end shows the report and asks to
// abdicate with code 4. It takes no age draw, since endYear scripts none and still finds the
// script used up.
TEST_F(YearEnd, YoungYearsReportAndAsk) {
    for (int64_t before : {int64_t{0}, int64_t{78}, int64_t{-7}, sat::kMin}) {
        shell.shown.clear();
        shell.windows.clear();
        endYear(before, {});
        EXPECT_EQ(afterDialog(), std::vector<Window>{Window::Jahresberichtsfenster}) << before;
        EXPECT_EQ(shell.windows, std::vector<Window>{Window::ZebDialogfenster}) << before;
        EXPECT_EQ(app.ZebRunde, 1);
        EXPECT_EQ(app.ZebMitteilung, 4);
    }
}

// Reaching year 80 shows message 2 before the report. No abdication question is asked and no age
// draw is taken.
TEST_F(YearEnd, YearEightyWarnsAndReportsWithoutQuestion) {
    endYear(79, {});
    EXPECT_EQ(app.ZebJahre, 80);
    EXPECT_EQ(messageCodes, std::vector<int64_t>{2});
    EXPECT_EQ(afterDialog(),
              (std::vector<Window>{Window::ZebMsgfenster, Window::Jahresberichtsfenster}));
    EXPECT_TRUE(shell.windows.empty());
    EXPECT_EQ(app.ZebRunde, 1);
    EXPECT_FALSE(EndOfGame);
}

// From year 81 on, one extra draw decides. The case comments trace 1 plus the draw times 20,
// rounded down, so 0.45 gives 10 and 0.5 gives 11. A value of 10 or less ends the reign with
// message 3, the end window and one close call.
TEST_F(YearEnd, OldYearsDrawLifeOrDeath) {
    struct Case {
        int64_t before;
        double draw;
        bool dies;
    };
    for (const Case c : {Case{80, 0.45, true},      // 1 + 9 = 10: dies
                         Case{80, 0.5, false},      // 11: lives
                         Case{999, 0.0, true},      // 1
                         Case{999, 0.9999, false},  // 20
                         Case{1000, 0.2, true},     // a count above 1000 follows the old rule
                         Case{sat::kMax - 1, 0.9, false}}) {
        // Each case starts a fresh reign, because a death ends the game for the cases after it.
        zebulor::startReign(app);
        shell.shown.clear();
        shell.windows.clear();
        messageCodes.clear();
        closes = 0;
        endYear(c.before, {c.draw});
        EXPECT_EQ(app.ZebJahre, c.before + 1);
        if (c.dies) {
            EXPECT_EQ(messageCodes, std::vector<int64_t>{3}) << c.before << " " << c.draw;
            EXPECT_EQ(afterDialog(), std::vector<Window>{Window::ZebMsgfenster});
            EXPECT_TRUE(EndOfGame && EndemitMeldung);
            EXPECT_EQ(closes, 1);
            EXPECT_EQ(shell.windows, std::vector<Window>{Window::ZebulorEndfenster});
        } else {
            EXPECT_TRUE(messageCodes.empty()) << c.before << " " << c.draw;
            EXPECT_EQ(afterDialog(), std::vector<Window>{Window::Jahresberichtsfenster});
            EXPECT_EQ(app.ZebRunde, 1);
            EXPECT_EQ(closes, 0);
            EXPECT_TRUE(shell.windows.empty());
        }
    }
}

// The hook starts a new reign while question 1 is shown, and the press stops there. There is no
// further question, refresh or price draw, and the price stays at the new reign's 64.
TEST_F(HalfYear, ANewReignDuringAQuestionStopsThePress) {
    shell.onShow[Window::ZebulorDialogFenster] = [this] {
        asked.push_back(app.ZebFrage);
        zebulor::startReign(app);
        app.ZebRunde = 1;
    };
    const uint64_t draws = platform::random().draws();
    press();
    EXPECT_EQ(asked, std::vector<int64_t>{1});
    EXPECT_TRUE(shell.refreshed.empty());
    EXPECT_EQ(app.ZebMorgenLandPreis, 64);
    EXPECT_EQ(app.ZebRunde, 1);
    EXPECT_EQ(platform::random().draws(), draws);
    EXPECT_EQ(closes, 0);
}

// Each year takes one price draw in the land half and six draws in the grain half. From year 81
// on, an age draw of 0.99 keeps the ruler alive. Before year 80, answering 0 continues the reign.
// ZebHO above 0 shows that starvation was tallied along the way.
TEST_F(HalfYear, AReignPlayedToTheEndOfItsTwoHundredthYear) {
    // Every year: buy nothing, sell nothing, sow 400, share 450; the ruler lives on.
    for (int year = 1; year <= 200; ++year) {
        typed = {"0", "0", "0"};
        script({0.5});
        press();
        ASSERT_EQ(app.ZebRunde, 2);
        typed = {"450"};
        std::vector<double> draws = {0.5, 0.1, 0.0, 0.0, 0.5, 0.5};
        if (year >= 81) draws.push_back(0.99);
        script(draws);
        press();
        ASSERT_EQ(scriptedLeft(), 0u) << year;
        ASSERT_EQ(app.ZebJahre, year);
        if (year < 80) zebulor::abdicationAnswer(app, 0);
    }
    EXPECT_FALSE(EndOfGame);
    EXPECT_GT(app.ZebHO, 0);
    EXPECT_EQ(closes, 0);
}

}  // namespace
