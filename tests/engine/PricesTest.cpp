/*
 * Tests of the price engine, run on the shared engine fixture. The first test checks the bound
 * tables that PreisMatrixMethode fills. The others call startUp, then have PreiseFestlegen draw a
 * price for each of the four goods, and sometimes a special price for one of them. Scripted draws
 * are used in the order listed, and scriptedLeft() returning 0 shows the call took exactly that
 * many. A special price shows itself by writing a line to CompradorText and by setting Sonderpreis
 * to its direction.
 */
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

TEST_F(EngineTest, PriceMatrixHoldsTheBoundsOfEachGood) {
    // Called on its own without startUp, so the tables below come from this one method.
    app.PreisMatrixMethode();
    // Index i is the good: 0 is opium, 1 silk, 3 general cargo, as the report lines in the special
    // cases name them.
    const int64_t min[] = {50, 50, 60, 5}, max[] = {400, 255, 300, 30};
    const int64_t dropped[] = {20, 22, 20, 1}, risen[] = {135, 1600, 500, 136};
    for (int64_t i = 0; i <= 3; ++i) {
        EXPECT_EQ(app.MinPreis(i), min[i]);
        EXPECT_EQ(app.MaxPreis(i), max[i]);
        EXPECT_EQ(app.MinDroppedPreis(i), dropped[i]);
        EXPECT_EQ(app.MaxRisenPreis(i), risen[i]);
    }
}

TEST_F(EngineTest, SeededPricesStayInTheirRangesAndSpecialPricesInTheirs) {
    startUp();
    struct Range {
        int64_t lo, hi;
    };
    // Final stored prices, not matrix units: the scripted cases scale opium by 100 (403 gives
    // 40300) and silk by 10 (25 gives 250).
    const Range ordinary[] = {{5000, 34900}, {500, 2040}, {60, 239}, {5, 24}};
    const Range risen[] = {{40000, 40900}, {2550, 15990}, {300, 499}, {30, 135}};
    const Range dropped[] = {{2000, 4900}, {220, 490}, {20, 59}, {1, 10}};
    // A fixed seed makes the 5000 visits repeatable, so the count window below cannot fail by
    // chance.
    platform::random().seed(4242);
    int specials = 0;
    for (int visit = 0; visit < 5000; ++visit) {
        // Both are cleared each visit so that a non-empty CompradorText after the call means this
        // visit had a special price.
        shell.eventMessages.clear();
        app.Hauptfenster.CompradorText.clear();
        app.PreiseFestlegen();
        const bool special = !app.Hauptfenster.CompradorText.empty();
        for (int64_t i = 0; i <= 3; ++i) {
            // Statistik2 must mirror Preise for every good after each visit, special or not.
            ASSERT_EQ(app.Statistik2(i), app.Preise(i));
            const int64_t p = app.Preise(i);
            const bool inOrdinary = p >= ordinary[i].lo && p <= ordinary[i].hi;
            // Sonderpreis chooses which special range applies, but it only counts when this visit
            // reported a special price.
            const bool inSpecial = app.Sonderpreis ? (p >= risen[i].lo && p <= risen[i].hi)
                                                   : (p >= dropped[i].lo && p <= dropped[i].hi);
            // Each good must be ordinary unless the visit was special. The special good may lie in
            // either range, because only one good is replaced.
            ASSERT_TRUE(inOrdinary || (special && inSpecial)) << "good " << i << " price " << p;
        }
        specials += special;
    }
    // Digits 0 to 3 bring a special price: about 4 visits in 10.
    EXPECT_GT(specials, 1800);
    // 5000 visits at 4 in 10 expect 2000; the window allows 200 either way.
    EXPECT_LT(specials, 2200);
}

struct SpecialCase {
    std::vector<double> draws;
    int64_t good, price;
    const char* report;
};

class SpecialPrice : public EngineTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialPrice, ReplacesOneGoodsPriceAndIsReported) {
    startUp();
    // In the digit 4 case, 0.45 is followed by 0.2: a direction draw is taken even when no good is
    // chosen. A dropped silk price takes one price draw; the other special cases take two.
    script(GetParam().draws);
    app.PreiseFestlegen();
    // Every listed draw was consumed, so the path took exactly the draws the case describes.
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(app.Preise(GetParam().good), GetParam().price);
    // The special price also goes into Statistik2, not only into Preise.
    EXPECT_EQ(app.Statistik2(GetParam().good), GetParam().price);
    EXPECT_EQ(app.Hauptfenster.CompradorText, GetParam().report);
}

// Four ordinary draws of 0.5, then the digit, the direction and the price draws.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialPrice,
    ::testing::Values(
        // opium risen: 135 x 0.5 is below 400, so 400 + 0.3 x 10 = 403, x 100
        SpecialCase{{0.5, 0.5, 0.5, 0.5, 0.05, 0.2, 0.5, 0.3},
                    0,
                    40300,
                    "The Prices for Opium has risen to 40300."},
        // silk dropped: 50 x 0.5 = 25, x 10
        SpecialCase{{0.5, 0.5, 0.5, 0.5, 0.15, 0.9, 0.5},
                    1,
                    250,
                    "The Prices for Silk has dropped to 250."},
        // general cargo dropped with r3 0.1: 0 before the floor, then 1 + 0 = 1
        SpecialCase{{0.5, 0.5, 0.5, 0.5, 0.35, 0.51, 0.1, 0.05},
                    3,
                    1,
                    "The Prices for General Cargo has dropped to 1."},
        // a digit of 4 or more leaves the ordinary prices
        SpecialCase{{0.5, 0.5, 0.5, 0.5, 0.45, 0.2}, 2, 120, ""}));

TEST_F(EngineTest, AnOrdinaryDrawBelowTheMinimumGetsTheMinimumPlusUpToNine) {
    startUp();
    // opium: 350 x 0.1 = 35 is below 50, so 50 + 0.95 x 10 = 59
    script({0.1, 0.95, 0.5, 0.5, 0.5, 0.9, 0.9});
    app.PreiseFestlegen();
    // 59 times opium's factor of 100.
    EXPECT_EQ(app.Preise(0), 5900);
    // Seven draws: two for opium's minimum path, 0.5 for each of the other three goods, then the
    // digit 0.9 and the draw that follows any digit.
    EXPECT_EQ(scriptedLeft(), 0u);
}

}  // namespace
