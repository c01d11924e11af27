// The year's reckoning with scripted draws: yield, rats, starvation, plague, immigration.

#include <gtest/gtest.h>

#include "AntiquityFixture.h"
#include "antiquity/Reckoning.h"

namespace {

using antiquity_test::AntiquityTest;

// reckon scripts Berechnen's five draws: yield, rats, starvation, plague, then immigration.
class Reckoning : public AntiquityTest {
  protected:
    // One year with these five draws; all of them must be taken.
    void reckon(std::vector<double> draws) {
        script(draws);
        zebulor::Berechnen(app);
        EXPECT_EQ(scriptedLeft(), 0u);
    }
};

// The yield is the draw in steps of an eighth: under 0.125 gives 0, 0.125 gives 1 and 0.99 gives
// 7. The store gains the yield times all 1000 acres owned, whatever ZebToSow says.
TEST_F(Reckoning, YieldIsAnEighthStepAndEveryAcreOwnedBears) {
    struct Case {
        double draw;
        int64_t yield;
    };
    for (const Case c : {Case{0.0, 0}, Case{0.1249, 0}, Case{0.125, 1}, Case{0.99, 7}}) {
        app.ZebKornspeicher = 0;
        app.ZebMorgenLandMenge = 1000;
        app.ZebToSow = 10;  // sown or not, every acre bears
        app.ZebKornverteilen = 450;
        reckon({c.draw, 0.0, 0.0, 0.0, 0.0});
        EXPECT_EQ(app.ZebErnte, c.yield) << c.draw;
        EXPECT_EQ(app.ZebKornspeicher, c.yield * 1000) << c.draw;
    }
}

// A rats draw of 0.5 eats a quarter of the 33000 in store, which is 8250. With a single bushel in
// store, even a draw of 0.99 eats nothing.
TEST_F(Reckoning, RatsEatFromTheGranariesAfterTheHarvest) {
    app.ZebKornspeicher = 30000;
    app.ZebMorgenLandMenge = 1000;
    reckon({3.0 / 8, 0.5, 0.0, 0.0, 0.0});  // harvest 3000: 33000 in store
    EXPECT_EQ(app.ZebRatten, 8250);
    EXPECT_EQ(app.ZebKornspeicher, 24750);

    app.ZebKornspeicher = 1;
    reckon({0.0, 0.99, 0.0, 0.0, 0.0});
    EXPECT_EQ(app.ZebRatten, 0);
    EXPECT_EQ(app.ZebKornspeicher, 1);
}

// ZebH1 is the hunger figure for 100 citizens: shares of 400, 0, 450 and 900 give 11, 100, 0 and
// -100. Following the comments, the number starved is hunger times draw plus a fifth of the rest,
// and a negative result means none. The starved are subtracted from ZebEinwohner and added to
// ZebHO.
TEST_F(Reckoning, HungerFigureAndStarvation) {
    struct Case {
        int64_t shared;
        double starveDraw;
        int64_t hunger;
        int64_t starved;
    };
    for (const Case c : {Case{400, 0.0, 11, 20},  // 11 * 0 + (100 - 0) / 5
                         Case{0, 0.5, 100, 60},   // 50 + 50 / 5
                         Case{450, 0.0, 0, 20}, Case{450, 0.99, 0, 20},
                         Case{900, 0.5, -100, 0},  // -50 + 30: nobody
                         Case{900, 0.055, -100, 16}}) {
        app.ZebEinwohner = 100;
        app.ZebKornverteilen = c.shared;
        app.ZebHO = 5;
        reckon({0.0, 0.0, c.starveDraw, 0.0, 0.0});
        EXPECT_EQ(app.ZebH1, c.hunger) << c.shared;
        EXPECT_EQ(app.ZebVerhungerte, c.starved) << c.shared << " " << c.starveDraw;
        EXPECT_EQ(app.ZebEinwohner, 100 - c.starved);
        EXPECT_EQ(app.ZebHO, 5 + c.starved);
    }
}

// A computed count of exactly 1 is recorded as 0, for starvation and plague alike. Population and
// totals then stay unchanged.
TEST_F(Reckoning, ACountOfOneIsNoCount) {
    // -100 * 0.19 = -19, + (100 + 19) / 5 = 23 -> 4; with 0.23: -23 + 24 = 1.
    app.ZebEinwohner = 100;
    app.ZebKornverteilen = 900;
    reckon({0.0, 0.0, 0.23, 0.0, 0.0});
    EXPECT_EQ(app.ZebVerhungerte, 0);
    EXPECT_EQ(app.ZebEinwohner, 100);
    EXPECT_EQ(app.ZebHO, 0);
    // Plague: 100 / 2 * 0.03 = 1.5 -> 1, recorded as 0.
    reckon({0.0, 0.0, 0.5, 0.03, 0.0});
    EXPECT_EQ(app.ZebPestOpfer, 0);
    EXPECT_EQ(app.ZebPO, 0);
}

// Plague takes the draw's share of half the survivors: 40 / 2 * 0.5 = 10. Immigration is reckoned
// from those left after the plague, and newcomers are also added to ZebZO.
TEST_F(Reckoning, PlagueStrikesTheSurvivorsAndImmigrantsFollowThePlague) {
    app.ZebEinwohner = 100;
    app.ZebKornverteilen = 0;
    reckon({0.0, 0.0, 0.5, 0.5, 0.99});  // 60 starve, 40 left; 10 die, 30 left; 1.485 -> none
    EXPECT_EQ(app.ZebVerhungerte, 60);
    EXPECT_EQ(app.ZebPestOpfer, 10);
    EXPECT_EQ(app.ZebZuagroaste, 0);
    EXPECT_EQ(app.ZebEinwohner, 30);

    app.ZebEinwohner = 1000;
    app.ZebKornverteilen = 4500;
    app.ZebZO = 7;
    reckon({0.0, 0.0, 0.0, 0.0, 0.5});  // 200 starve, 800 left; 800 / 20 * 0.5 = 20 come
    EXPECT_EQ(app.ZebPestOpfer, 0);
    EXPECT_EQ(app.ZebZuagroaste, 20);
    EXPECT_EQ(app.ZebZO, 27);
    EXPECT_EQ(app.ZebEinwohner, 820);
}

// With 4 citizens, the plague comes to 4 / 2 * 0.9999, under 2, so it rounds to at most 1 and
// counts as none. Immigration is 4 / 20 times a draw, under 1.
TEST_F(Reckoning, SmallTownsHaveNoPlagueAndNoNewcomers) {
    app.ZebEinwohner = 4;
    app.ZebKornverteilen = 1000;  // nobody starves
    reckon({0.0, 0.0, 0.99, 0.9999, 0.9999});
    EXPECT_EQ(app.ZebPestOpfer, 0);
    EXPECT_EQ(app.ZebZuagroaste, 0);
    EXPECT_EQ(app.ZebEinwohner, 4);
}

// ZebHO sums across years: 20, then a fifth of the remaining 80, 16.
TEST_F(Reckoning, TotalsGrowOverTheYears) {
    app.ZebEinwohner = 100;
    app.ZebKornverteilen = 400;
    reckon({0.0, 0.0, 0.0, 0.0, 0.0});  // 20 starve
    app.ZebKornverteilen = 450;
    reckon({0.0, 0.0, 0.0, 0.0, 0.0});  // a fifth of 80: 16
    EXPECT_EQ(app.ZebHO, 36);
}

// A share of -9000 still gives a hunger figure of 100, the citizen count. Starvation stops at 99,
// leaving one citizen. The second run checks that a small town never goes negative at a near-1
// draw.
TEST_F(Reckoning, ANegativeShareFeedsNobodyAndNoMoreStarveThanThereAre) {
    // A share of -9000 would make the hunger figure 2100 for 100 citizens.
    app.ZebEinwohner = 100;
    app.ZebKornverteilen = -9000;
    reckon({0.0, 0.0, 0.99, 0.0, 0.0});
    EXPECT_EQ(app.ZebH1, 100);
    EXPECT_EQ(app.ZebVerhungerte, 99 + 0);
    EXPECT_EQ(app.ZebEinwohner, 1);

    app.ZebEinwohner = 3;
    app.ZebH1 = 0;
    app.ZebKornverteilen = 0;
    reckon({0.0, 0.0, 0.9999, 0.0, 0.0});
    EXPECT_GE(app.ZebEinwohner, 0);
}

// Yield 7 times kMax acres saturates, and adding kMax - 5 stays at kMax.
TEST_F(Reckoning, HarvestSaturatesAtTheBounds) {
    app.ZebKornspeicher = sat::kMax - 5;
    app.ZebMorgenLandMenge = sat::kMax;
    reckon({0.99, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(app.ZebKornspeicher, sat::kMax);
}

}  // namespace
