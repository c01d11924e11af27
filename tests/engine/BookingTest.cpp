/*
 * Checks how the engine books trades. Buys and sells take their quantities from Handel, move goods
 * into or out of the hold (Statistik0) or the warehouse (Statistik1) at Preise, and change the
 * cash in Zahlen(0) and the per-good sums in Gesamtkosten. Transfers move stock between the two
 * stores. Each test sets fields on App directly, calls one method and reads back the fields it
 * should have changed.
 */
#include "platform/core/Failures.h"
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

class Booking : public EngineTest {
  protected:
    void SetUp() override {
        app.ShipsHold = 100;
        app.Zahlen(0) = 100000;
        // Prices fall with the index by integer division: 5000, 2500, 1666 and 1250 for goods 0 to
        // 3.
        for (int64_t i = 0; i <= 3; ++i) app.Preise(i) = 5000 / (i + 1);
    }
    // Writes the quantities in order from Handel(0); later entries keep their old values, so
    // callers always pass all four.
    void trade(std::initializer_list<int64_t> q, bool warehouse) {
        int64_t i = 0;
        for (int64_t v : q) app.Handel(i++) = v;
        app.PlaceToWarehouse = warehouse;
    }
};

TEST_F(Booking, BuyIntoTheHoldOrTheWarehouse) {
    // 10 units of good 0 at 5000 cost 50000 of the 100000 cash; the -3 for good 2 is skipped, not
    // sold.
    trade({10, 0, -3, 0}, false);
    app.Gesamtkosten(2) = 77;
    app.BuyMethod();
    EXPECT_EQ(app.Zahlen(0), 50000);
    EXPECT_EQ(app.Statistik0(0), 10);
    EXPECT_EQ(app.ShipBelegt, 10);
    EXPECT_EQ(app.Gesamtkosten(0), 50000);
    EXPECT_EQ(app.Gesamtkosten(2), 77);  // skipped goods keep their entry
    EXPECT_EQ(app.Statistik0(2), 0);

    // 4 units of good 1 at 2500 take another 10000 of the cash but go to the warehouse, so the
    // used hold stays at 10.
    trade({0, 4, 0, 0}, true);
    app.BuyMethod();
    EXPECT_EQ(app.Statistik1(1), 4);
    EXPECT_EQ(app.ShipBelegt, 10);
    EXPECT_EQ(app.Zahlen(0), 40000);
    EXPECT_EQ(app.Zahlen(4), 4);  // the refresh ran
}

TEST_F(Booking, SellFromTheHoldOrTheWarehouse) {
    app.Statistik0(0) = 5;
    app.Statistik1(3) = 9;
    trade({2, 0, 0, 0}, false);
    app.SellMethod();
    EXPECT_EQ(app.Statistik0(0), 3);
    // Selling 2 units of good 0 at 5000 brings 10000 back.
    EXPECT_EQ(app.Zahlen(0), 110000);
    EXPECT_EQ(app.Gesamtkosten(0), 10000);

    trade({0, 0, 0, 9}, true);
    app.SellMethod();
    EXPECT_EQ(app.Statistik1(3), 0);
    // A sale rewrites every cost entry: good 3 gets 9 times 1250, and good 0, untraded this time,
    // falls to 0, which a buy never does.
    EXPECT_EQ(app.Gesamtkosten(3), 9 * 1250);
    EXPECT_EQ(app.Gesamtkosten(0), 0);
}

TEST_F(Booking, SellingNothingOnlyClearsTheCostsAndANegativeQuantityMovesNothing) {
    for (int64_t i = 0; i <= 3; ++i) app.Gesamtkosten(i) = 5;
    trade({0, 0, 0, 0}, false);
    app.SellMethod();
    for (int64_t i = 0; i <= 3; ++i) EXPECT_EQ(app.Gesamtkosten(i), 0);
    EXPECT_EQ(app.Zahlen(0), 100000);

    app.Gesamtkosten(1) = 5;
    trade({0, -10, 0, 0}, false);
    app.SellMethod();
    EXPECT_EQ(app.Statistik0(1), 0);
    EXPECT_EQ(app.Zahlen(0), 100000);
    EXPECT_EQ(app.Gesamtkosten(1), 0);
}

TEST_F(Booking, HugeTradesSaturate) {
    // Half the largest value times 3 units passes INT64_MAX, so the cost is held at the bound and
    // the cash falls by exactly that much.
    app.Preise(0) = INT64_MAX / 2;
    trade({3, 0, 0, 0}, false);
    app.BuyMethod();
    EXPECT_EQ(app.Gesamtkosten(0), INT64_MAX);
    EXPECT_EQ(app.Zahlen(0), 100000 - INT64_MAX);
}

struct TransferCase {
    int64_t direction, quantity, aboard, stored;
};

// Each case gives a direction and a quantity for good 2, which starts with 10 aboard and 20
// stored, and the two stocks expected afterwards.
class Transfer : public EngineTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(Transfer, MovesOnlyPositiveQuantitiesInAKnownDirection) {
    app.Statistik0(2) = 10;
    app.Statistik1(2) = 20;
    app.ToDealWith = 2;
    app.TransferDirection = GetParam().direction;
    app.ToTransfer = GetParam().quantity;
    const int64_t sarokin = app.Sarokin;
    app.TransferMethod();
    EXPECT_EQ(app.Statistik0(2), GetParam().aboard);
    EXPECT_EQ(app.Statistik1(2), GetParam().stored);
    EXPECT_GT(app.Sarokin, sarokin);  // refreshed in every case
}

// The spare fifth element of the per-goods arrays is no good: a transfer of good 4 (or
// any other number outside 0 to 3) fails before any stock moves or the window refreshes.
TEST_F(Booking, ATransferOfNoGoodFailsBeforeAnythingMoves) {
    for (int64_t good : {4, -1, 5}) {
        app.Statistik0(2) = 10;
        app.Statistik1(2) = 20;
        app.ToDealWith = good;
        app.TransferDirection = 1;
        app.ToTransfer = 5;
        const int64_t sarokin = app.Sarokin;
        EXPECT_THROW(app.TransferMethod(), platform::OutOfBoundsException) << good;
        EXPECT_EQ(app.Statistik0(4), 0);
        EXPECT_EQ(app.Statistik1(4), 0);
        EXPECT_EQ(app.Statistik0(2), 10);
        EXPECT_EQ(app.Sarokin, sarokin);
    }
}

// Direction 0 moves 5 from the warehouse to the hold (15 and 15) and direction 1 moves them the
// other way (5 and 25); a zero or negative quantity, or direction 2, leaves 10 and 20.
INSTANTIATE_TEST_SUITE_P(Cases, Transfer,
                         ::testing::Values(TransferCase{0, 5, 15, 15}, TransferCase{1, 5, 5, 25},
                                           TransferCase{0, 0, 10, 20}, TransferCase{1, -4, 10, 20},
                                           TransferCase{2, 5, 10, 20}));

}  // namespace
