// The land-and-grain dialog's orders: readings, checks in their order, refusal messages,
// bookings, the message box for negative amounts and the hidden year entry.

#include <gtest/gtest.h>

#include "AntiquityFixture.h"
#include "texts/ZebulorKonstanten.h"

namespace {

using antiquity_test::AntiquityTest;
using zebulor::DialogOutcome;

// DialogRules adds one helper, ok, which asks a single question and confirms the dialog. In the
// tests, question codes 1 to 4 are buy, sell, sow and share.
class DialogRules : public AntiquityTest {
  protected:
    // ok stores the question code in ZebFrage and opens the dialog, which clears any earlier
    // refusal code. It then confirms with the typed text, passing the fixture's optionKey so a
    // test can switch on the hidden year entry.
    DialogOutcome ok(int64_t frage, const std::string& text) {
        app.ZebFrage = frage;
        zebulor::dialogOpened(app);
        return zebulor::dialogOk(app, text, optionKey);
    }
};

TEST_F(DialogRules, TypedNumbers) {
    struct Case {
        const char* text;
        int64_t value;
    };
    // typedNumber reads a leading number and truncates it toward zero, so "-3.7" gives -3 and
    // "-0.5" gives 0. Trailing text is ignored: "3 acres" gives 3 and "12,7" gives 12. Empty text,
    // letters and infinities give 0. Out-of-range magnitudes, including "1e400", saturate to
    // sat::kMax or sat::kMin.
    for (const Case c :
         {Case{"468", 468}, Case{"  12  ", 12}, Case{"\t7", 7}, Case{"+5", 5}, Case{"250.9", 250},
          Case{"-0.5", 0}, Case{"-3.7", -3}, Case{"12.7", 12}, Case{"12,7", 12}, Case{"3 acres", 3},
          Case{"", 0}, Case{"abc", 0}, Case{"inf", 0}, Case{"nan", 0}, Case{"-inf", 0},
          Case{"99999999999999999999", sat::kMax}, Case{"-99999999999999999999", sat::kMin},
          Case{"1e400", sat::kMax}}) {
        EXPECT_EQ(zebulor::typedNumber(c.text), c.value) << c.text;
    }
}

TEST_F(DialogRules, BuyingTakesPriceTimesAcres) {
    // At the starting price of 64, 468 acres cost 29952 of the 30000 bushels. That leaves 48
    // bushels and raises the land from 1000 to 1468 acres. ZebVar keeps the typed amount.
    EXPECT_EQ(ok(1, "468"), DialogOutcome::Close);
    EXPECT_EQ(app.ZebKornspeicher, 48);
    EXPECT_EQ(app.ZebMorgenLandMenge, 1468);
    EXPECT_EQ(app.ZebVar, 468);

    // After startReign restores the store, 469 acres would cost 30016, which is more than is held.
    // The order is refused with message 5, the dialog stays open and refusal code 1 is left
    // behind. ZebVar still records the amount, but nothing is booked.
    zebulor::startReign(app);
    EXPECT_EQ(ok(1, "469"), DialogOutcome::Stay);
    EXPECT_EQ(messageCodes, std::vector<int64_t>{5});
    EXPECT_EQ(app.ZebFehlerMeldung, 1);
    EXPECT_EQ(app.ZebVar, 469);
    EXPECT_EQ(app.ZebKornspeicher, 30000);
    EXPECT_EQ(app.ZebMorgenLandMenge, 1000);
}

TEST_F(DialogRules, ExactlyEverythingIsAccepted) {
    // 640 bushels buy exactly 10 acres at 64, so an order equal to the whole store passes and
    // empties it.
    app.ZebKornspeicher = 640;
    EXPECT_EQ(ok(1, "10"), DialogOutcome::Close);
    EXPECT_EQ(app.ZebKornspeicher, 0);

    // Selling all 1010 acres is allowed too, and credits 1010 * 64 bushels. One more acre from an
    // empty holding is refused with message 6.
    EXPECT_EQ(ok(2, "1010"), DialogOutcome::Close);
    EXPECT_EQ(app.ZebMorgenLandMenge, 0);
    EXPECT_EQ(app.ZebKornspeicher, 1010 * 64);

    EXPECT_EQ(ok(2, "1"), DialogOutcome::Stay);
    EXPECT_EQ(messageCodes, std::vector<int64_t>{6});
    // The refused sale adds exactly one message and leaves the land at 0.
    EXPECT_TRUE(messageCodes.size() == 1 && app.ZebMorgenLandMenge == 0);
}

// At price 0 both cost and proceeds are zero, so buying only adds acres and selling only removes
// them.
TEST_F(DialogRules, AtPriceZeroLandIsFree) {
    app.ZebMorgenLandPreis = 0;
    EXPECT_EQ(ok(1, "5000000"), DialogOutcome::Close);
    EXPECT_EQ(app.ZebKornspeicher, 30000);
    EXPECT_EQ(app.ZebMorgenLandMenge, 5001000);
    EXPECT_EQ(ok(2, "1000"), DialogOutcome::Close);
    EXPECT_EQ(app.ZebKornspeicher, 30000);
}

TEST_F(DialogRules, HugeOrdersSaturateAndAreRefused) {
    // The cost saturates instead of wrapping to a negative price.
    EXPECT_EQ(ok(1, "9223372036854775807"), DialogOutcome::Stay);
    // The cost of kMax acres saturates far above 30000, so the grain check refuses the order and
    // the store is untouched.
    EXPECT_EQ(app.ZebKornspeicher, 30000);
    // Proceeds saturate.
    app.ZebMorgenLandMenge = sat::kMax;
    EXPECT_EQ(ok(2, "9223372036854775807"), DialogOutcome::Close);
    EXPECT_EQ(app.ZebKornspeicher, sat::kMax);
    // At price 0 any amount is bought for nothing, even the largest.
    app.ZebMorgenLandPreis = 0;
    app.ZebKornspeicher = 0;
    // The twenty-digit text itself saturates to sat::kMax. Adding it to the held acres stays at
    // kMax.
    EXPECT_EQ(ok(1, "99999999999999999999"), DialogOutcome::Close);
    EXPECT_EQ(app.ZebMorgenLandMenge, sat::kMax);
    EXPECT_EQ(app.ZebKornspeicher, 0);
}

// Sowing checks land (message 6), then citizens (message 7), then grain (message 5), and reports
// every failing check. ZebFehlerMeldung ends at the code of the last failure: 3 for citizens, 1
// for grain. With 100 citizens, 400 acres pass and 401 fail the citizen check. A successful sowing
// of 400 takes 400 bushels.
TEST_F(DialogRules, SowingRunsAllThreeChecksInOrder) {
    struct Case {
        const char* typed;
        std::vector<int64_t> messages;
        int64_t codeLeft;
    };
    for (const Case& c : {Case{"400", {}, 0}, Case{"401", {7}, 3}, Case{"1001", {6, 7}, 3},
                          Case{"30001", {6, 7, 5}, 1}}) {
        zebulor::startReign(app);
        messageCodes.clear();
        const auto outcome = ok(3, c.typed);
        EXPECT_EQ(messageCodes, c.messages) << c.typed;
        EXPECT_EQ(app.ZebFehlerMeldung, c.codeLeft) << c.typed;
        // ZebToSow keeps the typed amount even when the order is refused.
        EXPECT_EQ(app.ZebToSow, zebulor::typedNumber(c.typed));
        if (c.messages.empty()) {
            EXPECT_EQ(outcome, DialogOutcome::Close);
            EXPECT_EQ(app.ZebKornspeicher, 29600);
        } else {
            EXPECT_EQ(outcome, DialogOutcome::Stay) << c.typed;
            EXPECT_EQ(app.ZebKornspeicher, 30000) << c.typed;
        }
    }
}

TEST_F(DialogRules, SharingReadsTheDecimalNumber) {
    // "250.9" shares 250 bushels. "-0.5" reads as 0, so nothing is booked and no box appears.
    // 29751 is one more than the 29750 left, so message 5 is shown.
    EXPECT_EQ(ok(4, "250.9"), DialogOutcome::Close);
    EXPECT_EQ(app.ZebKornverteilen, 250);
    EXPECT_EQ(app.ZebKornspeicher, 29750);

    EXPECT_EQ(ok(4, "-0.5"), DialogOutcome::Close);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(app.ZebKornspeicher, 29750);

    EXPECT_EQ(ok(4, "29751"), DialogOutcome::Stay);
    EXPECT_EQ(messageCodes, std::vector<int64_t>{5});
}

// For every question, a negative amount shows the UnbekannteHieroglyphe box and closes the dialog.
// It books nothing, sets no refusal code and shows no message window. The share question still
// stores its -3, as the check after the loop shows.
TEST_F(DialogRules, NegativeAmountsGetTheMessageBoxAndCloseTheDialog) {
    for (int64_t frage : {1, 2, 3, 4}) {
        zebulor::startReign(app);
        shell.messages.clear();
        EXPECT_EQ(ok(frage, "-3"), DialogOutcome::Close) << frage;
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{ZebulorKonstanten::UnbekannteHieroglyphe()});
        EXPECT_EQ(app.ZebKornspeicher, 30000);
        EXPECT_EQ(app.ZebMorgenLandMenge, 1000);
        EXPECT_EQ(app.ZebFehlerMeldung, 0);
    }
    EXPECT_EQ(app.ZebKornverteilen, -3);
    EXPECT_TRUE(messageCodes.empty());
}

// Zero closes all four questions with no message of either kind and no booking.
TEST_F(DialogRules, ZeroBooksNothingAndSaysNothing) {
    for (int64_t frage : {1, 2, 3, 4}) {
        EXPECT_EQ(ok(frage, "0"), DialogOutcome::Close) << frage;
    }
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(messageCodes.empty());
    EXPECT_EQ(app.ZebKornspeicher, 30000);
    EXPECT_EQ(app.ZebMorgenLandMenge, 1000);
}

// With optionKey set, the share question writes the truncated typed number to ZebJahre, negatives
// included. It resets ZebFrage to 0 and leaves the share, the store and the message box alone.
TEST_F(DialogRules, TheOptionEntrySetsTheYearsInstead) {
    optionKey = true;
    app.ZebKornverteilen = 77;
    struct Case {
        const char* typed;
        int64_t years;
    };
    for (const Case c : {Case{"85", 85}, Case{"12.7", 12}, Case{"-5", -5}}) {
        EXPECT_EQ(ok(4, c.typed), DialogOutcome::Close);
        EXPECT_EQ(app.ZebJahre, c.years);
        EXPECT_EQ(app.ZebFrage, 0);
    }
    EXPECT_EQ(app.ZebKornverteilen, 77);
    EXPECT_EQ(app.ZebKornspeicher, 30000);
    EXPECT_TRUE(shell.messages.empty());
}

// Both opening the dialog and each keypress reset the refusal code to 0.
TEST_F(DialogRules, OpeningAndTypingClearTheRefusal) {
    app.ZebFehlerMeldung = 2;
    zebulor::dialogOpened(app);
    EXPECT_EQ(app.ZebFehlerMeldung, 0);
    app.ZebFehlerMeldung = 3;
    zebulor::dialogKeyTyped(app);
    EXPECT_EQ(app.ZebFehlerMeldung, 0);
}

// The message-window hook starts a new reign while the first refusal (message 6) is shown. The
// dialog then returns Abandoned and skips the citizen and grain checks.
TEST_F(DialogRules, ANewReignDuringARefusalAbandonsTheOrder) {
    shell.onShow[Window::ZebMsgfenster] = [this] {
        messageCodes.push_back(app.ZebMitteilung);
        zebulor::startReign(app);
    };
    EXPECT_EQ(ok(3, "30001"), DialogOutcome::Abandoned);
    EXPECT_EQ(messageCodes, std::vector<int64_t>{6});  // no further message on the new reign
}

}  // namespace
