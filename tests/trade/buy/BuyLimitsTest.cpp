/*
 * These tests cover the buying limits for four goods. cashCap gives the whole units the cash can
 * pay for, and usableRoom treats negative room as none. limits gives each good the most it could
 * have while the others keep their amounts. cutToLimits reduces a chosen basket good by good in
 * index order until it fits the cash and the room.
 */
#include <gtest/gtest.h>

#include <limits>

#include "trade/buy/BuyLimits.h"

namespace {

using buy::Goods;

// Builds a Goods from four amounts through its call operator, in good order.
Goods goods(int64_t a, int64_t b, int64_t c, int64_t d) {
    Goods g;
    g(0) = a;
    g(1) = b;
    g(2) = c;
    g(3) = d;
    return g;
}

struct Cap {
    int64_t cash;
    int64_t price;
    int64_t expected;
};

inline void PrintTo(const Cap& c, std::ostream* os) {
    *os << c.cash << " at " << c.price;
}

class CashCap : public ::testing::TestWithParam<Cap> {};

// cashCap uses integer division: 1000 at 7 gives 142, and 999 at 100 gives 9. A price of zero or
// less, or negative cash, gives 0.
TEST_P(CashCap, IsIntegerDivision) {
    EXPECT_EQ(buy::cashCap(GetParam().cash, GetParam().price), GetParam().expected);
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, CashCap,
    ::testing::Values(Cap{999, 100, 9}, Cap{100, 100, 1}, Cap{99, 100, 0}, Cap{1000, 7, 142},
                      // near 2^63 a double quotient would round up past the true one
                      Cap{kMax, 1, kMax}, Cap{kMax, 3, kMax / 3}, Cap{kMax - 1, kMax, 0},
                      Cap{1000, 0, 0}, Cap{1000, -5, 0}, Cap{-50, 10, 0}));

TEST(BuyLimits, NegativeRoomCountsAsNone) {
    EXPECT_EQ(buy::usableRoom(-30), 0);
    EXPECT_EQ(buy::usableRoom(30), 30);
    EXPECT_EQ(buy::limits(1000, -30, goods(10, 10, 10, 10), goods(0, 0, 0, 0)), goods(0, 0, 0, 0));
}

TEST(BuyLimits, EachGoodGetsWhatTheOthersLeaveOfCashAndRoom) {
    const Goods prices = goods(10, 10, 10, 10);
    // Good 0 gets the full room of 100. Each other good is held to 60 by the room left after 40
    // and by 600 cash over a price of 10.
    EXPECT_EQ(buy::limits(1000, 100, prices, goods(40, 0, 0, 0)), goods(100, 60, 60, 60));
    EXPECT_EQ(buy::limits(1000, 100, prices, goods(40, 60, 0, 0)), goods(40, 60, 0, 0));
    EXPECT_EQ(buy::limits(1000, 1000, prices, goods(50, 50, 0, 0)), goods(50, 50, 0, 0));
    // Good 0 gets 1000 / 10 = 100. The others split the 900 left: 900 / 20 = 45 and 900 / 30 = 30.
    // A price of 0 allows none.
    EXPECT_EQ(buy::limits(1000, 1000, goods(10, 20, 30, 0), goods(10, 0, 0, 0)),
              goods(100, 45, 30, 0));
}

TEST(BuyLimits, CuttingGoesInGoodsOrderAndEndsWithinCashAndRoom) {
    const Goods prices = goods(10, 10, 10, 10);
    // Each good in turn is held to what the others leave as they stand at that moment.
    EXPECT_EQ(buy::cutToLimits(1000, 30, prices, goods(20, 20, 20, 0)), goods(0, 10, 20, 0));
    EXPECT_EQ(buy::cutToLimits(1000, 0, prices, goods(20, 20, 20, 0)), goods(0, 0, 0, 0));
    EXPECT_EQ(buy::cutToLimits(1000, 500, prices, goods(20, 20, 20, 0)), goods(20, 20, 20, 0));
    // The cash binds as the room does.
    EXPECT_EQ(buy::cutToLimits(300, 500, prices, goods(20, 20, 0, 0)), goods(10, 20, 0, 0));
    EXPECT_EQ(buy::cutToLimits(1000, 10, prices, goods(20, 20, 0, 0)), goods(0, 10, 0, 0));
}

}  // namespace
