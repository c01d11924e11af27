#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Saturating.h"
#include "support/EngineFixture.h"
#include "support/GameRules.h"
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
        const std::vector<std::string> broken = quendal_test::brokenRules(app);
        ASSERT_TRUE(broken.empty()) << "month " << months << ": " << broken.front();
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

// A begun game keeps every rule; each rule broken is named with its values.
TEST(GameRules, NameEachRuleABrokenStateBreaks) {
    texts::setActiveLanguage("english");
    const std::vector<std::pair<std::function<void(App&)>, std::string>> cases = {
        {[](App& app) { app.Month = 13; }, "Month is 13"},
        {[](App& app) { app.NeuerOrt = (app.AktuellerOrt + 1) % 7; }, "NeuerOrt"},
        {[](App& app) { app.Zahlen(5) += 1; }, "are no 10000"},
        {[](App& app) { app.ShipBelegt = app.ShipsHold + 1; }, "over ShipsHold"},
        {[](App& app) { app.NumberOfPirates = 49; }, "NumberOfPirates is 49"},
        {[](App& app) { app.Preise(2) = 0; }, "Preise(2) is 0"},
        {[](App& app) { app.Statistik0(4) = 1; }, "Statistik0(4) is 1"},
    };
    for (const auto& [breakIt, named] : cases) {
        platform::random().seed(5);
        App app;
        quendal_test::HeadlessPlayer player(app, 5);
        player.start();
        ASSERT_EQ(quendal_test::brokenRules(app), std::vector<std::string>{});
        breakIt(app);
        const std::vector<std::string> broken = quendal_test::brokenRules(app);
        ASSERT_FALSE(broken.empty()) << named;
        EXPECT_NE(broken.front().find(named), std::string::npos) << broken.front();
    }
}
