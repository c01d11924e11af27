/*
 * Tests what the refresh aktualisieren derives from the raw state of App. It covers the condition
 * word, the short form of money, the goods columns as text, used and free hold with the overload
 * display, net worth with its one-time millionaire message, the Sarokin counter, and the location
 * change with its toolbar items. Each test sets fields directly, runs a refresh or a single
 * method, and reads the derived fields or the window model Hauptfenster. Some run a second refresh
 * to show that results follow each change and that one-time effects stay one-time.
 */
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

struct ConditionCase {
    int64_t condition;
    const char* word;
};

class ConditionWord : public EngineTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionWord, FollowsTheBandEdges) {
    app.ShipStatus = GetParam().condition;
    app.aktualisieren();
    EXPECT_EQ(app.SchiffszustandStr, GetParam().word);
    // The refresh copies the condition into n and writes it to Zahlentext(7) as word and percent,
    // for example "Good (59%)".
    EXPECT_EQ(app.n, GetParam().condition);
    EXPECT_EQ(app.Hauptfenster.Zahlentext(7),
              std::string(GetParam().word) + " (" + std::to_string(GetParam().condition) + "%)");
}

// The cases sit on both sides of each band edge: 98 and up is Perfect, 79 to 97 Prima, 59 to 78
// Good, 37 to 58 Fair, 20 to 36 Poor, and 19 or less, negatives included, Critical.
INSTANTIATE_TEST_SUITE_P(Bands, ConditionWord,
                         ::testing::Values(ConditionCase{100, "Perfect"},
                                           ConditionCase{98, "Perfect"}, ConditionCase{97, "Prima"},
                                           ConditionCase{79, "Prima"}, ConditionCase{78, "Good"},
                                           ConditionCase{59, "Good"}, ConditionCase{58, "Fair"},
                                           ConditionCase{37, "Fair"}, ConditionCase{36, "Poor"},
                                           ConditionCase{20, "Poor"}, ConditionCase{19, "Critical"},
                                           ConditionCase{0, "Critical"},
                                           ConditionCase{-5, "Critical"}));

struct MoneyCase {
    int64_t value;
    const char* shown;
};

class MoneyForm : public EngineTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyForm, ShowsMillionsAboveNineHundredNinetyNineThousand) {
    // The first four money fields all get the same value, and each of their texts must read the
    // same.
    for (int64_t i = 0; i <= 3; ++i) app.Zahlen(i) = GetParam().value;
    app.aktualisieren();
    for (int64_t i = 0; i <= 3; ++i) EXPECT_EQ(app.Hauptfenster.Zahlentext(i), GetParam().shown);
}

// Values above 999999 show whole millions, truncated, so 1999999 reads "1 Million"; values up to
// 999999 and all negatives, however large, show every digit.
INSTANTIATE_TEST_SUITE_P(
    Values, MoneyForm,
    ::testing::Values(MoneyCase{999999, "999999"}, MoneyCase{1000000, "1 Million"},
                      MoneyCase{1999999, "1 Million"}, MoneyCase{25500000, "25 Million"},
                      MoneyCase{9999999999, "9999 Million"},
                      // All digits of the count stay: four characters would read 1234.
                      MoneyCase{12345678901, "12345 Million"}, MoneyCase{-2000000, "-2000000"},
                      MoneyCase{0, "0"}, MoneyCase{INT64_MAX, "9223372036854 Million"}));

TEST_F(EngineTest, RefreshWritesWarehouseFiguresAndGoodsColumns) {
    app.Statistik0(0) = 10;
    app.Statistik0(2) = 5;
    app.Statistik1(0) = 10000;
    app.Statistik1(3) = 50;
    app.Statistik2(1) = 7;
    app.aktualisieren();
    // A goods column is its four values joined by carriage returns: column 0 comes from Statistik0
    // and column 2 from Statistik2.
    EXPECT_EQ(app.Hauptfenster.StatistikText(0), "10\r0\r5\r0");
    EXPECT_EQ(app.Hauptfenster.StatistikText(2), "0\r7\r0\r0");
    // The warehouse total sums Statistik1: 10000 + 50 = 10050. The free room is 10000 minus that
    // total, here -50, so it can go negative. Only goods 0 to 3 count, and the spare fifth element
    // stays 0.
    EXPECT_EQ(app.Zahlen(4), 10050);
    EXPECT_EQ(app.Zahlen(5), -50);
    EXPECT_EQ(app.Hauptfenster.Zahlentext(4), "10050");
    EXPECT_EQ(app.Hauptfenster.Zahlentext(5), "-50");
    EXPECT_EQ(app.Statistik0(4), 0);
    EXPECT_EQ(app.Statistik1(4), 0);
}

TEST_F(EngineTest, GoodsColumnsShowEveryNumberWholeAndFollowEachChange) {
    // Unlike the money fields, the columns never shorten to millions, and both INT64_MIN and
    // INT64_MAX print in full.
    app.Statistik2(0) = INT64_MIN;
    app.Statistik2(1) = 99;
    app.Statistik2(2) = 100;
    app.Statistik2(3) = INT64_MAX;
    app.aktualisieren();
    EXPECT_EQ(app.Hauptfenster.StatistikText(2),
              "-9223372036854775808\r99\r100\r9223372036854775807");
    app.Statistik2(3) = -7;
    app.aktualisieren();
    EXPECT_EQ(app.Hauptfenster.StatistikText(2), "-9223372036854775808\r99\r100\r-7");
    // A text set by hand is formed again at the next refresh, though no number changed.
    app.Hauptfenster.StatistikText(2) = "x";
    app.aktualisieren();
    EXPECT_EQ(app.Hauptfenster.StatistikText(2), "-9223372036854775808\r99\r100\r-7");
}

TEST_F(EngineTest, UsedHoldAndOverload) {
    // 35 units of cargo plus 3 cannons make 65, so each cannon takes 10 of the hold, and the free
    // room is 60 - 65 = -5.
    app.ShipsHold = 60;
    app.Statistik0(0) = 20;
    app.Statistik0(1) = 10;
    app.Statistik0(3) = 5;
    app.Zahlen(1) = 3;
    app.aktualisieren();
    EXPECT_EQ(app.ShipBelegt, 65);
    EXPECT_EQ(app.ShipFree, -5);
    EXPECT_TRUE(app.IsOverload);
    // Overload hides Zahlentext6 and shows Canvas2; when the hold is exactly full both flags swap
    // back.
    EXPECT_FALSE(app.Hauptfenster.Zahlentext6Visible);
    EXPECT_TRUE(app.Hauptfenster.Canvas2Visible);
    EXPECT_TRUE(app.Hauptfenster.Textwert1Visible);  // only a check without overload hides it

    app.Statistik0(3) = 0;  // exactly full is not overloaded
    app.aktualisieren();
    EXPECT_EQ(app.ShipBelegt, 60);
    EXPECT_FALSE(app.IsOverload);
    EXPECT_TRUE(app.Hauptfenster.Zahlentext6Visible);
    EXPECT_FALSE(app.Hauptfenster.Canvas2Visible);
    EXPECT_FALSE(app.Hauptfenster.Textwert1Visible);

    app.Zahlen(1) = -4;  // negative cannons take no room
    // ShipBelegtMethode alone recomputes the used hold: 20 + 10 of cargo gives 30, and the -4
    // cannons add nothing rather than subtracting 40.
    app.ShipBelegtMethode();
    EXPECT_EQ(app.ShipBelegt, 30);
}

TEST_F(EngineTest, NetWorthCountsEveryDebtAgainstTheFirmAndTheMillionaireMessageComesOnce) {
    app.Zahlen(0) = 999999;
    app.aktualisieren();
    EXPECT_EQ(app.NetWorth, 999999);
    EXPECT_TRUE(shell.messages.empty());

    app.Zahlen(0) = 1100000;
    app.Zahlen(3) = -100000;
    app.aktualisieren();
    // The debt entry of -100000 still counts against the firm: 1100000 in cash gives a worth of
    // exactly 1000000, which is enough for the message.
    EXPECT_EQ(app.NetWorth, 1000000);
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You are a millionaire!"});
    // A second refresh that is still over the mark adds no second message.
    app.aktualisieren();
    EXPECT_EQ(shell.messages.size(), 1u);

    // Saturated at each step, never wrapped into a negative fortune.
    app.Zahlen(0) = INT64_MAX;
    app.Zahlen(2) = INT64_MAX;
    app.Zahlen(3) = 0;
    // Cash plus bank is limited first, then the debt is taken away: MAX + MAX stays MAX, and MIN
    // minus MAX stays MIN.
    app.MillionaireMethode();
    EXPECT_EQ(app.NetWorth, INT64_MAX);
    app.Zahlen(0) = INT64_MIN;
    app.Zahlen(2) = 0;
    app.Zahlen(3) = INT64_MAX;
    app.MillionaireMethode();
    EXPECT_EQ(app.NetWorth, INT64_MIN);
}

TEST_F(EngineTest, EveryRefreshRaisesThePirateLordCounter) {
    struct Case {
        int64_t cargo[4];
        int64_t step;
    };
    for (const Case& c : {Case{{2, 2, 0, 0}, 2}, Case{{2, 1, 1, 1}, 1}, Case{{5, 1, 0, 0}, 1},
                          Case{{0, 0, 0, 0}, 1}, Case{{3, 3, 3, 3}, 2}}) {
        for (int64_t i = 0; i <= 3; ++i) app.Statistik0(i) = c.cargo[i];
        // Each case starts from 0 and refreshes twice, so the counter must reach twice the step
        // per refresh, which these cargoes set to 1 or 2.
        app.Sarokin = 0;
        app.aktualisieren();
        app.aktualisieren();
        EXPECT_EQ(app.Sarokin, 2 * c.step);
    }
}

TEST_F(EngineTest, LocationRefreshMovesTheShipAndSwitchesHongKongItems) {
    startUp();
    app.NeuerOrt = 3;
    // Only place 0 keeps the Bank, Transfer and ElderMorrek toolbar items enabled; moving to place
    // 3 turns all three off and writes the place name into Textwert0.
    app.aktualisiereOrt();
    EXPECT_EQ(app.AktuellerOrt, 3);
    EXPECT_EQ(app.Hauptfenster.Textwert0, "Nagasaki");
    EXPECT_FALSE(app.Hauptfenster.toolbar.Bank);
    EXPECT_FALSE(app.Hauptfenster.toolbar.Transfer);
    EXPECT_FALSE(app.Hauptfenster.toolbar.ElderMorrek);
    app.NeuerOrt = 7;  // at sea: the label keeps its text
    app.aktualisiereOrt();
    EXPECT_EQ(app.AktuellerOrt, 7);
    EXPECT_EQ(app.Hauptfenster.Textwert0, "Nagasaki");
    app.NeuerOrt = 0;
    app.aktualisiereOrt();
    EXPECT_TRUE(app.Hauptfenster.toolbar.Bank);
    EXPECT_TRUE(app.Hauptfenster.toolbar.ElderMorrek);
}

TEST_F(EngineTest, StateArraysRejectBadIndices) {
    // Zahlen has no index 6 and Preise no index -1; both throw OutOfBoundsException.
    EXPECT_THROW(app.Zahlen(6), platform::OutOfBoundsException);
    EXPECT_THROW(app.Preise(-1), platform::OutOfBoundsException);
    // Month names start at 1: index 0 stays empty even after Texte(), and 12 gives "Dec"; place 7
    // reads "At Sea".
    EXPECT_EQ(app.Monatsname(0), "");
    app.Texte();
    EXPECT_EQ(app.Monatsname(0), "");
    EXPECT_EQ(app.MonatsnameShort(12), "Dec");
    EXPECT_EQ(app.Ortsname(7), "At Sea");
}

}  // namespace
