// Whatever the player does on the all-goods sheet, the purchase fits the cash and the
// room of the target.

#include <QCheckBox>
#include <random>

#include "BuySheetFixture.h"
#include "platform/core/Saturating.h"

namespace {

using namespace buy_test;

class RandomMoves : public BuySheetTest, public ::testing::WithParamInterface<Market> {};

// Prices 37, 3 and 250 for goods 1 to 3, beside the market price for good 0, give each good a
// different cash limit.
TEST_P(RandomMoves, NeverExceedCashOrRoom) {
    setMarket(GetParam());
    app.Preise(1) = 37;
    app.Preise(2) = 3;
    app.Preise(3) = 250;
    KaufFenster& sheet = openSheet<KaufFenster>();
    // A fixed seed makes every run replay the same 600 moves, so a reported step can be
    // reproduced.
    std::mt19937 draw(20260512);
    // below(n) needs n of at least 1; the checks keep each maximum at or above a value that is at
    // least 0, so maximum() + 1 qualifies.
    auto below = [&draw](int64_t n) {
        return static_cast<int64_t>(draw() % static_cast<uint32_t>(n));
    };
    for (int step = 0; step < 600; ++step) {
        const int64_t good = below(4);
        platform::AmountSlider& slider = sheet.KaufSlider(good);
        // Of six outcomes, two drag to a random point within the maximum, and one each presses up,
        // presses down, pages up or clicks the box.
        switch (below(6)) {
            case 0:
            case 1:
                drag(slider, below(slider.maximum() + 1));
                break;
            case 2:
                pressUp(sheet.UpDownArrows1(good));
                break;
            case 3:
                pressDown(sheet.UpDownArrows1(good));
                break;
            case 4:
                pageUp(slider);
                break;
            default:
                sheet.CheckBox1().click();  // disabled away from Hong Kong
                break;
        }
        // The room is that of the target the box currently selects, with negative room counted as
        // 0.
        const int64_t room =
            std::max<int64_t>(app.PlaceToWarehouse ? app.Zahlen(5) : app.ShipFree, 0);
        int64_t cost = 0;
        int64_t amount = 0;
        for (int64_t i = 0; i < 4; ++i) {
            const platform::AmountSlider& s = sheet.KaufSlider(i);
            ASSERT_GE(s.value(), 0);
            ASSERT_LE(s.value(), s.maximum()) << "good " << i << " at step " << step;
            // Saturating add and multiply keep the totals from wrapping, so an oversized purchase
            // fails the comparison instead of passing.
            cost = sat::add(cost, sat::mul(s.value(), app.Preise(i)));
            amount = sat::add(amount, s.value());
        }
        ASSERT_LE(cost, app.Zahlen(0)) << "step " << step;
        ASSERT_LE(amount, room) << "step " << step;
    }
}

// The markets cover an ordinary port, port 0 with free hold, port 0 with 20 free in the hold and
// 60 in the warehouse, and an overloaded ship with negative warehouse room, where either target
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Markets, RandomMoves,
    ::testing::Values(
        Market{.port = 2, .cash = 5000, .price = 10, .hold = 300},
        Market{.port = 0, .cash = 20000, .price = 7, .hold = 200, .warehouseFree = 350},
        Market{.port = 0, .cash = 900, .price = 1, .hold = 400, .aboard = 380, .warehouseFree = 60},
        Market{.port = 0,
               .cash = 100000,
               .price = 2,
               .hold = 150,
               .aboard = 190,
               .warehouseFree = -20}));

}  // namespace
