/*
 * Tests the borrow and repay slider sheets, which share the ElderMorrekSliderWndw design and
 * differ only in their prompt. Opening a sheet through the fixture sets its slider from 1 up to
 * the permitted amount: the borrowing limit for the borrow sheet and the repay maximum for the
 * repay sheet. When nothing is permitted, the slider stays idle. OK books the slider value and
 * Cancel or Escape books nothing, but every ending refreshes the main window. The arrows step the
 * slider by one and rewrite the amount.
 */
#include <QTest>

#include "MoneylenderFixture.h"
#include "platform/widgets/AmountSlider.h"

namespace {

using namespace moneylender_test;

using Borrow = ElderMorrekBorrowSliderWndw;
using Repay = ElderMorrekRepaySliderWndw;
using moneylender::ElderMorrekSliderWndw;

class SliderSheets : public MoneylenderTest {
  protected:
    // A sheet counts as active when the slider and arrows are enabled and the amount is visible;
    // an idle sheet fails at least the first and last of these.
    static bool active(const ElderMorrekSliderWndw& s) {
        return s.ElderMorrekSlider().isEnabled() && s.UpDownArrows1().isEnabled() &&
               !s.ElderMorrekText().isHidden();
    }
    // The slider as designed, disabled, its amount hidden.
    static void expectIdle(const ElderMorrekSliderWndw& s) {
        EXPECT_FALSE(s.ElderMorrekSlider().isEnabled());
        EXPECT_TRUE(s.ElderMorrekText().isHidden());
        EXPECT_EQ(s.ElderMorrekSlider().minimum(), 1);
        EXPECT_EQ(s.ElderMorrekSlider().maximum(), 100);
        EXPECT_EQ(s.ElderMorrekSlider().value(), 1);
        EXPECT_EQ(s.ElderMorrekSlider().pageStep(), 20);
    }
};

// The sheets are taken from instance() without being opened, so they should show design values
// only.
TEST_F(SliderSheets, BothAreBuiltFromOneDesignWithTheirOwnPrompt) {
    Borrow& borrow = Borrow::instance();
    Repay& repay = Repay::instance();
    for (const ElderMorrekSliderWndw* s : {static_cast<ElderMorrekSliderWndw*>(&borrow),
                                           static_cast<ElderMorrekSliderWndw*>(&repay)}) {
        // Both sheets have the same seven controls in the same creation order, with the buttons
        // created first.
        EXPECT_EQ(controlNames(*s), QStringList({"BankButtons(1)", "BankButtons(0)",
                                                 "ElderMorrekText", "ElderMorrekSlider",
                                                 "UpDownArrows1", "StaticText2", "StaticText1"}));
        EXPECT_EQ(s->windowTitle(), "Business with Elder Morrek");
        EXPECT_EQ(s->size(), QSize(500, 194));
        EXPECT_FALSE(s->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(s->StaticText1().text(), "Business with Elder Morrek");
        EXPECT_TRUE(s->StaticText1().font().bold());
        EXPECT_EQ(s->ElderMorrekText().text(), "Text:");
        EXPECT_EQ(s->BankButtons(1).text(), "OK");
        EXPECT_EQ(s->BankButtons(0).text(), "Cancel");
        EXPECT_EQ(s->defaultButton(), &s->BankButtons(1));
        EXPECT_EQ(s->cancelButton(), &s->BankButtons(0));
        const platform::AmountSlider& slider = s->ElderMorrekSlider();
        EXPECT_EQ(slider.minimum(), 1);
        EXPECT_EQ(slider.maximum(), 100);
        EXPECT_EQ(slider.value(), 1);
        EXPECT_EQ(slider.lineStep(), 1);
        EXPECT_EQ(slider.pageStep(), 20);
        // maximal stays 0 until an opening sets it.
        EXPECT_EQ(s->maximal, 0);
    }
    EXPECT_EQ(borrow.StaticText2().text(), "How much do you wish to borrow?");
    EXPECT_EQ(repay.StaticText2().text(), "How much do you wish to repay him?");
}

class SliderLoans : public SliderSheets, public ::testing::WithParamInterface<LimitCase> {};

// The slider runs from 1 to the limit; OK lends what it shows.
TEST_P(SliderLoans, RunUpToTheLimitAndBookTheSliderValue) {
    const LimitCase& c = GetParam();
    // The values of Zahlen(2) and au are set beforehand so the checks after OK can prove that
    // borrowing leaves them alone.
    app.Zahlen(2) = 777;
    app.au = true;
    Borrow& s = open<Borrow>(c.cash, 100);
    EXPECT_TRUE(active(s));
    EXPECT_EQ(s.maximal, c.limit);
    EXPECT_EQ(s.ElderMorrekSlider().minimum(), 1);
    EXPECT_EQ(s.ElderMorrekSlider().maximum(), c.limit);
    EXPECT_EQ(s.ElderMorrekSlider().value(), 1);
    EXPECT_EQ(s.ElderMorrekText().text(), "1");
    // The page step follows the limit as the table gives it: 800 to 100, 2 to 2, 40000 to 1000,
    // and 1000000 to 2000.
    EXPECT_EQ(s.ElderMorrekSlider().pageStep(), c.pageStep);
    drag(s.ElderMorrekSlider(), c.limit);
    EXPECT_EQ(s.ElderMorrekText().text(), QString::number(c.limit));
    const int64_t before = refreshes();
    s.BankButtons(1).click();
    EXPECT_EQ(Borrow::find(), nullptr);
    EXPECT_GT(refreshes(), before);
    EXPECT_EQ(app.Zahlen(0), c.cash + c.limit);
    EXPECT_EQ(app.Zahlen(3), 100 + c.limit);
    EXPECT_EQ(app.Zahlen(2), 777);
    EXPECT_TRUE(app.au);
}

// The last row has cash of 2000000, but the limit is capped at 1000000 and so is the loan.
INSTANTIATE_TEST_SUITE_P(Cases, SliderLoans,
                         ::testing::Values(LimitCase{400, 800, 100}, LimitCase{1, 2, 2},
                                           LimitCase{20000, 40000, 1000},
                                           LimitCase{500000, 1000000, 2000},
                                           LimitCase{2000000, 1000000, 2000}));

// Untouched, the slider holds 1. Borrowing then turns 400/1000 into 401/1001. Return activates the
// repay sheet's default OK button, giving 399/999.
TEST_F(SliderSheets, OkUntouchedBorrowsOrRepaysOne) {
    open<Borrow>(400, 1000).BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), 401);
    EXPECT_EQ(app.Zahlen(3), 1001);
    QTest::keyClick(&open<Repay>(400, 1000), Qt::Key_Return);
    EXPECT_EQ(app.Zahlen(0), 399);
    EXPECT_EQ(app.Zahlen(3), 999);
}

// Cash of 0 or -5 gives a limit of 0. Both buttons then close an idle sheet, book nothing and
// still refresh the main window.
TEST_F(SliderSheets, WithoutCashNothingIsBorrowedAndTheArrowsAreDisabled) {
    for (int64_t cash : {0, -5}) {
        for (int button : {1, 0}) {
            Borrow& s = open<Borrow>(cash, 500);
            expectIdle(s);
            EXPECT_FALSE(s.UpDownArrows1().isEnabled());
            EXPECT_EQ(s.maximal, 0);
            const int64_t before = refreshes();
            s.BankButtons(button).click();
            EXPECT_EQ(Borrow::find(), nullptr);
            EXPECT_GT(refreshes(), before);
            EXPECT_EQ(app.Zahlen(0), cash);
            EXPECT_EQ(app.Zahlen(3), 500);
        }
    }
}

class SliderRepayments : public SliderSheets, public ::testing::WithParamInterface<RepayCase> {};

TEST_P(SliderRepayments, FollowTheMoneyLenderBug) {
    const RepayCase& c = GetParam();
    Repay& s = open<Repay>(c.cash, c.debt, c.bug);
    if (c.maximum == 0) {
        // Nothing to repay: as without cash, the arrows still step the idle slider.
        expectIdle(s);
        EXPECT_TRUE(s.UpDownArrows1().isEnabled());
        for (int i = 0; i < 3; ++i) pressUp(s.UpDownArrows1());
        // Three presses step the value from 1 to 4, and the text is rewritten even while it stays
        // hidden.
        EXPECT_EQ(s.ElderMorrekSlider().value(), 4);
        EXPECT_EQ(s.ElderMorrekText().text(), "4");
        EXPECT_TRUE(s.ElderMorrekText().isHidden());
        const int64_t before = refreshes();
        s.BankButtons(1).click();
        EXPECT_EQ(Repay::find(), nullptr);
        EXPECT_GT(refreshes(), before);
        EXPECT_EQ(app.Zahlen(0), c.cash);
        EXPECT_EQ(app.Zahlen(3), c.debt);
        return;
    }
    EXPECT_TRUE(active(s));
    EXPECT_EQ(s.ElderMorrekSlider().maximum(), c.maximum);
    EXPECT_EQ(s.ElderMorrekText().text(), "1");
    drag(s.ElderMorrekSlider(), c.maximum);
    s.BankButtons(1).click();
    EXPECT_EQ(Repay::find(), nullptr);
    EXPECT_EQ(app.Zahlen(0), c.cash - c.maximum);
    EXPECT_EQ(app.Zahlen(3), c.debt - c.maximum);
}

// Expected maximums: 5000 cash with the bug repays all 5000 against a debt of 500, while a debt of
// 0 or less closes the repay choice unless the bug is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderRepayments,
    ::testing::Values(RepayCase{500, 5000, false, 500}, RepayCase{5000, 500, false, 500},
                      RepayCase{800, 800, false, 800}, RepayCase{5000, 500, true, 5000},
                      RepayCase{300, 0, true, 300}, RepayCase{300, 0, false, 0},
                      RepayCase{300, -120, false, 0}, RepayCase{0, 500, false, 0},
                      RepayCase{-40, 500, true, 0}));

// With the bug, 120 is repaid against a debt of 0: cash goes from 300 to 180 and the debt from 0
// to -120.
TEST_F(SliderSheets, WithTheBugARepaymentMayTurnTheDebtNegative) {
    Repay& s = open<Repay>(300, 0, true);
    drag(s.ElderMorrekSlider(), 120);
    s.BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), 180);
    EXPECT_EQ(app.Zahlen(3), -120);
}

// The repay sheet's flag, set when it opens, is what closes it after OK's booking.
TEST_F(SliderSheets, TheRepaySheetClosesAfterOkWhileErledigtIsSet) {
    Repay& s = open<Repay>(400, 1000);
    EXPECT_TRUE(s.Erledigt);
    // Clearing the flag makes OK book 1 and refresh, yet leave the sheet open.
    s.Erledigt = false;
    s.BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), 399);
    EXPECT_EQ(Repay::find(), &s);  // booked and refreshed, still open
    s.Erledigt = true;
    s.BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), 398);
    EXPECT_EQ(Repay::find(), nullptr);
    EXPECT_EQ(s.LeihWert, 0);  // the repay sheet has no use for it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The slider is moved to 250 first, so nothing booked proves the cancel ignored the slider value.
TEST_F(SliderSheets, CancelAndEscapeBookNothingButRefresh) {
    for (bool byKey : {false, true}) {
        for (ElderMorrekSliderWndw* s :
             {static_cast<ElderMorrekSliderWndw*>(&open<Borrow>(400, 1000)),
              static_cast<ElderMorrekSliderWndw*>(&open<Repay>(400, 1000))}) {
            drag(s->ElderMorrekSlider(), 250);
            const int64_t before = refreshes();
            if (byKey) {
                QTest::keyClick(s, Qt::Key_Escape);
            } else {
                s->BankButtons(0).click();
            }
            EXPECT_GT(refreshes(), before);
            EXPECT_EQ(app.Zahlen(0), 400);
            EXPECT_EQ(app.Zahlen(3), 1000);
        }
        EXPECT_EQ(Borrow::find(), nullptr);
        EXPECT_EQ(Repay::find(), nullptr);
    }
}

TEST_F(SliderSheets, ArrowsStepByOneWithinTheRangeAndRewriteTheAmount) {
    // Borrowing with cash 2 gives a limit of 4. Repaying with cash 4 and debt 9 gives min(4, 9) =
    // 4.
    for (ElderMorrekSliderWndw* s : {static_cast<ElderMorrekSliderWndw*>(&open<Borrow>(2, 9)),
                                     static_cast<ElderMorrekSliderWndw*>(&open<Repay>(4, 9))}) {
        // Both run from 1 to 4.
        s->ElderMorrekText().setText("stale");
        // Pressing down at the minimum leaves the value at 1 but still replaces the stale text.
        pressDown(s->UpDownArrows1());
        EXPECT_EQ(s->ElderMorrekSlider().value(), 1);
        EXPECT_EQ(s->ElderMorrekText().text(), "1");
        for (int i = 0; i < 3; ++i) pressUp(s->UpDownArrows1());
        EXPECT_EQ(s->ElderMorrekText().text(), "4");
        s->ElderMorrekText().setText("stale");
        // Pressing up at the maximum leaves the value at 4 but still replaces the stale text.
        pressUp(s->UpDownArrows1());
        EXPECT_EQ(s->ElderMorrekSlider().value(), 4);
        EXPECT_EQ(s->ElderMorrekText().text(), "4");
        pressDown(s->UpDownArrows1());
        EXPECT_EQ(s->ElderMorrekText().text(), "3");
    }
}

// The amount follows the thumb while it is dragged, as plain digits.
TEST_F(SliderSheets, TheAmountFollowsTheThumb) {
    Repay& s = open<Repay>(5000, 5000);
    // The thumb is held down as a mouse drag would hold it, so the amount must update during the
    // drag and not only on release. It is let go at the end.
    s.ElderMorrekSlider().track()->setSliderDown(true);
    drag(s.ElderMorrekSlider(), 1500);
    EXPECT_EQ(s.ElderMorrekText().text(), "1500");
    drag(s.ElderMorrekSlider(), 2999);
    EXPECT_EQ(s.ElderMorrekText().text(), "2999");
    s.ElderMorrekSlider().track()->setSliderDown(false);
}

}  // namespace
