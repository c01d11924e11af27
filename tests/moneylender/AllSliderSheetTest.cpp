/*
 * Tests the sheet with two slider rows for borrowing from and repaying Elder Morrek. Each case
 * opens the sheet through the fixture's open<Sheet2>(cash, debt, bug). Across the cases cash is
 * then read from app.Zahlen(0) and debt from app.Zahlen(3). The cases drive radios, sliders,
 * arrows and buttons, and check the limits shown and the amounts booked. The radios choose the
 * active row, whose slider and arrows take amounts. OK books the active row and closes the sheet,
 * Cancel books nothing, and after either one Sheet2::find() yields nothing.
 */
#include <QTest>

#include "MoneylenderFixture.h"
#include "platform/widgets/AmountSlider.h"

namespace {

using namespace moneylender_test;

using Sheet2 = ElderMorrekFenster2Slider;

class AllSliderSheet : public MoneylenderTest {
  protected:
    // The row's slider and arrows take amounts and its amount shows.
    static bool rowActive(const Sheet2& s, int64_t row) {
        // Both helpers test all three parts, so a row whose parts disagree is neither active nor
        // inactive.
        return s.ElderMorrekSlider(row).isEnabled() && s.UpDownArrows1(row).isEnabled() &&
               !s.ElderMorrekText(row).isHidden();
    }
    static bool rowInactive(const Sheet2& s, int64_t row) {
        return !s.ElderMorrekSlider(row).isEnabled() && !s.UpDownArrows1(row).isEnabled() &&
               s.ElderMorrekText(row).isHidden();
    }
};

TEST_F(AllSliderSheet, ABuiltSheetHasItsSixteenControlsInCreationOrder) {
    Sheet2& s = Sheet2::instance();
    QStringList names;
    // findChildren lists children in creation order; children named track are left out of the
    // comparison.
    for (const QWidget* w : s.findChildren<QWidget*>()) {
        if (w->objectName() != "track") names << w->objectName();
    }
    EXPECT_EQ(names,
              QStringList({"BankButtons(1)", "BankButtons(0)", "GroupBox1", "ElderMorrekRadio(0)",
                           "ElderMorrekRadio(1)", "ElderMorrekSlider(0)", "ElderMorrekSlider(1)",
                           "Separator1", "ElderMorrekText(0)", "ElderMorrekText(1)",
                           "UpDownArrows1(0)", "UpDownArrows1(1)", "ElderMorrekLeft(0)",
                           "ElderMorrekLeft(1)", "ElderMorrekRight(0)", "ElderMorrekRight(1)"}));
    EXPECT_EQ(s.windowTitle(), "Business with Elder Morrek");
    EXPECT_EQ(s.size(), QSize(600, 320));
    // Built without opening, the sheet holds its design values: maximal 0, sliders from 1 to 100
    // at 1 with page step 20, and the placeholder labels.
    EXPECT_EQ(s.maximal, 0);
    for (int64_t row : {0, 1}) {
        EXPECT_FALSE(s.ElderMorrekRadio(row).isChecked());
        EXPECT_EQ(s.ElderMorrekSlider(row).minimum(), 1);
        EXPECT_EQ(s.ElderMorrekSlider(row).maximum(), 100);
        EXPECT_EQ(s.ElderMorrekSlider(row).value(), 1);
        EXPECT_EQ(s.ElderMorrekSlider(row).pageStep(), 20);
        EXPECT_EQ(s.ElderMorrekText(row).text(), "Text:");
        EXPECT_EQ(s.ElderMorrekLeft(row).text(), "1");
        EXPECT_EQ(s.ElderMorrekRight(row).text(), "Untitled");
        EXPECT_EQ(s.UpDownArrows1(row).focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(s.ElderMorrekRadio(0).text(), "How much do you wish to borrow?");
    EXPECT_EQ(s.ElderMorrekRadio(1).text(), "How much do you wish to repay him?");
    EXPECT_EQ(s.GroupBox1().title(), "Business with Elder Morrek");
    // OK is BankButtons(1) and takes Return; Cancel is BankButtons(0) and takes Escape.
    EXPECT_EQ(s.defaultButton(), &s.BankButtons(1));
    EXPECT_EQ(s.cancelButton(), &s.BankButtons(0));
}

// One sheet while it is open; each showing after it has closed starts from the design.
TEST_F(AllSliderSheet, TheAccessorYieldsTheOpenSheetOrANewOne) {
    Sheet2& first = open<Sheet2>(300, 5000);
    EXPECT_EQ(&Sheet2::instance(), &first);
    // The dragged value must not survive: after Cancel, instance() builds a new sheet from the
    // design.
    drag(first.ElderMorrekSlider(0), 99);
    first.BankButtons(0).click();
    EXPECT_EQ(Sheet2::find(), nullptr);
    Sheet2& second = Sheet2::instance();
    EXPECT_EQ(second.ElderMorrekSlider(0).value(), 1);
    EXPECT_EQ(second.ElderMorrekRight(0).text(), "Untitled");
}

TEST_F(AllSliderSheet, OpensOnTheBorrowRowAndSwitchesRows) {
    Sheet2& s = open<Sheet2>(300, 5000);
    EXPECT_TRUE(s.ElderMorrekRadio(0).isChecked());
    EXPECT_TRUE(s.ElderMorrekRadio(1).isEnabled());
    EXPECT_TRUE(rowActive(s, 0));
    EXPECT_TRUE(rowInactive(s, 1));
    // Cash 300 with debt 5000: the borrow limit is twice the cash, 600, and repayment stops at the
    // 300 on hand; both sliders get page step 50.
    EXPECT_EQ(s.maximal, 600);
    EXPECT_EQ(s.ElderMorrekSlider(0).maximum(), 600);
    EXPECT_EQ(s.ElderMorrekSlider(1).maximum(), 300);
    EXPECT_EQ(s.ElderMorrekRight(0).text(), "600");
    EXPECT_EQ(s.ElderMorrekRight(1).text(), "300");
    EXPECT_EQ(s.ElderMorrekText(0).text(), "1");
    EXPECT_EQ(s.ElderMorrekText(1).text(), "1");
    EXPECT_EQ(s.ElderMorrekLeft(0).text(), "1");
    EXPECT_EQ(s.ElderMorrekSlider(0).pageStep(), 50);
    EXPECT_EQ(s.ElderMorrekSlider(1).pageStep(), 50);

    // Switching rows only enables, disables, shows and hides parts; the 77 dragged on the borrow
    // row stays, together with its text.
    drag(s.ElderMorrekSlider(0), 77);
    s.ElderMorrekRadio(1).click();
    EXPECT_TRUE(rowInactive(s, 0));
    EXPECT_TRUE(rowActive(s, 1));
    s.ElderMorrekRadio(0).click();
    EXPECT_TRUE(rowActive(s, 0));
    EXPECT_TRUE(rowInactive(s, 1));
    // Neither choice changes a value or a range.
    EXPECT_EQ(s.ElderMorrekSlider(0).value(), 77);
    EXPECT_EQ(s.ElderMorrekText(0).text(), "77");
    EXPECT_EQ(s.ElderMorrekSlider(0).maximum(), 600);
}

class AllSliderLimits : public AllSliderSheet, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AllSliderLimits, AreTwiceTheCashUpToAMillion) {
    // Debt 0 with the bug flag set; only the borrow row's limit and page step are checked.
    Sheet2& s = open<Sheet2>(GetParam().cash, 0, true);
    EXPECT_EQ(s.maximal, GetParam().limit);
    EXPECT_EQ(s.ElderMorrekSlider(0).maximum(), GetParam().limit);
    EXPECT_EQ(s.ElderMorrekRight(0).text(), QString::number(GetParam().limit));
    EXPECT_EQ(s.ElderMorrekSlider(0).pageStep(), GetParam().pageStep);
}

// The limit is twice the cash up to 1000000: 499999 gives 999998, while 500000 and 500001 both
// stop at 1000000, and cash 3 gives 6. The page step grows with the limit: 2 at 6, 50 at 600 and
// 2000 near a million.
INSTANTIATE_TEST_SUITE_P(Cases, AllSliderLimits,
                         ::testing::Values(LimitCase{300, 600, 50}, LimitCase{499999, 999998, 2000},
                                           LimitCase{500000, 1000000, 2000},
                                           LimitCase{500001, 1000000, 2000}, LimitCase{3, 6, 2}));

TEST_F(AllSliderSheet, OkBooksTheChosenRow) {
    Sheet2& borrow = open<Sheet2>(300, 5000);
    drag(borrow.ElderMorrekSlider(0), 250);
    drag(borrow.ElderMorrekSlider(1), 100);  // disabled: it stays at 1
    borrow.BankButtons(1).click();
    EXPECT_EQ(Sheet2::find(), nullptr);
    // Borrowing 250 raises cash and debt alike, cash from 300 to 550 and debt from 5000 to 5250.
    EXPECT_EQ(app.Zahlen(0), 550);
    EXPECT_EQ(app.Zahlen(3), 5250);

    Sheet2& repay = open<Sheet2>(550, 5250);
    repay.ElderMorrekRadio(1).click();
    drag(repay.ElderMorrekSlider(1), 250);
    // Return presses the default OK; repaying 250 lowers both back to 300 and 5000.
    QTest::keyClick(&repay, Qt::Key_Return);
    EXPECT_EQ(Sheet2::find(), nullptr);
    EXPECT_EQ(app.Zahlen(0), 300);
    EXPECT_EQ(app.Zahlen(3), 5000);
}

TEST_F(AllSliderSheet, CancelBooksNothingButRefreshes) {
    Sheet2& s = open<Sheet2>(300, 5000);
    drag(s.ElderMorrekSlider(0), 250);
    const int64_t before = refreshes();
    // Escape closes the sheet without booking, yet the main window is still refreshed.
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_EQ(Sheet2::find(), nullptr);
    EXPECT_GT(refreshes(), before);
    EXPECT_EQ(app.Zahlen(0), 300);
    EXPECT_EQ(app.Zahlen(3), 5000);
}

TEST_F(AllSliderSheet, ArrowsStayWithinTheRangeAndRewriteTheAmount) {
    Sheet2& s = open<Sheet2>(2, 5000);  // borrow up to 4
    // The stale text shows that the arrows rewrite the amount from the slider rather than leave
    // the text as it is.
    s.ElderMorrekText(0).setText("stale");
    // Down at the minimum, 1, stays at 1.
    pressDown(s.UpDownArrows1(0));
    EXPECT_EQ(s.ElderMorrekSlider(0).value(), 1);
    EXPECT_EQ(s.ElderMorrekText(0).text(), "1");
    // Five presses up from 1 stop at the limit, 4.
    for (int i = 0; i < 5; ++i) pressUp(s.UpDownArrows1(0));
    EXPECT_EQ(s.ElderMorrekSlider(0).value(), 4);
    EXPECT_EQ(s.ElderMorrekText(0).text(), "4");
    // The arrows of the inactive row do nothing.
    pressUp(s.UpDownArrows1(1));
    EXPECT_EQ(s.ElderMorrekSlider(1).value(), 1);
}

class AllSliderRepayments : public AllSliderSheet,
                            public ::testing::WithParamInterface<RepayCase> {};

TEST_P(AllSliderRepayments, FollowTheMoneyLenderBug) {
    const RepayCase& c = GetParam();
    Sheet2& s = open<Sheet2>(c.cash, c.debt, c.bug);
    // A zero maximum disables the repay radio and leaves its right label at the design's 100;
    // clicking the disabled radio changes nothing.
    if (c.maximum == 0) {
        EXPECT_FALSE(s.ElderMorrekRadio(1).isEnabled());
        EXPECT_EQ(s.ElderMorrekRight(1).text(), "100");
        EXPECT_TRUE(rowInactive(s, 1));
        s.ElderMorrekRadio(1).click();
        EXPECT_TRUE(s.ElderMorrekRadio(0).isChecked());
        return;
    }
    EXPECT_EQ(s.ElderMorrekSlider(1).maximum(), c.maximum);
    EXPECT_EQ(s.ElderMorrekRight(1).text(), QString::number(c.maximum));
    s.ElderMorrekRadio(1).click();
    // Repaying the whole maximum lowers cash and debt by it; with the bug, 8000 cash on 2000 debt
    // ends at cash 0 and debt -6000.
    drag(s.ElderMorrekSlider(1), c.maximum);
    EXPECT_EQ(s.ElderMorrekText(1).text(), QString::number(c.maximum));
    s.BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), c.cash - c.maximum);
    EXPECT_EQ(app.Zahlen(3), c.debt - c.maximum);
}

// Without the bug, the maximum is the smaller of cash and debt, and a debt of 0 or below gives 0;
// with the bug, it is the whole cash, 8000, whatever the debt.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllSliderRepayments,
    ::testing::Values(RepayCase{8000, 2000, false, 2000}, RepayCase{8000, 2000, true, 8000},
                      RepayCase{5000, 5000, false, 5000}, RepayCase{8000, 0, false, 0},
                      RepayCase{8000, -6000, false, 0}, RepayCase{8000, 0, true, 8000},
                      RepayCase{8000, -6000, true, 8000}));

TEST_F(AllSliderSheet, WithoutCashNothingCanBeBorrowedOrRepaid) {
    for (int64_t cash : {0, -50}) {
        // With cash at 0 or below nothing is lent or repaid, even with the bug and debt 500. Both
        // rows stay inactive, arrows and drags leave 1, and OK only closes and refreshes.
        Sheet2& s = open<Sheet2>(cash, 500, true);
        EXPECT_EQ(s.maximal, 0);
        EXPECT_TRUE(s.ElderMorrekRadio(0).isChecked());
        EXPECT_FALSE(s.ElderMorrekRadio(1).isEnabled());
        EXPECT_TRUE(rowInactive(s, 0));
        EXPECT_TRUE(rowInactive(s, 1));
        EXPECT_EQ(s.ElderMorrekRight(0).text(), "100");
        EXPECT_EQ(s.ElderMorrekRight(1).text(), "100");
        pressUp(s.UpDownArrows1(0));
        drag(s.ElderMorrekSlider(0), 50);
        EXPECT_EQ(s.ElderMorrekSlider(0).value(), 1);
        const int64_t before = refreshes();
        s.BankButtons(1).click();
        EXPECT_EQ(Sheet2::find(), nullptr);
        EXPECT_GT(refreshes(), before);
        EXPECT_EQ(app.Zahlen(0), cash);
        EXPECT_EQ(app.Zahlen(3), 500);
    }
}

}  // namespace
