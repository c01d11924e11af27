/*
 * Runs each case twice, once over the deposit sheet and once over the withdrawal sheet, through a
 * Kind parameter that carries the direction, the expected question and the name gtest prints. The
 * AmountSheet fixture maps "offered" and "other" onto cash (Zahlen(0)) and bank balance
 * (Zahlen(2)) by direction, so every test is written once in terms of the money the sheet offers.
 * A test sets the money, opens the sheet with sheet(), moves the slider or arrows, and then closes
 * it with a button or a key. It then checks both figures, the Sarokin counter and the main
 * window's repaint count. Loops call closeSheets before the next open so each pass gets a freshly
 * built window.
 */
#include <QFont>
#include <QPointer>

#include "BankFixture.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/UpDownArrows.h"

// The deposit and the withdrawal sheet: the same behaviour over the cash or over the
// bank balance.
namespace {

using namespace bank_test;
using bank::BankAmountWindow;
using bank::Direction;

// One parameter value: name labels the instantiated tests and PrintTo output, and question is the
// text StaticText2 must show.
struct Kind {
    const char* name;
    Direction direction;
    const char* question;
};

// gtest's printing hook for the parameter; without it a failure would print the struct's raw bytes
// instead of "deposit" or "withdrawal".
void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.name;
}

const Kind kDeposit{"deposit", Direction::Deposit, "How much money will you deposit?"};
const Kind kWithdrawal{"withdrawal", Direction::Withdraw, "How much money will you withdraw?"};

class AmountSheet : public BankTest, public ::testing::WithParamInterface<Kind> {
  protected:
    bool deposit() const { return GetParam().direction == Direction::Deposit; }
    // The money the sheet offers, and the other figure.
    void have(int64_t offered, int64_t other = 0) {
        // A deposit offers cash, so the offered sum goes first into money(cash, balance); a
        // withdrawal offers the balance, so the order flips, e.g. have(500, 50) on a withdrawal
        // sets cash 50 and balance 500.
        if (deposit()) {
            money(offered, other);
        } else {
            money(other, offered);
        }
    }
    // Reads back whichever of cash or balance have() put the offered sum into, so the figures
    // after a booking can be checked without knowing the direction.
    int64_t offered() const { return deposit() ? app.Zahlen(0) : app.Zahlen(2); }
    int64_t other() const { return deposit() ? app.Zahlen(2) : app.Zahlen(0); }
    // Returns the shared base type so tests reach BankSlider, BankText and the buttons the same
    // way whichever concrete sheet opened.
    BankAmountWindow& sheet() {
        if (deposit()) return open<BankDepositWndw>();
        return open<BankWithDrawWndw>();
    }
    // The concrete type is needed here because isOpen looks the sheet up through its own find().
    bool sheetOpen() const {
        return deposit() ? isOpen<BankDepositWndw>() : isOpen<BankWithDrawWndw>();
    }
    // The toolbar's way in, with its guard.
    void visit() {
        // Goes through the App entry point rather than opening the sheet directly, so its refusal
        // message can be observed.
        if (deposit()) {
            app.VisitBankDeposit();
        } else {
            app.VisitBankWithDraw();
        }
    }
};

TEST_P(AmountSheet, OpensAtOneOfTheWholeMoney) {
    // The other figure of 50 must not show anywhere; the slider spans only the offered 500.
    have(500, 50);
    BankAmountWindow& s = sheet();
    EXPECT_EQ(s.windowTitle(), "Visit Bank");
    EXPECT_EQ(text(s.StaticText1()), "Visit Bank");
    EXPECT_TRUE(s.StaticText1().font().bold());
    EXPECT_EQ(text(s.StaticText2()), GetParam().question);
    EXPECT_FALSE(s.StaticText2().font().bold());
    EXPECT_EQ(s.BankButtons(1).text(), "OK");
    EXPECT_EQ(s.BankButtons(0).text(), "Cancel");
    // OK is the default button and Cancel the cancel button, which is what makes Return, Enter and
    // Escape act as them in a later test.
    EXPECT_EQ(s.defaultButton(), &s.BankButtons(1));
    EXPECT_EQ(s.cancelButton(), &s.BankButtons(0));

    const platform::AmountSlider& slider = s.BankSlider();
    EXPECT_TRUE(slider.isEnabled());
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.maximum(), 500);
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(slider.lineStep(), 1);
    // A sum of 500 opens with a page step of 50; the step table test covers the other bands.
    EXPECT_EQ(slider.pageStep(), 50);
    EXPECT_TRUE(s.BankText().isVisible());
    EXPECT_EQ(text(s.BankText()), "1 of 500 available.");
    EXPECT_EQ(s.BankText().alignment(), Qt::AlignCenter);
    EXPECT_TRUE(s.UpDownArrows1().isEnabled());
    // Neither the arrows nor the picture takes the keyboard focus.
    EXPECT_EQ(s.UpDownArrows1().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(s.Canvas1().focusPolicy(), Qt::NoFocus);
}

TEST_P(AmountSheet, TheSliderAndTheArrowsChooseTheAmount) {
    have(500);
    BankAmountWindow& s = sheet();
    drag(s.BankSlider(), 120);
    EXPECT_EQ(text(s.BankText()), "120 of 500 available.");
    pressUp(s.UpDownArrows1());
    EXPECT_EQ(s.BankSlider().value(), 121);
    EXPECT_EQ(text(s.BankText()), "121 of 500 available.");
    pressDown(s.UpDownArrows1());
    pressDown(s.UpDownArrows1());
    EXPECT_EQ(s.BankSlider().value(), 119);
    EXPECT_EQ(text(s.BankText()), "119 of 500 available.");
    // One page up adds the page step of 50 that 500 opens with, so 119 becomes 169.
    pageUp(s.BankSlider());
    EXPECT_EQ(s.BankSlider().value(), 169);
    EXPECT_EQ(text(s.BankText()), "169 of 500 available.");
}

TEST_P(AmountSheet, ArrowsAtTheBoundsChangeNothingNotEvenTheText) {
    have(3);
    BankAmountWindow& s = sheet();
    // Overwriting the label shows whether it gets rewritten: it must not be when an arrow press
    // leaves the value unchanged at a bound.
    s.BankText().setText("unchanged");
    pressDown(s.UpDownArrows1());
    EXPECT_EQ(s.BankSlider().value(), 1);
    EXPECT_EQ(text(s.BankText()), "unchanged");
    // The End key moves the slider to 3, and that real change rewrites the text.
    toMaximum(s.BankSlider());
    EXPECT_EQ(text(s.BankText()), "3 of 3 available.");
    s.BankText().setText("unchanged");
    pressUp(s.UpDownArrows1());
    EXPECT_EQ(s.BankSlider().value(), 3);
    EXPECT_EQ(text(s.BankText()), "unchanged");
}

TEST_P(AmountSheet, AUnitOfMoneyIsOfferedAloneAndThenTheWayInRefuses) {
    have(1, 10);
    BankAmountWindow& s = sheet();
    EXPECT_EQ(s.BankSlider().maximum(), 1);
    EXPECT_EQ(s.BankSlider().value(), 1);
    // Even a maximum of 1 gets a page step of 2, the smallest in the table.
    EXPECT_EQ(s.BankSlider().pageStep(), 2);
    EXPECT_EQ(text(s.BankText()), "1 of 1 available.");
    pressUp(s.UpDownArrows1());
    pressDown(s.UpDownArrows1());
    EXPECT_EQ(s.BankSlider().value(), 1);
    // OK moves the single unit, so offered drops to 0 and other rises from 10 to 11.
    press(s.BankButtons(1));
    EXPECT_FALSE(sheetOpen());
    EXPECT_EQ(offered(), 0);
    EXPECT_EQ(other(), 11);

    // With nothing offered now, the way in shows no sheet and leaves exactly one message naming
    // the missing cash or balance.
    visit();
    EXPECT_TRUE(shell.shown.empty());
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{deposit() ? "You have no cash, Quendal."
                                                 : "You didn't deposited money on the bank before, "
                                                   "Quendal!"});
}

TEST_P(AmountSheet, OkAtTheMaximumMovesTheWholeMoneyAndRefreshesOnce) {
    have(450, 25);
    BankAmountWindow& s = sheet();
    toMaximum(s.BankSlider());
    // Snapshots taken after the slider move, so only what OK causes is counted: exactly one
    // refresh and one repaint.
    const int64_t sarokin = app.Sarokin;
    const int64_t repaints = app.Hauptfenster.Repaints;
    press(s.BankButtons(1));
    EXPECT_FALSE(sheetOpen());
    EXPECT_EQ(offered(), 0);
    EXPECT_EQ(other(), 475);
    EXPECT_EQ(app.Sarokin, sarokin + 1);
    EXPECT_EQ(app.Hauptfenster.Repaints, repaints + 1);
    // The main window shows the receiving figure: slot 2 (balance) after a deposit, slot 0 (cash)
    // after a withdrawal, 450 + 25 = 475.
    EXPECT_EQ(app.Hauptfenster.Zahlentext(deposit() ? 2 : 0), "475");
}

TEST_P(AmountSheet, CancelReturnAndEscapeEachCloseAndRefreshOnce) {
    struct Way {
        const char* what;
        std::function<void(BankAmountWindow&)> close;
        int64_t booked;
    };
    // booked is what each way moves with the slider at 40: Return and Enter act as the default OK
    // button, so they leave 60 offered and 47 other, while Cancel and Escape move 0.
    const Way ways[] = {
        {"Cancel", [](BankAmountWindow& s) { press(s.BankButtons(0)); }, 0},
        {"Escape", [](BankAmountWindow& s) { QTest::keyClick(&s, Qt::Key_Escape); }, 0},
        {"Return", [](BankAmountWindow& s) { QTest::keyClick(&s, Qt::Key_Return); }, 40},
        {"Enter", [](BankAmountWindow& s) { QTest::keyClick(&s, Qt::Key_Enter); }, 40},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        have(100, 7);
        BankAmountWindow& s = sheet();
        drag(s.BankSlider(), 40);
        const int64_t sarokin = app.Sarokin;
        way.close(s);
        // Disposes of the closed sheet so the next pass opens a new window with the reset money.
        closeSheets();
        EXPECT_FALSE(sheetOpen());
        EXPECT_EQ(offered(), 100 - way.booked);
        EXPECT_EQ(other(), 7 + way.booked);
        // Every way, booking or not, counts exactly one refresh.
        EXPECT_EQ(app.Sarokin, sarokin + 1);
    }
}

TEST_P(AmountSheet, EveryVisitStartsAtOneWithTheMoneyOfThatMoment) {
    have(300);
    BankAmountWindow& first = sheet();
    // QPointer turns null once its QObject is deleted, which proves the first window was destroyed
    // and not reused.
    const QPointer<BankAmountWindow> firstAlive = &first;
    drag(first.BankSlider(), 200);
    press(first.BankButtons(0));
    closeSheets();
    EXPECT_TRUE(firstAlive.isNull());
    have(80);
    // A new window, known by what it shows: the first one stood at 200 of 300.
    BankAmountWindow& second = sheet();
    EXPECT_EQ(second.BankSlider().value(), 1);
    EXPECT_EQ(second.BankSlider().maximum(), 80);
    // 80 lies in the band whose page step is 20.
    EXPECT_EQ(second.BankSlider().pageStep(), 20);
    EXPECT_EQ(text(second.BankText()), "1 of 80 available.");
}

TEST_P(AmountSheet, ThePageStepFollowsTheMoneyAtOpening) {
    // Pairs of opening money and expected page step, chosen to straddle band edges (10/11, 20/21,
    // 100/101, 100000/100001); above 100000 the step stays 2000 even at 2^40.
    const std::pair<int64_t, int64_t> cases[] = {
        {10, 2},
        {11, 5},
        {20, 5},
        {21, 10},
        {100, 20},
        {101, 50},
        {10000, 500},
        {50000, 1000},
        {100000, 1000},
        {100001, 2000},
        {int64_t{1} << 40, 2000},
    };
    for (const auto& [money, step] : cases) {
        SCOPED_TRACE(money);
        have(money);
        BankAmountWindow& s = sheet();
        EXPECT_EQ(s.BankSlider().pageStep(), step);
        EXPECT_EQ(s.BankSlider().lineStep(), 1);
        // Cancel and closeSheets get rid of each sheet so the next pass opens with the new sum.
        press(s.BankButtons(0));
        closeSheets();
    }
}

TEST_P(AmountSheet, MoneyBeyond32BitsIsOfferedAndMovedWhole) {
    // 2^32 + 5 = 4294967301, too big for a 32-bit int, so a narrowing anywhere would show up in
    // the maximum, the text or the booking.
    const int64_t fortune = (int64_t{1} << 32) + 5;
    have(fortune, 12);
    BankAmountWindow& s = sheet();
    EXPECT_EQ(s.BankSlider().maximum(), fortune);
    toMaximum(s.BankSlider());
    EXPECT_EQ(s.BankSlider().value(), fortune);
    EXPECT_EQ(text(s.BankText()), "4294967301 of 4294967301 available.");
    // One step down gives 4294967300; OK then moves that, leaving 1 offered and 12 + 4294967300 =
    // fortune + 11 in the other figure.
    pressDown(s.UpDownArrows1());
    EXPECT_EQ(text(s.BankText()), "4294967300 of 4294967301 available.");
    press(s.BankButtons(1));
    EXPECT_EQ(offered(), 1);
    EXPECT_EQ(other(), fortune + 11);
}

TEST_P(AmountSheet, AMillionStandsWithoutGrouping) {
    have(1000000);
    // The amount text uses no thousands separators.
    EXPECT_EQ(text(sheet().BankText()), "1 of 1000000 available.");
}

// Its callers open it only with money; opened without, the sheet offers nothing and OK
// moves nothing, instead of booking the slider's lower bound.
TEST_P(AmountSheet, OpenedWithoutMoneyOkBooksNothing) {
    // Runs with zero and a debt; the other figure of 30 must stay as it is.
    for (const int64_t none : {int64_t{0}, int64_t{-50}}) {
        SCOPED_TRACE(none);
        have(none, 30);
        BankAmountWindow& s = sheet();
        EXPECT_FALSE(s.BankSlider().isEnabled());
        EXPECT_TRUE(s.BankText().isHidden());
        EXPECT_TRUE(s.UpDownArrows1().isEnabled());
        EXPECT_TRUE(s.BankButtons(1).isEnabled());
        EXPECT_EQ(s.BankSlider().value(), 1);
        // The page step for -50 is 2000, the same as for sums above 100000, while 0 gets 2.
        EXPECT_EQ(s.BankSlider().pageStep(), none == 0 ? 2 : 2000);
        const int64_t sarokin = app.Sarokin;
        press(s.BankButtons(1));
        closeSheets();
        EXPECT_FALSE(sheetOpen());
        EXPECT_EQ(offered(), none);
        EXPECT_EQ(other(), 30);
        // Even with nothing booked, closing by OK counts one refresh.
        EXPECT_EQ(app.Sarokin, sarokin + 1);
    }
}

// The name generator gives the instances the suffixes deposit and withdrawal.
INSTANTIATE_TEST_SUITE_P(BothSheets, AmountSheet, ::testing::Values(kDeposit, kWithdrawal),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
