/*
 * Tests port arrival and the Hong Kong visit using scripted random draws. Each arrive queues the
 * draws, runs HafenEinlauf and checks that every draw was used, so the order and count of draws
 * matter. The cases cover monthly interest on bank Zahlen(2) and debt Zahlen(3), the date and year
 * rollover and the German date, the pirate lieutenant, and warehouse theft. They also cover ship
 * and cannon offers, robbery, booty and seizure, and the braves that an overdue debt brings in
 * Hong Kong.
 */
#include "support/EngineFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using quendal_test::EngineTest;
using quendal_test::quietArrival;

// An arrival at Shanghai after the first month of a game.
class Arrival : public EngineTest {
  protected:
    // Starts a quiet game with Shanghai as the destination and Sarokin at 0, so no lieutenant
    // appears. The new game's messages are cleared so each test sees only its own.
    void SetUp() override {
        newQuietGame();
        app.NeuerOrt = 1;
        app.Sarokin = 0;
        shell.messages.clear();
        shell.eventMessages.clear();
    }
    // A scripted draw left over fails the test, so each list must match exactly the draws the
    // arrival makes.
    void arrive(const std::vector<double>& draws) {
        script(draws);
        app.HafenEinlauf();
        EXPECT_EQ(scriptedLeft(), 0u);
    }
};

// Bank and debt before one arrival, and their expected values after it.
struct InterestCase {
    int64_t bank, debt, bankAfter, debtAfter;
};

class Interest : public Arrival, public ::testing::WithParamInterface<InterestCase> {};

// Bank grows 5% and debt 9%, both truncated: 1000 -> 1050, 5000 -> 5450, 19 -> 19 (+0.95), 20 ->
// 21, 11 -> 11, 12 -> 13, and -100 -> -109. The extremes saturate at the int64 bounds.
TEST_P(Interest, IsAddedTruncatedFromTheSecondMonthOn) {
    app.Zahlen(2) = GetParam().bank;
    app.Zahlen(3) = GetParam().debt;
    arrive(quietArrival());
    EXPECT_EQ(app.Zahlen(2), GetParam().bankAfter);
    EXPECT_EQ(app.Zahlen(3), GetParam().debtAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Interest,
    ::testing::Values(InterestCase{1000, 5000, 1050, 5450}, InterestCase{19, 11, 19, 11},
                      InterestCase{20, 12, 21, 13}, InterestCase{-50, -100, -50, -109},
                      InterestCase{0, 0, 0, 0},
                      // Decades of unpaid debt stop at the bound instead of wrapping.
                      InterestCase{INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX},
                      InterestCase{0, INT64_MIN, 0, INT64_MIN}));

// Each month compounds on the truncated value: 1050 * 1.05 = 1102.5 -> 1102, and 5450 * 1.09 =
// 5940.5 -> 5940. Three arrivals take the month from 1 to 4, and the arrival lines are joined by
// \r.
TEST_F(Arrival, InterestCompoundsOverSeveralMonthsAndTheDateAdvances) {
    app.Zahlen(2) = 1000;
    app.Zahlen(3) = 5000;
    const int64_t expectedBank[] = {1050, 1102, 1157};
    const int64_t expectedDebt[] = {5450, 5940, 6474};
    for (int month = 0; month < 3; ++month) {
        app.NeuerOrt = 1 + month;
        arrive(quietArrival());
        EXPECT_EQ(app.Zahlen(2), expectedBank[month]);
        EXPECT_EQ(app.Zahlen(3), expectedDebt[month]);
    }
    EXPECT_EQ(app.Month, 4);
    EXPECT_EQ(app.PlayedMonth, 4);
    EXPECT_EQ(app.Hauptfenster.Datum, "April 15,1860");
    EXPECT_EQ(app.Hauptfenster.CompradorText,
              "Arriving at Shanghai\rArriving at Saigon\rArriving at Nagasaki");
}

// Arriving in December rolls over to January and adds one to both Year and PlayedYears.
TEST_F(Arrival, ADecemberArrivalStartsANewYear) {
    app.Month = 12;
    app.Year = 1875;
    app.PlayedYears = 16;
    arrive(quietArrival());
    EXPECT_EQ(app.Month, 1);
    EXPECT_EQ(app.Year, 1876);
    EXPECT_EQ(app.PlayedYears, 17);
}

// Texte reloads the texts after the switch to German, which changes the date format. The language
// is set back to English so later tests keep English texts.
TEST_F(Arrival, GermanDateAndUnknownLanguageLeaveTheirMark) {
    texts::setActiveLanguage("german");
    app.Texte();
    arrive(quietArrival());
    EXPECT_EQ(app.Hauptfenster.Datum, "15. Februar 1860");
    texts::setActiveLanguage("english");
}

// Away from Hong Kong with Sarokin at 11, the lieutenant's summons is added to the arrival text,
// the Bank button is off and the trade button is on.
TEST_F(Arrival, AwayFromHongKongThePirateLordSendsHisLieutenant) {
    app.Sarokin = 11;
    arrive(quietArrival());
    EXPECT_EQ(app.Hauptfenster.CompradorText,
              "Arriving at Shanghai\rSarokin has sent a lieutenant, Quendal. He says his admiral "
              "wishes to see you in Hong Kong, Posthaste!");
    EXPECT_FALSE(app.Hauptfenster.toolbar.Bank);
    EXPECT_TRUE(app.Hauptfenster.toolbar.QTrad);
}

// The theft draw of 0.05 hits only Opium, the one stock above 50, and halves it from 60 to 30.
// Silk (30) and good 2 (20) are untouched.
TEST_F(Arrival, WarehouseTheftHitsOnlyStocksAboveFifty) {
    app.Statistik1(0) = 60;
    app.Statistik1(1) = 30;
    app.Statistik1(2) = 20;
    // theft roll, the one hit's share, then the quiet arrival
    std::vector<double> draws{0.05, 0.5};
    for (double d : quietArrival()) draws.push_back(d);
    arrive(draws);
    EXPECT_EQ(app.Statistik1(0), 30);
    EXPECT_EQ(app.Statistik1(1), 30);
    EXPECT_EQ(app.Statistik1(2), 20);
    EXPECT_EQ(shell.eventMessages,
              std::vector<std::string>{
                  "Bad Joss! Messanger reports large theft from warehouse, Quendal!"});

    // 100 units in all are never at risk: no draw is made for the theft.
    app.Statistik1(0) = 50;
    // Two stocks of exactly 50 are not above 50, so the quiet arrival's draws alone are used up.
    app.Statistik1(1) = 50;
    app.Statistik1(2) = 0;
    app.NeuerOrt = 2;
    arrive(quietArrival());
    EXPECT_EQ(app.Statistik1(0), 50);
}

// A ship status of 99 brings both offers. The listed draws fix the prices at 6602 and 1132 and set
// ShipMenu to 1.
TEST_F(Arrival, OffersOfShipAndCannonAreReported) {
    app.ShipStatus = 99;
    // prices, no special price, ship offer with price draw, cannon offer with price draw, no
    // robbery
    arrive({0.5, 0.5, 0.5, 0.5, 0.9, 0.9, 0.9, 0.5, 0.6, 0.5, 0.5});
    EXPECT_EQ(app.PriceForNewShip, 6602);
    EXPECT_EQ(app.PriceForNewCannon, 1132);
    EXPECT_EQ(app.ShipMenu, 1);
    EXPECT_TRUE(app.Hauptfenster.toolbar.Ship);
    EXPECT_TRUE(app.Hauptfenster.toolbar.Cannon);
    EXPECT_EQ(app.Hauptfenster.CompradorText,
              "Arriving at Shanghai\rDo you wish to trade in your damaged ship for one with 50 "
              "more capacity by paying an additional 6602, Quendal?\rQuendal, a ship's cannon is "
              "available for $1132.");
}

// The same draw list gives three outcomes depending on cash and Opium aboard: cash 1000 loses 126,
// no cash gains 62 in booty, and Opium aboard with a seizure draw is confiscated.
TEST_F(Arrival, RobberyBootyAndSeizure) {
    // Robbery: r below 0.13 with cash.
    app.Zahlen(0) = 1000;
    arrive({0.5, 0.5, 0.5, 0.5, 0.9, 0.9, 0.0, 0.0, 0.1, 0.5});
    EXPECT_EQ(app.Zahlen(0), 874);
    EXPECT_EQ(shell.eventMessages.back(),
              "Bad joss! You have been beaten up and robbed of (in cash) $126.");

    // Booty: the same roll with no cash.
    app.Zahlen(0) = 0;
    app.NeuerOrt = 2;
    arrive({0.5, 0.5, 0.5, 0.5, 0.9, 0.9, 0.0, 0.0, 0.1, 0.5});
    EXPECT_EQ(app.Zahlen(0), 62);
    EXPECT_EQ(shell.eventMessages.back(), "We've captured some  booty! It's worth $62.");

    // Seizure: opium aboard and r above 0.61; cash 5 is fined 10 to 12.
    app.Zahlen(0) = 5;
    app.Statistik0(0) = 7;
    app.NeuerOrt = 3;
    arrive({0.5, 0.5, 0.5, 0.5, 0.9, 0.9, 0.0, 0.0, 0.7, 0.5});
    // The cash of 5 minus a fine of 11 gives -6, and the Opium aboard is cleared.
    EXPECT_EQ(app.Zahlen(0), -6);
    EXPECT_EQ(app.Statistik0(0), 0);
    EXPECT_EQ(shell.eventMessages.back(),
              "Bad Joss!  The local authorities have siezed your opium cargo and have also fined "
              "you $11.");
}

// With cash at -1000, the fine of 10 is still subtracted, giving -1010 rather than raising the
// cash.
TEST_F(Arrival, AFineIsNeverAGiftWhenCashIsNegative) {
    app.Zahlen(0) = -1000;
    app.Statistik0(0) = 7;
    arrive({0.5, 0.5, 0.5, 0.5, 0.9, 0.9, 0.0, 0.0, 0.7, 0.99});
    EXPECT_EQ(app.Zahlen(0), -1010);
}

// Hong Kong as the destination, arriving from port 1.
class HongKongVisit : public Arrival {
  protected:
    void SetUp() override {
        Arrival::SetUp();
        app.NeuerOrt = 0;
        app.AktuellerOrt = 1;
    }
};

// A debt of 14000 draws only the repair cost and sends no message, while 14001 brings three
// messages. The braves draw 0.4721 gives 47, and the debt stays unchanged. The second loop visit
// leaves the variant-2 reminders in shell.messages for the checks after the loop.
TEST_F(HongKongVisit, TooHighDebtSendsBravesOnEveryVisit) {
    app.Zahlen(3) = 14000;
    script({0.5});  // the repair cost only
    app.HongKong();
    EXPECT_TRUE(shell.messages.empty());

    for (int visit = 0; visit < 2; ++visit) {
        shell.messages.clear();
        app.Zahlen(3) = 14001;
        // braves roll 0.4721 gives 47; digit 0.3 the first pair of reminders, 0.7 the second
        script({0.4721, visit == 0 ? 0.3 : 0.7, 0.5});
        app.HongKong();
        EXPECT_EQ(scriptedLeft(), 0u);
        ASSERT_EQ(shell.messages.size(), 3u);
        EXPECT_EQ(shell.messages[0],
                  "Elder Brother Morrek has sent 47 braves to escort you to the Morrek mansion, "
                  "Quendal.");
        EXPECT_EQ(app.Zahlen(3), 14001);  // the event changes nothing
    }
    EXPECT_EQ(shell.messages[1],
              "Elder Brother Morrek reminds you of the confucian ideal of personal worthiness, and "
              "how this applies to paying one's debts.");
    EXPECT_EQ(
        shell.messages[2],
        "He is reminded of a fabled barbarian who came to a bad end, after not caring for his "
        "obligations. He hopes no such fate awaits you, his friend, Quendal.");

    shell.messages.clear();
    app.Zahlen(3) = 14001;
    // A braves draw of 0.5 gives 5 braves, not 50.
    script({0.5, 0.3, 0.5});  // a short text form: only one digit after the point
    app.HongKong();
    EXPECT_EQ(
        shell.messages.front(),
        "Elder Brother Morrek has sent 5 braves to escort you to the Morrek mansion, Quendal.");
}

// The draws for one too-high-debt visit and the three messages they must produce.
struct BravesCase {
    double braves;  // the draw whose first two decimals count the braves
    double digit;   // the random digit's draw: below 0.6 the first variant
    const char* first;
    const char* second;
    const char* third;
};

inline void PrintTo(const BravesCase& c, std::ostream* os) {
    *os << "draws " << c.braves << ", " << c.digit;
}

class TooHighDebt : public HongKongVisit, public ::testing::WithParamInterface<BravesCase> {};

// Variant-1 reminders, chosen by a digit draw below 0.6.
constexpr const char* kVariant1Second =
    "Elder Brother Morrek reminds you of the confucian ideal of personal worthiness. Look, "
    "Hobrin, just pay the guy back! Shit!";
constexpr const char* kVariant1Third =
    "Is Pellam there? Pellam, tell Hobrin to pay Morrek back, cause he's pissed! I just hope "
    "that you'll take my advice, Quendal.";
// Variant-2 reminders, chosen by a digit draw of 0.6 or more.
constexpr const char* kVariant2Second =
    "Elder Brother Morrek reminds you of the confucian ideal of personal worthiness, and how "
    "this applies to paying one's debts.";
constexpr const char* kVariant2Third =
    "He is reminded of a fabled barbarian who came to a bad end, after not caring for his "
    "obligations. He hopes no such fate awaits you, his friend, Quendal.";

// A debt of 14000 is not too high; one more is, and the three messages come before the
// moneylender's question, changing nothing.
TEST_P(TooHighDebt, ThreeMessagesOfOneVariantAboveFourteenThousand) {
    const BravesCase& c = GetParam();
    app.Zahlen(3) = 14000;
    script({0.5});  // the repair cost only
    app.HongKong();
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(scriptedLeft(), 0u);

    app.Zahlen(3) = 14001;
    // A snapshot of the questions asked so far, so that exactly one new question is counted.
    const std::vector<int64_t> asked = shell.questions;
    script({c.braves, c.digit, 0.5});
    app.HongKong();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(shell.messages, (std::vector<std::string>{c.first, c.second, c.third}));
    EXPECT_EQ(app.Zahlen(3), 14001);
    EXPECT_EQ(shell.questions.size(), asked.size() + 1);  // the moneylender's, after them
}

// The braves count is the first two decimals of the draw (0.0712 and 0.07 give 7, 0.375 gives 37,
// 0.001 gives 0). The digit draws 0.59 and 0.6 lie on either side of the variant boundary.
INSTANTIATE_TEST_SUITE_P(
    Braves, TooHighDebt,
    ::testing::Values(
        BravesCase{0.001, 0.3,
                   "Elder Brother Morrek has sent 0 braves to escort you to the Morrek mansion, "
                   "Quendal.",
                   kVariant1Second, kVariant1Third},
        BravesCase{0.07, 0.59,
                   "Elder Brother Morrek has sent 7 braves to escort you to the Morrek mansion, "
                   "Quendal.",
                   kVariant1Second, kVariant1Third},
        BravesCase{0.37, 0.6,
                   "Elder Brother Morrek has sent 37 braves to escort you to the Morrek mansion, "
                   "Quendal.",
                   kVariant2Second, kVariant2Third},
        BravesCase{0.0, 0.9,
                   "Elder Brother Morrek has sent 0 braves to escort you to the Morrek mansion, "
                   "Quendal.",
                   kVariant2Second, kVariant2Third},
        BravesCase{0.0712, 0.95,
                   "Elder Brother Morrek has sent 7 braves to escort you to the Morrek mansion, "
                   "Quendal.",
                   kVariant2Second, kVariant2Third},
        BravesCase{0.375, 0.05,
                   "Elder Brother Morrek has sent 37 braves to escort you to the Morrek mansion, "
                   "Quendal.",
                   kVariant1Second, kVariant1Third}));

// The question list starts with the new game's 1, then the moneylender's 1, then the shipyard's 2.
// A ship status of 80 gives a repair cost of 4 and ShipMenu 3.
TEST_F(HongKongVisit, AskForMoneylenderThenShipyardWhenDamaged) {
    app.ShipStatus = 80;
    arrive(quendal_test::quietHongKongArrival());
    EXPECT_EQ(shell.questions, (std::vector<int64_t>{1, 1, 2}));  // the new game asked once
    EXPECT_EQ(app.ShipMenu, 3);
    EXPECT_EQ(app.Reparaturkosten, 4);
    EXPECT_TRUE(app.Hauptfenster.toolbar.Bank);
}

// Answering yes to question 1 while optionKey is set opens the ElderMorrekFenster2Slider window.
TEST_F(HongKongVisit, AConfirmedMoneylenderQuestionOpensTheWindowByTheOptionKey) {
    shell.answers[1] = true;
    optionKey = true;
    arrive(quendal_test::quietHongKongArrival());
    EXPECT_NE(std::find(shell.shown.begin(), shell.shown.end(), Window::ElderMorrekFenster2Slider),
              shell.shown.end());
}

}  // namespace
