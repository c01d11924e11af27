/*
 * Tests the borrowing and repayment sheet against cash in app.Zahlen(0) and debt in app.Zahlen(3).
 * Each test opens it through the fixture's open<Sheet1>(cash, debt[, bug]), types into EditField1,
 * drags the slider or presses its arrows, then presses OK (BankButtons(1)), Cancel
 * (BankButtons(0)) or a key. The fixture's messages, refreshes() and Sheet1::find() then show
 * whether a booking was made, refused or abandoned. Opening sets the loan limit in maximal and the
 * repayment slider's range. The radio buttons decide which of the two inputs OK reads.
 */
#include <QLineEdit>
#include <QTest>

#include "MoneylenderFixture.h"
#include "platform/widgets/AmountSlider.h"

namespace {

using namespace moneylender_test;

using Sheet1 = ElderMorrekFenster1Slider;

// The two helpers are not negations of each other: a row with mixed enabled states fails both, so
// each test states which complete state it expects.
class TypedLoanSheet : public MoneylenderTest {
  protected:
    static bool repayRowEnabled(const Sheet1& s) {
        return s.ElderMorrekSlider(1).isEnabled() && s.UpDownArrows1(1).isEnabled() &&
               s.ElderMorrekText(1).isEnabled();
    }
    // Checks only index 1 of the slider, arrows and label, because index 0 has no slider or
    // arrows.
    static bool repayRowDisabled(const Sheet1& s) {
        return !s.ElderMorrekSlider(1).isEnabled() && !s.UpDownArrows1(1).isEnabled() &&
               !s.ElderMorrekText(1).isEnabled();
    }
};

// Uses the instance without opening it, so every value here is the sheet's built state: nothing
// checked, an empty field, a 1..100 slider, and a limit and amount of zero.
TEST_F(TypedLoanSheet, ABuiltSheetShowsItsDesignBeforeOpening) {
    Sheet1& s = Sheet1::instance();
    EXPECT_EQ(s.windowTitle(), "Business with Elder Morrek");
    EXPECT_EQ(s.size(), QSize(600, 292));
    EXPECT_EQ(s.GroupBox1().title(), "Business with Elder Morrek");
    EXPECT_EQ(s.ElderMorrekRadio(0).text(), "How much do you wish to borrow?");
    EXPECT_EQ(s.ElderMorrekRadio(1).text(), "How much do you wish to repay him?");
    EXPECT_EQ(s.BankButtons(1).text(), "OK");
    EXPECT_EQ(s.BankButtons(0).text(), "Cancel");
    EXPECT_FALSE(s.ElderMorrekRadio(0).isChecked());
    EXPECT_FALSE(s.ElderMorrekRadio(1).isChecked());
    EXPECT_TRUE(s.EditField1().text().isEmpty());
    const platform::AmountSlider& slider = s.ElderMorrekSlider(1);
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.maximum(), 100);
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(slider.lineStep(), 1);
    EXPECT_EQ(slider.pageStep(), 20);
    EXPECT_EQ(s.ElderMorrekText(0).text(), "1");
    EXPECT_EQ(s.ElderMorrekText(1).text(), "Text:");
    EXPECT_EQ(s.ElderMorrekText(2).text(), "1");
    EXPECT_EQ(s.LeihWert, 0);
    EXPECT_EQ(s.maximal, 0);
    // Only the repayment has a slider and arrows.
    EXPECT_EQ(s.findChild<QWidget*>("ElderMorrekSlider(0)"), nullptr);
    EXPECT_EQ(s.findChild<QWidget*>("UpDownArrows1(0)"), nullptr);
    // The arrows never take keyboard focus, so typing goes to the edit field.
    EXPECT_EQ(s.UpDownArrows1(1).focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(TypedLoanSheet, OpensInBorrowModeWithTheRepaymentReady) {
    // With cash 500 and debt 5000, the slider's top is the cash (500). The limit is 1000, which
    // matches twice the cash; a later test shows a cap of a million.
    Sheet1& s = open<Sheet1>(500, 5000);
    EXPECT_TRUE(s.ElderMorrekRadio(0).isChecked());
    EXPECT_TRUE(s.ElderMorrekRadio(1).isEnabled());
    EXPECT_TRUE(s.EditField1().isEnabled());
    EXPECT_EQ(s.focusWidget(), &s.EditField1());
    EXPECT_TRUE(repayRowDisabled(s));
    EXPECT_EQ(s.ElderMorrekSlider(1).minimum(), 1);
    EXPECT_EQ(s.ElderMorrekSlider(1).maximum(), 500);
    EXPECT_EQ(s.ElderMorrekSlider(1).value(), 1);
    EXPECT_EQ(s.ElderMorrekSlider(1).pageStep(), 50);
    EXPECT_EQ(s.ElderMorrekText(1).text(), "1");
    EXPECT_EQ(s.ElderMorrekText(2).text(), "500");
    EXPECT_EQ(s.ElderMorrekText(0).text(), "1");
    EXPECT_EQ(s.maximal, 1000);
    EXPECT_EQ(s.LeihWert, 0);

    // Switching modes swaps the enabled inputs both ways: repay disables the field and enables the
    // whole slider row, and borrow reverses that.
    s.ElderMorrekRadio(1).click();
    EXPECT_FALSE(s.EditField1().isEnabled());
    EXPECT_TRUE(repayRowEnabled(s));
    s.ElderMorrekRadio(0).click();
    EXPECT_TRUE(s.EditField1().isEnabled());
    EXPECT_TRUE(repayRowDisabled(s));
}

class TypedLoans : public TypedLoanSheet, public ::testing::WithParamInterface<TypedCase> {};

// Cash 500, debt 5000: the limit is 1000.
TEST_P(TypedLoans, BookOrRefuseOnOk) {
    const TypedCase& c = GetParam();
    Sheet1& s = open<Sheet1>(500, 5000);
    QTest::keyClicks(&s.EditField1(), c.text);
    // Taken after typing and before OK, so a refused entry can be shown to cause no refresh.
    const int64_t before = refreshes();
    s.BankButtons(1).click();
    // A negative expected amount marks a refusal: one message, the sheet stays open, the field is
    // cleared and nothing is booked.
    if (c.borrowed < 0) {
        EXPECT_EQ(messages, std::vector<std::string>{"We won\u00B4t loan you so much, Quendal!"});
        EXPECT_EQ(Sheet1::find(), &s);
        EXPECT_TRUE(s.EditField1().text().isEmpty());
        EXPECT_EQ(s.LeihWert, 0);
        EXPECT_FALSE(s.Erledigt);
        EXPECT_TRUE(s.ElderMorrekRadio(0).isChecked());
        EXPECT_EQ(app.Zahlen(0), 500);
        EXPECT_EQ(app.Zahlen(3), 5000);
        EXPECT_EQ(refreshes(), before);
        // OK again with the field left empty closes without a booking.
        s.BankButtons(1).click();
        EXPECT_EQ(Sheet1::find(), nullptr);
        EXPECT_EQ(app.Zahlen(0), 500);
        EXPECT_EQ(messages.size(), 1u);
    } else {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(Sheet1::find(), nullptr);
        EXPECT_EQ(app.Zahlen(0), 500 + c.borrowed);
        EXPECT_EQ(app.Zahlen(3), 5000 + c.borrowed);
        EXPECT_GT(refreshes(), before);
    }
}

// Cases against the limit of 1000. Exactly 1000 books, and 1001 is refused. "12.9" books 12 and
// "999 taels" books 999, so leading digits count. "", "0" and "taels" book 0 and close. "-900" and
// "1e30" are refused.
INSTANTIATE_TEST_SUITE_P(AtCash500, TypedLoans,
                         ::testing::Values(TypedCase{"1000", 1000}, TypedCase{"1001", -1},
                                           TypedCase{"12.9", 12}, TypedCase{"-900", -1},
                                           TypedCase{"0", 0}, TypedCase{"", 0},
                                           TypedCase{"1e30", -1}, TypedCase{"taels", 0},
                                           TypedCase{"999 taels", 999}));

TEST_F(TypedLoanSheet, TheLimitIsAMillionFromHalfAMillionAndOne) {
    // With cash 500001 the limit is 1000000, not 1000002. The refused entry clears the field, so
    // the next keystrokes give exactly 1000000, and Return acts as OK.
    Sheet1& s = open<Sheet1>(500001, 0);
    EXPECT_EQ(s.maximal, 1000000);
    QTest::keyClicks(&s.EditField1(), "1000001");
    s.BankButtons(1).click();
    EXPECT_EQ(messages.size(), 1u);
    QTest::keyClicks(&s.EditField1(), "1000000");
    QTest::keyClick(&s, Qt::Key_Return);
    EXPECT_EQ(Sheet1::find(), nullptr);
    EXPECT_EQ(app.Zahlen(0), 1500001);
    EXPECT_EQ(app.Zahlen(3), 1000000);
}

// In repay mode OK takes the slider's 40 and ignores the typed 300: cash 500-40=460, debt
// 5000-40=4960.
TEST_F(TypedLoanSheet, RepaysTheSliderAmountAndIgnoresTheTypedOne) {
    Sheet1& s = open<Sheet1>(500, 5000);
    QTest::keyClicks(&s.EditField1(), "300");
    s.ElderMorrekRadio(1).click();
    drag(s.ElderMorrekSlider(1), 40);
    EXPECT_EQ(s.ElderMorrekText(1).text(), "40");
    s.BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), 460);
    EXPECT_EQ(app.Zahlen(3), 4960);
}

// In borrow mode LeihWert follows the typing before OK, and the slider's 40 is ignored: cash
// 500+300=800, debt 5300.
TEST_F(TypedLoanSheet, BorrowsTheTypedAmountAndIgnoresTheSlider) {
    Sheet1& s = open<Sheet1>(500, 5000);
    s.ElderMorrekRadio(1).click();
    drag(s.ElderMorrekSlider(1), 40);
    s.ElderMorrekRadio(0).click();
    QTest::keyClicks(&s.EditField1(), "300");
    EXPECT_EQ(s.LeihWert, 300);
    s.BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), 800);
    EXPECT_EQ(app.Zahlen(3), 5300);
}

// With cash 3 the slider runs from 1 to 3. Down at 1 stays at 1, four presses up stop at 3, and
// one down gives 2. Repaying 2 leaves cash 1 and debt 4998.
TEST_F(TypedLoanSheet, ArrowsStepByOneWithinTheRange) {
    Sheet1& s = open<Sheet1>(3, 5000);
    s.ElderMorrekRadio(1).click();
    pressDown(s.UpDownArrows1(1));
    EXPECT_EQ(s.ElderMorrekSlider(1).value(), 1);
    for (int i = 0; i < 4; ++i) pressUp(s.UpDownArrows1(1));
    EXPECT_EQ(s.ElderMorrekSlider(1).value(), 3);
    EXPECT_EQ(s.ElderMorrekText(1).text(), "3");
    pressDown(s.UpDownArrows1(1));
    EXPECT_EQ(s.ElderMorrekText(1).text(), "2");
    s.BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), 1);
    EXPECT_EQ(app.Zahlen(3), 4998);
}

// Each pass reopens the sheet. Escape behaves like Cancel: it closes, refreshes and leaves cash
// and debt untouched even with 700 typed.
TEST_F(TypedLoanSheet, CancelAndEscapeBookNothingButRefresh) {
    for (bool byKey : {false, true}) {
        Sheet1& s = open<Sheet1>(500, 5000);
        QTest::keyClicks(&s.EditField1(), "700");
        const int64_t before = refreshes();
        if (byKey) {
            QTest::keyClick(&s, Qt::Key_Escape);
        } else {
            s.BankButtons(0).click();
        }
        EXPECT_EQ(Sheet1::find(), nullptr);
        EXPECT_GT(refreshes(), before);
        EXPECT_EQ(app.Zahlen(0), 500);
        EXPECT_EQ(app.Zahlen(3), 5000);
    }
}

class TypedSheetRepayments : public TypedLoanSheet,
                             public ::testing::WithParamInterface<RepayCase> {};

// The bug flag changes the repayment top. Without it the top is the smaller of cash and debt, or 0
// when either is not positive, e.g. (300,100) gives 100. With it the top is the cash whenever the
// cash is positive, e.g. (300,100) gives 300 and (300,-200) gives 300.
TEST_P(TypedSheetRepayments, FollowTheMoneyLenderBug) {
    const RepayCase& c = GetParam();
    Sheet1& s = open<Sheet1>(c.cash, c.debt, c.bug);
    EXPECT_TRUE(s.ElderMorrekRadio(0).isChecked());
    EXPECT_TRUE(repayRowDisabled(s));
    // A top of 0 leaves the repay choice disabled and the slider in its built state, so OK books
    // nothing.
    if (c.maximum == 0) {
        // As without cash: the slider keeps its design, nothing can be repaid.
        EXPECT_FALSE(s.ElderMorrekRadio(1).isEnabled());
        EXPECT_EQ(s.ElderMorrekSlider(1).maximum(), 100);
        EXPECT_EQ(s.ElderMorrekText(1).text(), "Text:");
        EXPECT_EQ(s.ElderMorrekText(2).text(), "1");
        EXPECT_EQ(s.ElderMorrekSlider(1).pageStep(), 20);
        s.ElderMorrekRadio(1).click();  // a disabled choice cannot be chosen
        EXPECT_TRUE(s.ElderMorrekRadio(0).isChecked());
        s.BankButtons(1).click();
        EXPECT_EQ(app.Zahlen(0), c.cash);
        EXPECT_EQ(app.Zahlen(3), c.debt);
        return;
    }
    EXPECT_TRUE(s.ElderMorrekRadio(1).isEnabled());
    EXPECT_EQ(s.ElderMorrekSlider(1).maximum(), c.maximum);
    EXPECT_EQ(s.ElderMorrekText(2).text(), QString::number(c.maximum));
    s.ElderMorrekRadio(1).click();
    // Drags to the top so the whole allowed amount is repaid.
    drag(s.ElderMorrekSlider(1), c.maximum);
    s.BankButtons(1).click();
    EXPECT_EQ(app.Zahlen(0), c.cash - c.maximum);
    EXPECT_EQ(app.Zahlen(3), c.debt - c.maximum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedSheetRepayments,
    ::testing::Values(RepayCase{300, 100, false, 100}, RepayCase{300, 100, true, 300},
                      RepayCase{250, 250, false, 250}, RepayCase{300, 0, false, 0},
                      RepayCase{300, -200, false, 0}, RepayCase{300, 0, true, 300},
                      RepayCase{300, -200, true, 300}, RepayCase{0, 500, false, 0},
                      RepayCase{0, 500, true, 0}, RepayCase{-50, 500, true, 0}));

// Cash 0 or -50 gives a limit of 0. Even "1" is refused, and the second OK closes on the cleared
// field. Each pass adds one message, so two in total.
TEST_F(TypedLoanSheet, WithoutCashEveryLoanIsRefused) {
    for (int64_t cash : {0, -50}) {
        Sheet1& s = open<Sheet1>(cash, 500);
        EXPECT_EQ(s.maximal, 0);
        EXPECT_TRUE(s.ElderMorrekRadio(0).isChecked());
        EXPECT_TRUE(s.EditField1().isEnabled());
        QTest::keyClicks(&s.EditField1(), "1");
        s.BankButtons(1).click();
        EXPECT_EQ(Sheet1::find(), &s);
        s.BankButtons(1).click();
        EXPECT_EQ(Sheet1::find(), nullptr);
        EXPECT_EQ(app.Zahlen(0), cash);
        EXPECT_EQ(app.Zahlen(3), 500);
    }
    EXPECT_EQ(messages.size(), 2u);
}

}  // namespace
