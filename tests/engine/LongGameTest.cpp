#include "platform/core/Saturating.h"
#include "support/EngineFixture.h"
#include "support/HeadlessPlayer.h"

namespace {

// Fifty years of seeded play: nothing in the state may leave its range, and the
// unpaid debt must stop at the 64-bit bound instead of wrapping.
TEST(LongGame, FiftyYearsOfSeededPlayKeepTheStateInRange) {
    texts::setActiveLanguage("english");
    platform::random().seed(1860);
    App app;
    quendal_test::HeadlessPlayer player(app, 7);
    player.start();
    int64_t months = 0;
    while (app.PlayedYears <= 50) {
        player.playMonth();
        ++months;
        ASSERT_GE(app.Month, 1);
        ASSERT_LE(app.Month, 12);
        ASSERT_GE(app.AktuellerOrt, 0);
        ASSERT_LE(app.AktuellerOrt, 6);
        ASSERT_EQ(app.AktuellerOrt, app.NeuerOrt);
        ASSERT_EQ(app.Zahlen(4) + app.Zahlen(5), 10000);
        ASSERT_GE(app.ShipStatus, 1);
        ASSERT_LE(app.ShipBelegt, app.ShipsHold);
        ASSERT_GE(app.Sarokin, 0);
        ASSERT_GE(app.NumberOfPirates, 0);
        ASSERT_LE(app.NumberOfPirates, 48);
        for (int64_t i = 0; i <= 3; ++i) {
            ASSERT_GE(app.Statistik0(i), 0);
            ASSERT_GE(app.Preise(i), 1);
            ASSERT_EQ(app.Statistik2(i), app.Preise(i));
        }
        ASSERT_EQ(app.Statistik0(4), 0);
        ASSERT_LT(months, 1000);
    }
    EXPECT_EQ(app.Year, 1860 + app.PlayedYears - 1);
    EXPECT_EQ(app.PlayedMonth, months + 1);
    // 9 % a month for fifty years: far past 2^63, held at the bound.
    EXPECT_EQ(app.Zahlen(3), INT64_MAX);
    EXPECT_EQ(app.NetWorth, sat::sub(sat::add(app.Zahlen(0), app.Zahlen(2)), INT64_MAX));
    EXPECT_GT(player.messages, 0);
}

// Two runs with the same seeds play the same game.
TEST(LongGame, ASeedReplaysTheSameGame) {
    texts::setActiveLanguage("english");
    const auto play = [] {
        platform::random().seed(99);
        App app;
        quendal_test::HeadlessPlayer player(app, 3);
        player.start();
        for (int i = 0; i < 120; ++i) player.playMonth();
        return std::tuple{app.Zahlen(0), app.Statistik0(0), app.Preise(2), app.Sarokin,
                          app.Hauptfenster.CompradorText};
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
