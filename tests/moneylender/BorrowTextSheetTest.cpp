/*
 * Tests the sheet where the player types how much to borrow from Elder Morrek. open<Typed>(cash,
 * debt) stores the amounts and shows the sheet, whose maximal is twice the cash up to 1000000.
 * Typing updates LeihWert. On OK the sheet either adds the typed amount to cash and debt alike and
 * closes, or it shows the refusal message, empties the field and stays open. Cancel and Escape
 * close without a loan, as do both buttons when there is no cash, and each press refreshes the
 * main window. One case uses the real message box and the keyboard to follow where the keys go
 * after a refusal.
 */
#include <QLineEdit>
#include <QTest>

#include "MoneylenderFixture.h"
#include "support/Keyboard.h"

namespace {

using namespace moneylender_test;

using Typed = ElderMorrekBorrowTextWndw;

class BorrowTextSheet : public MoneylenderTest {
  protected:
    // Walks the focus chain to the next widget that takes Tab focus; the walk stops when the chain
    // comes back to from, and returns from itself when no other widget qualifies.
    static QWidget* nextTabStop(QWidget& from) {
        QWidget* next = from.nextInFocusChain();
        while (next != &from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    }
};

TEST_F(BorrowTextSheet, ABuiltSheetShowsItsDesign) {
    Typed& s = Typed::instance();
    EXPECT_EQ(controlNames(s), QStringList({"StaticText2", "StaticText1", "EditField1",
                                            "BankButtons(0)", "BankButtons(1)"}));
    EXPECT_EQ(s.windowTitle(), "Business with Elder Morrek");
    EXPECT_EQ(s.size(), QSize(500, 162));
    // Equal minimum and maximum sizes fix the sheet's size.
    EXPECT_EQ(s.minimumSize(), s.maximumSize());
    EXPECT_FALSE(s.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(s.StaticText2().text(), "Business with Elder Morrek");
    EXPECT_TRUE(s.StaticText2().font().bold());
    EXPECT_EQ(s.StaticText1().text(), "How much do you wish to borrow?");
    EXPECT_FALSE(s.StaticText1().font().bold());
    EXPECT_EQ(s.BankButtons(1).text(), "OK");
    EXPECT_EQ(s.BankButtons(0).text(), "Cancel");
    EXPECT_EQ(s.defaultButton(), &s.BankButtons(1));
    EXPECT_EQ(s.cancelButton(), &s.BankButtons(0));
    EXPECT_TRUE(s.EditField1().text().isEmpty());
    EXPECT_EQ(inWindow(s.EditField1()), QRect(20, 84, 65, 22));
    EXPECT_EQ(inWindow(s.BankButtons(0)), QRect(301, 122, 98, 20));
    EXPECT_EQ(inWindow(s.BankButtons(1)), QRect(411, 122, 69, 20));
    // Unopened, the sheet holds 0, 0 and false in these fields.
    EXPECT_EQ(s.LeihWert, 0);
    EXPECT_EQ(s.maximal, 0);
    EXPECT_FALSE(s.Erledigt);
    // The tab order: OK, Cancel, the field.
    EXPECT_EQ(nextTabStop(s.BankButtons(1)), &s.BankButtons(0));
    EXPECT_EQ(nextTabStop(s.BankButtons(0)), &s.EditField1());
}

class TypedBorrowing : public BorrowTextSheet, public ::testing::WithParamInterface<TypedCase> {};

// Cash 400, debt 5000: the limit is 800. Every press refreshes the main window, a
// refused one too.
TEST_P(TypedBorrowing, BooksOrRefusesOnOk) {
    // A borrowed value of -1 marks a refusal. The leading number of the text is taken: 12.9 lends
    // 12 and 7 taels lends 7, while taels alone or an empty field lends 0. A minus sign, 801 (over
    // the limit) and a number too large for 64 bits are all refused.
    const TypedCase& c = GetParam();
    // These unrelated values are set beforehand and must come through the press unchanged.
    app.Zahlen(2) = 777;
    app.Statistik0(1) = 12;
    app.au = true;
    Typed& s = open<Typed>(400, 5000);
    EXPECT_EQ(s.maximal, 800);
    EXPECT_TRUE(s.EditField1().isEnabled());
    EXPECT_EQ(s.focusWidget(), &s.EditField1());
    QTest::keyClicks(&s.EditField1(), c.text);
    const int64_t before = refreshes();
    s.BankButtons(1).click();
    EXPECT_GT(refreshes(), before);
    // A refusal keeps the sheet open, empties the field, resets LeihWert to 0, leaves Erledigt
    // false and books nothing.
    if (c.borrowed < 0) {
        EXPECT_EQ(messages, std::vector<std::string>{"We won\u00B4t loan you so much, Quendal!"});
        EXPECT_EQ(Typed::find(), &s);
        EXPECT_TRUE(s.EditField1().text().isEmpty());
        EXPECT_EQ(s.LeihWert, 0);
        EXPECT_FALSE(s.Erledigt);
        EXPECT_EQ(app.Zahlen(0), 400);
        EXPECT_EQ(app.Zahlen(3), 5000);
        // OK again on the emptied field closes without a loan.
        s.BankButtons(1).click();
        // The second press, on the empty field, lends 0 and shows no second message.
        EXPECT_EQ(messages.size(), 1u);
    } else {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(app.Zahlen(0), 400 + c.borrowed);
        EXPECT_EQ(app.Zahlen(3), 5000 + c.borrowed);
    }
    EXPECT_EQ(Typed::find(), nullptr);
    // Whichever path was taken, cash and debt moved by the same amount.
    EXPECT_EQ(app.Zahlen(0) - 400, app.Zahlen(3) - 5000);
    EXPECT_EQ(app.Zahlen(2), 777);
    EXPECT_EQ(app.Statistik0(1), 12);
    EXPECT_TRUE(app.au);
}

INSTANTIATE_TEST_SUITE_P(AtCash400, TypedBorrowing,
                         ::testing::Values(TypedCase{"800", 800}, TypedCase{"801", -1},
                                           TypedCase{"12.9", 12}, TypedCase{"-5", -1},
                                           TypedCase{"0", 0}, TypedCase{"", 0},
                                           TypedCase{"99999999999999999999999", -1},
                                           TypedCase{"taels", 0}, TypedCase{"7 taels", 7}));

class TypedLimits : public BorrowTextSheet, public ::testing::WithParamInterface<LimitCase> {};

// The limit itself is lent, one more is refused.
TEST_P(TypedLimits, AreTwiceTheCashUpToAMillion) {
    const LimitCase& c = GetParam();
    Typed& s = open<Typed>(c.cash, 0);
    EXPECT_EQ(s.maximal, c.limit);
    // The refusal empties the field, so the limit typed next makes up the field's whole text.
    QTest::keyClicks(&s.EditField1(), QString::number(c.limit + 1));
    QTest::keyClick(&s, Qt::Key_Return);
    EXPECT_EQ(messages.size(), 1u);
    QTest::keyClicks(&s.EditField1(), QString::number(c.limit));
    QTest::keyClick(&s, Qt::Key_Return);
    EXPECT_EQ(Typed::find(), nullptr);
    EXPECT_EQ(app.Zahlen(0), c.cash + c.limit);
    EXPECT_EQ(app.Zahlen(3), c.limit);
}

// Cash 1 gives a limit of 2; 2000000 would double to 4000000 but stops at 1000000.
INSTANTIATE_TEST_SUITE_P(Cases, TypedLimits,
                         ::testing::Values(LimitCase{1, 2, 2}, LimitCase{500000, 1000000, 2000},
                                           LimitCase{2000000, 1000000, 2000}));

TEST_F(BorrowTextSheet, WithoutCashTheFieldIsDisabledAndBothButtonsClose) {
    for (int64_t cash : {0, -50}) {
        for (int button : {1, 0}) {
            Typed& s = open<Typed>(cash, 500);
            // With cash at 0 or below the field is disabled and maximal is 0. OK and Cancel both
            // close the sheet, refresh and book nothing, and no message appears.
            EXPECT_FALSE(s.EditField1().isEnabled());
            EXPECT_EQ(s.maximal, 0);
            const int64_t before = refreshes();
            s.BankButtons(button).click();
            EXPECT_EQ(Typed::find(), nullptr);
            EXPECT_GT(refreshes(), before);
            EXPECT_EQ(app.Zahlen(0), cash);
            EXPECT_EQ(app.Zahlen(3), 500);
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(BorrowTextSheet, CancelAndEscapeLendNothingButRefresh) {
    for (bool byKey : {false, true}) {
        Typed& s = open<Typed>(400, 5000);
        QTest::keyClicks(&s.EditField1(), "300");
        // LeihWert follows the typing before any button is pressed.
        EXPECT_EQ(s.LeihWert, 300);
        const int64_t before = refreshes();
        if (byKey) {
            QTest::keyClick(&s, Qt::Key_Escape);
        } else {
            s.BankButtons(0).click();
        }
        EXPECT_EQ(Typed::find(), nullptr);
        EXPECT_GT(refreshes(), before);
        EXPECT_EQ(app.Zahlen(0), 400);
        EXPECT_EQ(app.Zahlen(3), 5000);
    }
}

// The refusal's box stands on the sheet and gives it the keyboard back: the next Return
// presses OK, which closes the emptied sheet without a loan.
TEST_F(BorrowTextSheet, AfterTheRefusalReturnPressesOKOnTheSheet) {
    platform::setMessageBoxHandler({});  // the real box
    app.Zahlen(0) = 400;
    app.Zahlen(3) = 5000;
    Typed& s = Typed::instance();
    QWidget* boxOwner = nullptr;
    // The player is given a test that matches this sheet; its one act records the parent of the
    // box it receives and presses Return in that box.
    quendal_test::SheetPlayer player([&](const QWidget& w) { return &w == &s; });
    player.acts.push_back([&](QWidget& box) {
        boxOwner = box.parentWidget();
        quendal_test::typing({Qt::Key_Return})(box);
    });
    s.showWithin();
    ASSERT_TRUE(quendal_test::getsKeyboard(s));
    // 99999999 lies far above the limit of 800 and brings up the refusal box.
    quendal_test::typeText("99999999");
    quendal_test::typeKey(Qt::Key_Return);
    EXPECT_EQ(player.sheetsShown, 1);
    // The box belongs to the sheet; after it is dismissed, the sheet is still open and its field
    // is empty.
    EXPECT_EQ(boxOwner, &s);
    ASSERT_EQ(Typed::find(), &s);
    EXPECT_TRUE(s.EditField1().text().isEmpty());
    // This Return reaches the sheet's default OK, which closes it without a loan.
    quendal_test::typeKey(Qt::Key_Return);
    EXPECT_EQ(Typed::find(), nullptr);
    EXPECT_EQ(app.Zahlen(0), 400);
    EXPECT_EQ(app.Zahlen(3), 5000);
}

// Each showing is a new sheet that reads the cash afresh.
TEST_F(BorrowTextSheet, EachShowingStartsAfresh) {
    Typed& first = open<Typed>(400, 0);
    QTest::keyClicks(&first.EditField1(), "900");
    first.BankButtons(1).click();  // refused: the sheet stays
    first.BankButtons(0).click();
    // Runs the pending deferred deletions, so the closed sheet is gone before the next one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Typed& second = open<Typed>(10, 0);
    // The new sheet reads cash 10 afresh, giving limit 20, and starts with an empty field;
    // Erledigt is set on this fresh sheet, unlike after a refusal.
    EXPECT_EQ(second.maximal, 20);
    EXPECT_TRUE(second.EditField1().text().isEmpty());
    EXPECT_TRUE(second.Erledigt);
}

}  // namespace
