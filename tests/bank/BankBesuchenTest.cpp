/*
 * Tests for the combined bank sheet, BankBesuchen, whose two rows inside GroupBox1 deposit cash
 * (index 0) and withdraw the balance (index 1), each with its own radio, slider, arrows and amount
 * text. Which row is checked at opening depends on which figure is positive, with the deposit row
 * preferred; an unchecked row is greyed but keeps its slider value. OK books only the checked row,
 * Cancel and Escape book nothing, and every close refreshes the main window once. The Combined
 * fixture only opens the sheet; money(cash, balance) from BankTest must be set before that.
 */
#include <QGroupBox>

#include "BankFixture.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/UpDownArrows.h"

// The combined bank sheet: which row opens chosen, switching rows, and the booking.
namespace {

using namespace bank_test;

class Combined : public BankTest {
  protected:
    // open returns the sheet as the shell has it once created and shown.
    BankBesuchen& sheet() { return open<BankBesuchen>(); }
};

// What one row shows.
struct RowState {
    bool radio;    // enabled
    bool slider;   // enabled
    bool visible;  // the amount text
    bool greyed;   // the amount text disabled
    bool arrows;   // enabled
    // Expected slider maximum; the minimum and the opening value are always 1.
    int64_t maximum;
    int64_t pageStep;
    // Expected amount text; "Text:" marks a label never filled in.
    const char* text;
};

struct Opening {
    const char* what;
    int64_t cash, balance;
    int64_t chosen;  // -1: no row
    // Index 0 is the deposit row, index 1 the withdrawal row.
    RowState rows[2];
};

// A row without money beside one with money: radio, slider and arrows disabled, text hidden and
// disabled, slider left at 1..100 with page step 20.
const RowState kUnused{false, false, false, true, false, 100, 20, "Text:"};
// Both rows when neither has money: like kUnused but the text stays enabled and the arrows stay
// enabled.
const RowState kUntouched{false, false, false, false, true, 100, 20, "Text:"};

// In the "both" case the withdrawal row's radio is enabled, yet its slider and arrows are disabled
// and its text visible but greyed until it is chosen.
TEST_F(Combined, OpensWithTheRowThatHasMoneyChosenTheDepositRowFirst) {
    const Opening openings[] = {
        {"cash only",
         500,
         0,
         0,
         {{true, true, true, false, true, 500, 50, "1 of 500 available."}, kUnused}},
        {"balance only",
         0,
         300,
         1,
         {kUnused, {true, true, true, false, true, 300, 50, "1 of 300 available."}}},
        {"both",
         500,
         300,
         0,
         {{true, true, true, false, true, 500, 50, "1 of 500 available."},
          {true, false, true, true, false, 300, 50, "1 of 300 available."}}},
        {"a unit of each",
         1,
         1,
         0,
         {{true, true, true, false, true, 1, 2, "1 of 1 available."},
          {true, false, true, true, false, 1, 2, "1 of 1 available."}}},
        // The Commands menu opens it for any sum but 0; here no row has money.
        {"a debt in cash", -50, 0, -1, {kUntouched, kUntouched}},
        {"nothing at all", 0, 0, -1, {kUntouched, kUntouched}},
    };
    for (const Opening& o : openings) {
        money(o.cash, o.balance);
        BankBesuchen& s = sheet();
        for (int64_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(o.what) + (i == 0 ? ", deposit row" : ", withdrawal row"));
            const RowState& r = o.rows[i];
            // Checked exactly when chosen equals i, so chosen -1 checks neither row.
            EXPECT_EQ(s.BankRadio(i).isChecked(), o.chosen == i);
            EXPECT_EQ(s.BankRadio(i).isEnabled(), r.radio);
            EXPECT_EQ(s.BankSlider(i).isEnabled(), r.slider);
            EXPECT_EQ(s.BankText(i).isVisible(), r.visible);
            EXPECT_EQ(s.BankText(i).isEnabled(), !r.greyed);
            EXPECT_EQ(s.BankArrows(i).isEnabled(), r.arrows);
            EXPECT_EQ(s.BankSlider(i).minimum(), 1);
            EXPECT_EQ(s.BankSlider(i).maximum(), r.maximum);
            EXPECT_EQ(s.BankSlider(i).value(), 1);
            EXPECT_EQ(s.BankSlider(i).pageStep(), r.pageStep);
            EXPECT_EQ(text(s.BankText(i)), r.text);
        }
        // Closes the sheet so the next opening reads the new figures.
        closeSheets();
    }
}

TEST_F(Combined, SwitchingRowsKeepsTheAmountsChosen) {
    money(500, 300);
    BankBesuchen& s = sheet();
    drag(s.BankSlider(0), 120);
    EXPECT_EQ(text(s.BankText(0)), "120 of 500 available.");

    // Choosing row 1 greys row 0 (slider and arrows disabled, text still shown but disabled) and
    // enables row 1.
    s.BankRadio(1).click();
    EXPECT_TRUE(s.BankRadio(1).isChecked());
    EXPECT_FALSE(s.BankRadio(0).isChecked());
    EXPECT_FALSE(s.BankSlider(0).isEnabled());
    EXPECT_FALSE(s.BankArrows(0).isEnabled());
    EXPECT_TRUE(s.BankText(0).isVisible());
    EXPECT_FALSE(s.BankText(0).isEnabled());
    EXPECT_TRUE(s.BankSlider(1).isEnabled());
    EXPECT_TRUE(s.BankArrows(1).isEnabled());
    EXPECT_TRUE(s.BankText(1).isEnabled());
    drag(s.BankSlider(1), 70);
    // 70 plus one arrow step gives 71.
    pressUp(s.BankArrows(1));
    EXPECT_EQ(text(s.BankText(1)), "71 of 300 available.");

    // Back on row 0 both rows still hold their values, 120 and 71; switching resets nothing.
    s.BankRadio(0).click();
    EXPECT_TRUE(s.BankSlider(0).isEnabled());
    EXPECT_EQ(s.BankSlider(0).value(), 120);
    EXPECT_EQ(text(s.BankText(0)), "120 of 500 available.");
    EXPECT_FALSE(s.BankSlider(1).isEnabled());
    EXPECT_EQ(s.BankSlider(1).value(), 71);
    EXPECT_EQ(text(s.BankText(1)), "71 of 300 available.");
}

TEST_F(Combined, OkBooksTheChosenRowAndTheNextVisitOffersTheNewFigures) {
    money(500, 50);
    BankBesuchen& s = sheet();
    drag(s.BankSlider(0), 120);
    const int64_t sarokin = app.Sarokin;
    // OK deposits the chosen 120: cash 500 - 120 = 380, balance 50 + 120 = 170, shown at once in
    // slots 0 and 2 of the main window.
    press(s.BankButtons(1));
    EXPECT_FALSE(isOpen<BankBesuchen>());
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{380, 170}));
    EXPECT_EQ(app.Sarokin, sarokin + 1);
    EXPECT_EQ(app.Hauptfenster.Zahlentext(0), "380");
    EXPECT_EQ(app.Hauptfenster.Zahlentext(2), "170");
    closeSheets();

    // A new visit takes its maxima from the new figures and starts both sliders at 1.
    BankBesuchen& again = sheet();
    EXPECT_EQ(again.BankSlider(0).maximum(), 380);
    EXPECT_EQ(again.BankSlider(1).maximum(), 170);
    EXPECT_EQ(again.BankSlider(0).value(), 1);
    EXPECT_EQ(again.BankSlider(1).value(), 1);
}

TEST_F(Combined, OnlyTheChosenRowIsBookedWhenBothHaveMoney) {
    money(500, 300);
    BankBesuchen& s = sheet();
    drag(s.BankSlider(0), 120);
    s.BankRadio(1).click();
    drag(s.BankSlider(1), 70);
    // Both sliders were moved, but only the checked withdrawal row is booked: 70 moves, giving 570
    // and 230.
    press(s.BankButtons(1));
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{570, 230}));
}

TEST_F(Combined, TheWholeCashOrTheWholeBalanceCanBeMoved) {
    money(450, 0);
    BankBesuchen& deposit = sheet();
    toMaximum(deposit.BankSlider(0));
    EXPECT_EQ(text(deposit.BankText(0)), "450 of 450 available.");
    press(deposit.BankButtons(1));
    closeSheets();
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{0, 450}));

    // With cash now 0 the sheet opens on the withdrawal row, and Return acts as OK.
    BankBesuchen& withdrawal = sheet();
    EXPECT_TRUE(withdrawal.BankRadio(1).isChecked());
    toMaximum(withdrawal.BankSlider(1));
    QTest::keyClick(&withdrawal, Qt::Key_Return);
    closeSheets();
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{450, 0}));
}

TEST_F(Combined, ADepositBeyond32BitsIsBookedWhole) {
    // 2^33 + 17 = 8589934609; its page step is the top band's 2000.
    const int64_t fortune = (int64_t{1} << 33) + 17;
    money(fortune, 3);
    BankBesuchen& s = sheet();
    EXPECT_EQ(s.BankSlider(0).maximum(), fortune);
    EXPECT_EQ(s.BankSlider(0).pageStep(), 2000);
    toMaximum(s.BankSlider(0));
    // One step down from the maximum gives 8589934608; booking it leaves cash 1 and balance 3 +
    // 8589934608 = fortune + 2.
    pressDown(s.BankArrows(0));
    EXPECT_EQ(text(s.BankText(0)), "8589934608 of 8589934609 available.");
    press(s.BankButtons(1));
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{1, fortune + 2}));
}

TEST_F(Combined, CancelAndEscapeMoveNoMoneyButCloseAndRefresh) {
    // Runs once with the Cancel button and once with Escape; both must leave the money as set and
    // count one refresh.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        money(500, 300);
        BankBesuchen& s = sheet();
        drag(s.BankSlider(0), 200);
        const int64_t sarokin = app.Sarokin;
        if (escape) {
            QTest::keyClick(&s, Qt::Key_Escape);
        } else {
            press(s.BankButtons(0));
        }
        EXPECT_FALSE(isOpen<BankBesuchen>());
        EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{500, 300}));
        EXPECT_EQ(app.Sarokin, sarokin + 1);
        closeSheets();
    }
}

TEST_F(Combined, ArrowsStopAtOneAndAtTheMaximum) {
    money(2, 0);
    BankBesuchen& s = sheet();
    // Overwriting the label shows whether an arrow press rewrites it; at the lower bound it must
    // not.
    s.BankText(0).setText("unchanged");
    pressDown(s.BankArrows(0));
    EXPECT_EQ(text(s.BankText(0)), "unchanged");
    pressUp(s.BankArrows(0));
    EXPECT_EQ(text(s.BankText(0)), "2 of 2 available.");
    s.BankText(0).setText("unchanged");
    pressUp(s.BankArrows(0));
    EXPECT_EQ(s.BankSlider(0).value(), 2);
    EXPECT_EQ(text(s.BankText(0)), "unchanged");
    // Row 1's arrows are disabled, so its slider stays at 1.
    pressUp(s.BankArrows(1));  // the row without money is greyed
    EXPECT_EQ(s.BankSlider(1).value(), 1);
}

TEST_F(Combined, WithoutMoneyInEitherRowOkBooksNothing) {
    // No row has money, so none is checked; OK still closes and refreshes once but moves nothing.
    money(-50, 0);
    BankBesuchen& s = sheet();
    const int64_t sarokin = app.Sarokin;
    press(s.BankButtons(1));
    EXPECT_FALSE(isOpen<BankBesuchen>());
    EXPECT_EQ(cashAndBalance(), (std::vector<int64_t>{-50, 0}));
    EXPECT_EQ(app.Sarokin, sarokin + 1);
}

TEST_F(Combined, TheRowsAndTheirCaptions) {
    money(10, 10);
    BankBesuchen& s = sheet();
    EXPECT_EQ(s.windowTitle(), "Visit Bank");
    EXPECT_EQ(s.GroupBox1().title(), "Visit Bank");
    EXPECT_EQ(s.BankRadio(0).text(), "How much money will you deposit?");
    EXPECT_EQ(s.BankRadio(1).text(), "How much money will you withdraw?");
    EXPECT_EQ(s.BankButtons(1).text(), "OK");
    EXPECT_EQ(s.BankButtons(0).text(), "Cancel");
    EXPECT_EQ(s.defaultButton(), &s.BankButtons(1));
    EXPECT_EQ(s.cancelButton(), &s.BankButtons(0));
    for (int64_t i = 0; i < 2; ++i) {
        EXPECT_EQ(s.BankRadio(i).parentWidget(), &s.GroupBox1());
        // The radios are auto-exclusive within GroupBox1, so checking one unchecks the other.
        EXPECT_TRUE(s.BankRadio(i).autoExclusive());
        EXPECT_EQ(s.BankArrows(i).focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(s.BankText(i).alignment(), Qt::AlignCenter);
    }
}

}  // namespace
