/*
 * Tests the rules behind the transfer wizard directly, without its widgets. These are the page
 * order with and without the goods page, which buttons each page offers, the bounds check on a
 * good index, the transfer limit and source stock, the opening direction, and the amount text. The
 * last test runs the TransferCargo command on the engine fixture to check which good it preselects
 * and when it refuses to open the window.
 */
#include <gtest/gtest.h>

#include "cargo/TransferRules.h"
#include "platform/core/Failures.h"
#include "support/EngineFixture.h"

namespace {

using namespace cargo;

// With one good, Next from the direction page and Back from the amount page both skip the goods
// page. The loop asks nextPage only below the amount page and previousPage only above the
// direction page.
TEST(TransferPages, NextAndBackSkipTheGoodsPageOnlyForOneGood) {
    struct Case {
        int64_t page;
        bool oneGood;
        int64_t next;
        int64_t back;
    };
    const Case cases[] = {
        {kDirectionPage, true, kAmountPage, kDirectionPage},
        {kDirectionPage, false, kGoodsPage, kDirectionPage},
        {kGoodsPage, false, kAmountPage, kDirectionPage},
        {kGoodsPage, true, kAmountPage, kDirectionPage},
        {kAmountPage, true, kAmountPage, kDirectionPage},
        {kAmountPage, false, kAmountPage, kGoodsPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " one good " << c.oneGood);
        if (c.page != kAmountPage) {
            EXPECT_EQ(nextPage(c.page, c.oneGood), c.next);
        }
        if (c.page != kDirectionPage) {
            EXPECT_EQ(previousPage(c.page, c.oneGood), c.back);
        }
    }
}

// Only the amount page offers OK and lets Return press it. The direction page offers Next alone.
TEST(TransferPages, EachPageOffersItsButtonsAndReturnGoesOnUntilTheLastPage) {
    const PageButtons direction = buttonsFor(kDirectionPage);
    EXPECT_FALSE(direction.ok);
    EXPECT_TRUE(direction.next);
    EXPECT_FALSE(direction.back);
    EXPECT_FALSE(direction.returnPressesOk);
    const PageButtons goods = buttonsFor(kGoodsPage);
    EXPECT_FALSE(goods.ok);
    EXPECT_TRUE(goods.next);
    EXPECT_TRUE(goods.back);
    EXPECT_FALSE(goods.returnPressesOk);
    const PageButtons amount = buttonsFor(kAmountPage);
    EXPECT_TRUE(amount.ok);
    EXPECT_FALSE(amount.next);
    EXPECT_TRUE(amount.back);
    EXPECT_TRUE(amount.returnPressesOk);
}

class TransferRules : public quendal_test::EngineTest {};

TEST_F(TransferRules, OnlyTheFourGoodsCanBeTransferred) {
    // Indices 0..3 come back unchanged. Negative, too-large and very large indices all throw, and
    // so do transferLimit and openingDirections when given good 4.
    for (int64_t good : {0, 1, 2, 3}) EXPECT_EQ(checkedGood(good), good);
    // Index 4 would read the spare fifth element of the goods arrays.
    for (int64_t good : {int64_t{-1}, int64_t{4}, int64_t{5}, int64_t{1} << 40})
        EXPECT_THROW(checkedGood(good), platform::OutOfBoundsException) << good;
    EXPECT_THROW(transferLimit(app, 0, 4, 100), platform::OutOfBoundsException);
    EXPECT_THROW(openingDirections(app, 4), platform::OutOfBoundsException);
}

// Towards the ship, the limit is min(stored, shipFree); towards the warehouse, it is min(aboard,
// warehouseFree). For example, min(50, 30) = 30 and min(20, 9000) = 20. A negative room is passed
// through unchanged as the limit.
TEST_F(TransferRules, TheLimitIsTheSmallerOfStockAndRoom) {
    struct Case {
        int64_t aboard, stored, shipFree, warehouseFree;
        int64_t toShip, toWarehouse;
    };
    const Case cases[] = {
        {20, 50, 30, 9000, 30, 20},    // room aboard binds, then the cargo aboard
        {20, 50, 1000, 12, 50, 12},    // the stock stored, then the room stored
        {0, 0, 1000, 10000, 0, 0},     // nothing anywhere
        {20, 50, -15, 9000, -15, 20},  // an overloaded ship
        {20, 50, 30, -200, 30, -200},  // a warehouse above 10000
    };
    for (const Case& c : cases) {
        app.Statistik0(2) = c.aboard;
        app.Statistik1(2) = c.stored;
        app.ShipFree = c.shipFree;
        EXPECT_EQ(transferLimit(app, 0, 2, c.warehouseFree), c.toShip);
        EXPECT_EQ(transferLimit(app, 1, 2, c.warehouseFree), c.toWarehouse);
        // sourceStock reads the warehouse for direction 0 and the ship for direction 1.
        EXPECT_EQ(sourceStock(app, 0, 2), c.stored);
        EXPECT_EQ(sourceStock(app, 1, 2), c.aboard);
    }
}

// Direction 1 is chosen only when the good is aboard and none is stored. Direction 0 is the
// default even with nothing anywhere, and a negative count aboard enables no transfer from the
// ship.
TEST_F(TransferRules, AGoodOpensOnTheDirectionItsStockAllows) {
    struct Case {
        int64_t aboard, stored;
        OpeningDirections expected;
    };
    const Case cases[] = {
        {20, 0, {1, false, true}}, {0, 50, {0, true, false}}, {20, 50, {0, true, true}},
        {0, 0, {0, false, false}}, {-3, 7, {0, true, false}},
    };
    for (const Case& c : cases) {
        app.Statistik0(1) = c.aboard;
        app.Statistik1(1) = c.stored;
        const OpeningDirections d = openingDirections(app, 1);
        EXPECT_EQ(d.direction, c.expected.direction) << c.aboard << "/" << c.stored;
        EXPECT_EQ(d.toShip, c.expected.toShip) << c.aboard << "/" << c.stored;
        EXPECT_EQ(d.toWarehouse, c.expected.toWarehouse) << c.aboard << "/" << c.stored;
    }
}

TEST_F(TransferRules, TheAmountTextNamesTheAmountInPlainDigits) {
    EXPECT_EQ(amountText(0), "You decide to transfer 0");
    EXPECT_EQ(amountText(1234), "You decide to transfer 1234");
}

// With no cargo, the command only shows a message, and ToDealWith keeps its 4. Otherwise it
// preselects the highest-indexed good held anywhere (Silk aboard and good 2 stored give 2), opens
// the wizard and clears transcargo.
TEST_F(TransferRules, TheCommandPreselectsTheLastGoodHeldAnywhere) {
    app.ToDealWith = 4;  // left by a trade of all goods
    app.transcargo = true;
    app.TransferCargo();
    EXPECT_EQ(shell.messages, std::vector<std::string>{"You have no cargo, Quendal."});
    EXPECT_TRUE(shell.shown.empty());
    EXPECT_EQ(app.ToDealWith, 4);

    shell.messages.clear();
    app.Statistik0(1) = 5;  // Silk aboard
    app.Statistik1(2) = 8;  // Arms stored
    app.AktuellerOrt = 3;   // in any port
    app.TransferCargo();
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::TransferCargoWindow});
    EXPECT_EQ(app.ToDealWith, 2);
    EXPECT_FALSE(app.transcargo);

    shell.shown.clear();
    app.Statistik0(1) = 0;
    app.Statistik1(2) = 0;
    app.Statistik1(0) = 3;  // only Opium, in the warehouse
    app.TransferCargo();
    EXPECT_EQ(app.ToDealWith, 0);
}

}  // namespace
