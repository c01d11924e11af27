// The shipyard's rules without a window: prices, affordability, lines, bookings.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ShipyardTestSupport.h"
#include "shipyard/Offers.h"
#include "shipyard/Repairs.h"
#include "texts/Localization.h"

namespace {

using shipyard_test::ShipyardTest;

// The 64-bit extremes, used to test the clamping and saturation below.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Inputs are the condition, the price per percent (kosten) and the cash. The expected figures are
// the target range, the percent still to repair, the price of the cheapest target, whether it can
// be paid, and the slider's page step.
struct PartialCase {
    int64_t condition, kosten, cash;
    int64_t min, max, zuReparieren, price;
    bool affordable;
    int64_t pageStep;
};

// The cheapest target is condition + 1, and its price is that target times kosten: 98 at 5 gives
// 99 × 5 = 495. Max is the highest target the cash covers, capped at 100: 250 / 3 = 83. Cash of
// 182 covers 60, below the target 61, so Max is 0 and the repair is unaffordable. The page step is
// 20 at conditions 0–9, 10 at 10–59, 5 at 60–89 and 2 from 90; the negative-condition cases expect
// 0.
TEST(PartialRepairRule, OpensWithTheRangeThePriceAndThePageStep) {
    const PartialCase cases[] = {
        // The cheapest repair costs the target times the price, not the percent repaired.
        PartialCase{98, 5, 10000, 99, 100, 2, 495, true, 2},
        PartialCase{1, 3, 10000, 2, 100, 99, 6, true, 20},
        PartialCase{60, 3, 250, 61, 83, 40, 183, true, 5},
        // Cash exactly the cheapest price: one target to choose; one below: none.
        PartialCase{60, 3, 183, 61, 61, 40, 183, true, 5},
        PartialCase{60, 3, 182, 61, 0, 40, 183, false, 5},
        PartialCase{60, 3, 0, 61, 0, 40, 183, false, 5},
        PartialCase{9, 2, 20, 10, 10, 91, 20, true, 20},
        PartialCase{10, 2, 1000, 11, 100, 90, 22, true, 10},
        PartialCase{59, 2, 1000, 60, 100, 41, 120, true, 10},
        PartialCase{60, 2, 1000, 61, 100, 40, 122, true, 5},
        PartialCase{89, 2, 1000, 90, 100, 11, 180, true, 5},
        PartialCase{90, 2, 1000, 91, 100, 10, 182, true, 2},
        // Targets at or below 0 keep the designed page step, and below 0 cost nothing:
        // a repair never pays the player.
        PartialCase{0, 4, 1000, 1, 100, 100, 4, true, 20},
        PartialCase{-1, 4, 0, 0, 0, 101, 0, true, 0},
        PartialCase{-50, 4, 0, -49, 0, 150, 0, true, 0},
        PartialCase{-50, 4, -30, -49, 0, 150, 0, false, 0},
        PartialCase{-50, 4, 7, -49, 1, 150, 0, true, 0},
        // A ship at the 64-bit minimum reckons from -1 000 000 000.
        PartialCase{kMin, 5, 1000, -999999999, 100, 1000000100, 0, true, 0},
        PartialCase{-1000000001, 5, 0, -999999999, 0, 1000000100, 0, true, 0},
        // A fortune buys no more than 100 %.
        PartialCase{50, 2, kMax, 51, 100, 50, 102, true, 10},
    };
    for (const PartialCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "condition " << c.condition << ", price " << c.kosten
                                          << ", cash " << c.cash);
        // Vorgabe, the slider's starting value, must equal Min in every case.
        const shipyard::PartialRepair r = shipyard::partialRepair(c.condition, c.kosten, c.cash);
        EXPECT_EQ(r.Min, c.min);
        EXPECT_EQ(r.Vorgabe, c.min);
        EXPECT_EQ(r.Max, c.max);
        EXPECT_EQ(r.ZuReparieren, c.zuReparieren);
        EXPECT_EQ(r.Gesamtkosten, c.price);
        EXPECT_EQ(r.affordable, c.affordable);
        EXPECT_EQ(r.pageStep, c.pageStep);
        EXPECT_EQ(r.Kosten, c.kosten);
    }
}

// 100 at 3 costs 300; a target at or below 0 costs 0; kMax × 5 saturates at kMax instead of
// wrapping.
TEST(RepairPrice, IsTheTargetTimesThePriceAndNothingBelowZero) {
    EXPECT_EQ(shipyard::repairPrice(100, 3), 300);
    EXPECT_EQ(shipyard::repairPrice(1, 3), 3);
    EXPECT_EQ(shipyard::repairPrice(0, 3), 0);
    EXPECT_EQ(shipyard::repairPrice(-1, 3), 0);
    EXPECT_EQ(shipyard::repairPrice(-999999999, 5), 0);
    EXPECT_EQ(shipyard::repairPrice(kMax, 5), kMax);
}

// Values above -1 000 000 000 pass through unchanged; anything lower, kMin included, is raised to
// that floor.
TEST(RepairBase, StopsAtMinusOneBillion) {
    EXPECT_EQ(shipyard::repairBase(57), 57);
    EXPECT_EQ(shipyard::repairBase(-1000000000), -1000000000);
    EXPECT_EQ(shipyard::repairBase(-1000000001), -1000000000);
    EXPECT_EQ(shipyard::repairBase(kMin), -1000000000);
}

// The full repair always expects 100 × kosten, whatever the condition. Cash equal to the price is
// enough (500 against 500), and at kMin the percent to repair saturates at kMax.
TEST(FullRepairRule, CostsAHundredTimesThePriceAndAcceptsCashEqualToIt) {
    struct Case {
        int64_t condition, kosten, cash;
        int64_t zuReparieren, price;
        bool enough;
    };
    const Case cases[] = {
        {99, 5, 500, 1, 500, true}, {99, 5, 499, 1, 500, false}, {100, 2, 200, 0, 200, true},
        {99, 2, 0, 1, 200, false},  {100, 5, -1, 0, 500, false}, {kMin, 5, 500, kMax, 500, true},
    };
    for (const Case& c : cases) {
        const shipyard::FullRepair r = shipyard::fullRepair(c.condition, c.kosten, c.cash);
        EXPECT_EQ(r.ZuReparieren, c.zuReparieren) << c.condition;
        EXPECT_EQ(r.Gesamtkosten, c.price) << c.condition;
        EXPECT_EQ(r.Min, 100);
        EXPECT_EQ(r.Kosten, c.kosten);
        EXPECT_EQ(r.enough, c.enough) << c.cash;
    }
}

// Strictly greater: 5000 does not pay 5000, and 0 does not pay a price of 0.
TEST(Purchases, NeedTheCashStrictlyAboveThePrice) {
    EXPECT_FALSE(shipyard::canPay(5000, 5000));
    EXPECT_TRUE(shipyard::canPay(5001, 5000));
    EXPECT_FALSE(shipyard::canPay(0, 0));
    EXPECT_TRUE(shipyard::canPay(1, 0));
    EXPECT_FALSE(shipyard::canPay(-10, 132));
}

// Only ShipMenu 2 changes: a repair that reaches 100 % sets it to 1, a new ship sets it to 3, and
// a repair to 99 leaves every value.
TEST(ShipMenu, FollowsRepairsAndPurchases) {
    for (int64_t menu = 0; menu <= 3; ++menu) {
        EXPECT_EQ(shipyard::shipMenuAfterRepair(menu, 100), menu == 2 ? 1 : menu);
        EXPECT_EQ(shipyard::shipMenuAfterRepair(menu, 99), menu);
        EXPECT_EQ(shipyard::shipMenuAfterNewShip(menu), menu == 2 ? 3 : menu);
    }
}

// The cases expect the repair choice below 100 % only in port 0, never at exactly 100, and above
// 100 in any port (101 in port 0, 150 in port 4).
TEST(TradeInChoice, OffersTheRepairInHongKongForADamagedShipAndAbove100) {
    struct Case {
        int64_t condition, port;
        bool repair;
    };
    const Case cases[] = {{99, 0, true},   {5, 0, true},    {-3, 0, true},  {99, 3, false},
                          {100, 0, false}, {100, 6, false}, {101, 0, true}, {150, 4, true}};
    for (const Case& c : cases)
        EXPECT_EQ(shipyard::repairChoiceEnabled(c.condition, c.port), c.repair)
            << c.condition << "% in port " << c.port;
}

// The arguments are OK, then the first radio, then the second. Without OK the answer is 0; with OK
// the first radio gives 1, the second 2 and neither 0.
TEST(TradeInChoice, CancelAnswersNothingAndOKTheSelection) {
    EXPECT_EQ(shipyard::choiceAnswer(false, true, false), 0);
    EXPECT_EQ(shipyard::choiceAnswer(false, false, true), 0);
    EXPECT_EQ(shipyard::choiceAnswer(true, true, false), 1);
    EXPECT_EQ(shipyard::choiceAnswer(true, false, true), 2);
    EXPECT_EQ(shipyard::choiceAnswer(true, false, false), 0);
}

struct DestroyCase {
    int64_t condition;
    const char* typed;
    int64_t after;
};

// The cases show the reading: a leading number is cut toward zero ("56.9" → 56, "12abc" → 12,
// "5e1" → 50), and a figure at or above 57 leaves 57 ("150", "1e300"). Text that reads as no
// number gives 1 at 57 ("abc", "0x20", "inf", "nan"). A figure below the 64-bit range gives kMin,
// and leading spaces are skipped.
TEST(DestroyRule, LowersTheConditionToTheNumberTyped) {
    const DestroyCase cases[] = {
        DestroyCase{57, "", 1},
        DestroyCase{57, "abc", 1},
        DestroyCase{57, "12abc", 12},
        DestroyCase{57, "56.9", 56},
        DestroyCase{57, "-0.5", 0},
        DestroyCase{57, "0.5", 0},
        DestroyCase{57, "1e300", 57},
        DestroyCase{57, "-1e300", kMin},
        DestroyCase{57, "56", 56},
        DestroyCase{57, "57", 57},
        DestroyCase{57, "150", 57},
        DestroyCase{57, "  -3", -3},
        DestroyCase{57, "1,5", 1},
        DestroyCase{57, "0x20", 1},
        DestroyCase{57, "inf", 1},
        DestroyCase{57, "-inf", 1},
        DestroyCase{57, "nan", 1},
        DestroyCase{57, "5e1", 50},
        DestroyCase{1, "0", 1},
        DestroyCase{1, "", 1},
        DestroyCase{0, "", 0},
        DestroyCase{0, "0", 0},
        DestroyCase{0, "-3", -3},
        DestroyCase{0, "-0.5", 0},
        DestroyCase{57, "-99999999999999999999999", kMin},
    };
    for (const DestroyCase& c : cases)
        EXPECT_EQ(shipyard::destroyedCondition(c.typed, c.condition), c.after)
            << "\"" << c.typed << "\" at " << c.condition;
}

// The proposal is one less than the condition, except at 1, which stays "1"; 0 proposes "-1", and
// kMin stays kMin rather than wrapping.
TEST(DestroyProposal, IsOnePercentLessAndOneForAShipAtOne) {
    EXPECT_EQ(shipyard::destroyProposal(57), "56");
    EXPECT_EQ(shipyard::destroyProposal(1), "1");
    EXPECT_EQ(shipyard::destroyProposal(0), "-1");
    EXPECT_EQ(shipyard::destroyProposal(kMin), std::to_string(kMin));
}

class Lines : public ShipyardTest {};

TEST_F(Lines, AreFilledWithPlainNumbers) {
    // The partial offer quotes the full repair, 100 × 3 = 300; a selection at 61 % costs 61 × 3 =
    // 183, and a negative target costs 0.
    EXPECT_EQ(shipyard::damageLine(40), "Och, \u00B4tis a pity to be 40% damaged.");
    EXPECT_EQ(shipyard::partialOfferLine(3),
              "We can fix yer whole ship for 300, or make partial repairs if you wish.");
    EXPECT_EQ(shipyard::fullOfferLine(5), "We can fix yer whole ship for 500.");
    EXPECT_EQ(shipyard::selectionLine(61, 3), "61%, costs 183");
    EXPECT_EQ(shipyard::selectionLine(-49, 3), "-49%, costs 0");
    EXPECT_EQ(shipyard::shortfallLine(300), "At least 300. Quendal, you do not have enough cash!");
    EXPECT_EQ(shipyard::partialShortfallLine(300),
              "At least 300. Quendal, you do not have enough cash!");
}

// The language is set for the whole process and reset to English at the end, so later tests read
// English lines.
TEST_F(Lines, TheGermanPartialRepairNamesNoPriceWhenTheCashIsShort) {
    texts::setActiveLanguage("german");
    EXPECT_EQ(shipyard::partialShortfallLine(300), "Quendal, Ihr habt nicht genug Bargeld!");
    // The full repair builds its line the same way in every language.
    EXPECT_EQ(shipyard::shortfallLine(300),
              "Mindestens 300. Quendal, Ihr habt nicht genug Bargeld!");
    EXPECT_EQ(shipyard::selectionLine(61, 3), "61%, kostet 183");
    texts::setActiveLanguage("english");
}

// Only a ship at exactly 100 % gets the $ wording; 99 and 101 both read as damaged.
TEST_F(Lines, TheShipOfferHasADollarOnlyForAShipAt100) {
    EXPECT_EQ(shipyard::newShipOfferText(100, 4711),
              "Quendal, you can trade in your ship for one with 50 units more capacity by paying "
              "an additional $4711.");
    const std::string damaged =
        "Do you wish to trade in your damaged ship for one with 50 more capacity by paying an "
        "additional 4711, Quendal?";
    EXPECT_EQ(shipyard::newShipOfferText(99, 4711), damaged);
    EXPECT_EQ(shipyard::newShipOfferText(101, 4711), damaged);
    EXPECT_EQ(shipyard::cannonOfferText(0), "Quendal, a ship's cannon is available for $0.");
}

class CostPerPercent : public ShipyardTest {};

// With Reparaturkosten at 0, one scripted draw sets the price: 0.99 gives 5 and 0.0 gives 2. The
// second call returns 5 without consuming another draw.
TEST_F(CostPerPercent, IsDrawnOnceWhenNoneIsDrawnYet) {
    app.Reparaturkosten = 0;
    script({0.99});
    EXPECT_EQ(shipyard::repairCostPerPercent(app), 5);
    EXPECT_EQ(shipyard::repairCostPerPercent(app), 5);  // kept: no second draw
    EXPECT_EQ(scriptedLeft(), 0u);
    app.Reparaturkosten = 0;
    script({0.0});
    EXPECT_EQ(shipyard::repairCostPerPercent(app), 2);
}

class CannonRoom : public ShipyardTest {};

// The ways to the cannon sheet count the cargo alone and leave the recounted hold
// as it was, so used and free hold keep agreeing.
TEST_F(CannonRoom, CountsTheCargoAloneAndLeavesTheHoldFiguresAlone) {
    port(100, 5000);
    app.Statistik0(0) = 45;
    app.Zahlen(1) = 3;
    app.ShipBelegtMethode();
    ASSERT_EQ(app.ShipBelegt, 75);
    ASSERT_EQ(app.ShipFree, -15);
    EXPECT_TRUE(shipyard::cannonFitsBesideCargo(app));
    EXPECT_FALSE(shipyard::cannonFitsCounted(app));
    EXPECT_EQ(shipyard::cargoAboard(app), 45);
    app.Statistik0(2) = 6;  // 51 aboard
    EXPECT_FALSE(shipyard::cannonFitsBesideCargo(app));
    EXPECT_EQ(app.ShipBelegt, 75);
    EXPECT_EQ(app.ShipFree, -15);
}

// Five cannons use 50 of 60 units, and 10 free is enough. One unit of cargo leaves 9, which is
// not. A kMax load must not wrap into a fitting figure in either test.
TEST_F(CannonRoom, ExactlyTenFreeUnitsAreEnough) {
    port(100, 5000);
    app.Zahlen(1) = 5;
    app.ShipBelegtMethode();  // 50 of 60 used
    EXPECT_TRUE(shipyard::cannonFitsCounted(app));
    app.Statistik0(3) = 1;
    app.ShipBelegtMethode();
    EXPECT_FALSE(shipyard::cannonFitsCounted(app));
    app.Statistik0(3) = kMax;  // a hold loaded beyond all measure
    app.ShipBelegtMethode();
    EXPECT_FALSE(shipyard::cannonFitsCounted(app));
    EXPECT_FALSE(shipyard::cannonFitsBesideCargo(app));
}

class Bookings : public ShipyardTest {};

// Cash 250 - 183 = 67 and the condition becomes the target 61; ShipMenu stays 2 until a repair
// reaches 100, which sets it to 1.
TEST_F(Bookings, ARepairPaysSetsTheConditionAndTheShipItem) {
    port(60, 250);
    app.ShipMenu = 2;
    shipyard::bookRepair(app, 61, 183);
    EXPECT_EQ(app.Zahlen(0), 67);
    EXPECT_EQ(app.ShipStatus, 61);
    EXPECT_EQ(app.ShipMenu, 2);
    shipyard::bookRepair(app, 100, 0);
    EXPECT_EQ(app.ShipMenu, 1);
}

// Cash 5001 - 5000 = 1. The hold grows to 110, and the refresh recounts free space with the two
// cannons, 110 - 20 = 90. The offer is cleared and ShipMenu moves to 3, while the cannon offer and
// the cannon count stay.
TEST_F(Bookings, TheNewShipIsReportedWithThePricePaid) {
    port(70, 5001);
    app.PriceForNewShip = 5000;
    app.ShipMenu = 2;
    app.PriceForNewCannon = 300;
    app.Zahlen(1) = 2;
    const int64_t sarokin = app.Sarokin;
    shipyard::buyNewShip(app);
    EXPECT_EQ(app.Zahlen(0), 1);
    EXPECT_EQ(app.ShipStatus, 100);
    EXPECT_EQ(app.ShipsHold, 110);
    EXPECT_EQ(app.ShipFree, 90);  // recounted by the refresh, cannons included
    EXPECT_EQ(app.PriceForNewShip, 0);
    EXPECT_EQ(app.ShipMenu, 3);
    EXPECT_EQ(app.Sarokin, sarokin + 1);
    EXPECT_TRUE(app.Hauptfenster.CompradorText.ends_with("Bought a new Ship for $5000."))
        << app.Hauptfenster.CompradorText;
    EXPECT_EQ(app.PriceForNewCannon, 300);
    EXPECT_EQ(app.Zahlen(1), 2);
}

// Cash 1000 - 999 = 1. A sixth cannon fills the 60-unit hold exactly. The cannon offer and its
// toolbar button are cleared; ShipMenu and the condition are left.
TEST_F(Bookings, TheCannonIsReportedWithThePricePaidAndTheOfferGoes) {
    port(80, 1000);
    app.PriceForNewCannon = 999;
    app.Zahlen(1) = 5;
    app.ShipMenu = 2;
    app.Hauptfenster.toolbar.Cannon = true;
    shipyard::buyCannon(app);
    EXPECT_EQ(app.Zahlen(0), 1);
    EXPECT_EQ(app.Zahlen(1), 6);
    EXPECT_EQ(app.ShipBelegt, 60);
    EXPECT_EQ(app.ShipFree, 0);
    EXPECT_EQ(app.PriceForNewCannon, 0);
    EXPECT_FALSE(app.Hauptfenster.toolbar.Cannon);
    EXPECT_EQ(app.ShipMenu, 2);
    EXPECT_EQ(app.ShipStatus, 80);
    EXPECT_TRUE(app.Hauptfenster.CompradorText.ends_with("Bought a cannon for $999."))
        << app.Hauptfenster.CompradorText;
}

}  // namespace
