#include <QLabel>

#include "VoyageTestSupport.h"
#include "platform/core/Random.h"
#include "voyage/EreignisfensterMsg.h"
#include "voyage/LeavePort.h"

namespace {

using voyage_test::Player;
using voyage_test::VoyageWindowTest;

// A season of trading under a fixed seed, every departure, question and message going
// through the real windows: the player sails round the coast, calls at home every
// third voyage and says yes to the moneylender and the shipyard on alternate visits.
TEST_F(VoyageWindowTest, ASeededSeasonSailsThroughTheRealWindows) {
    portState();
    platform::random().seed(20260);
    const std::vector<int64_t> route{3, 5, 0, 1, 6, 0, 2, 4, 0, 6, 3, 0};
    int visits = 0;
    player.answerFor = [&](int64_t frage) {
        if (frage == 1) ++visits;
        return Player::Answer{visits % 2 == 1, visits % 4 == 1};
    };

    int stormDrifts = 0;
    for (int64_t destination : route) {
        SCOPED_TRACE("to port " + std::to_string(destination));
        const int64_t from = app.AktuellerOrt;
        const int64_t month = app.PlayedMonth;
        const std::size_t messagesBefore = windows.eventMessages.size();
        const std::size_t questionsBefore = player.asked.size();
        player.departures.push_back({destination});

        app.ShowLeavePortWndw();

        ASSERT_TRUE(player.departures.empty());
        EXPECT_EQ(LeavePort::find(), nullptr);
        ASSERT_TRUE(app.LaufendesSpiel);
        EXPECT_EQ(app.PlayedMonth, month + 1);
        EXPECT_EQ(app.AktuellerOrt, app.NeuerOrt);
        EXPECT_TRUE(app.Hauptfenster.toolbar.QTrad);
        EXPECT_EQ(app.Hauptfenster.CompradorText.rfind("Leaving " + app.Ortsname(from), 0), 0u)
            << app.Hauptfenster.CompradorText;

        const bool drifted = app.AktuellerOrt != destination;
        if (drifted) ++stormDrifts;
        const auto shown = std::vector<std::string>(
            windows.eventMessages.begin() + static_cast<std::ptrdiff_t>(messagesBefore),
            windows.eventMessages.end());
        if (drifted) {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(),
                      "We've been blown off course to " + app.Ortsname(app.AktuellerOrt) + ".");
        }
        // The window shows the latest message of the voyage.
        if (!shown.empty()) {
            ASSERT_NE(EreignisfensterMsg::find(), nullptr);
            EXPECT_EQ(EreignisfensterMsg::find()->Editfield1().text().toStdString(), shown.back());
            EXPECT_EQ(EreignisfensterMsg::find()->pos(), QPoint(101, 151));
        }
        if (app.AktuellerOrt == 0) {
            EXPECT_GT(player.asked.size(), questionsBefore);
            EXPECT_EQ(player.asked[questionsBefore], 1);
        } else {
            EXPECT_EQ(player.asked.size(), questionsBefore);
        }
        // The player reads a message now and then and closes it.
        if (EreignisfensterMsg::find() && month % 2 == 0)
            EreignisfensterMsg::find()->EreignisButton().click();
        releaseClosedWindows();
    }
    // The seed gives a storm drift and at least one message on arrival.
    EXPECT_GE(stormDrifts, 1);
    EXPECT_GE(windows.eventMessages.size(), 2u);
    EXPECT_GE(visits, 3);
    const auto count = [&](Window w) {
        return std::count(windows.shown.begin(), windows.shown.end(), w);
    };
    EXPECT_EQ(count(Window::LeavePort), static_cast<long>(route.size()));
    EXPECT_GE(count(Window::ElderMorrekFenster1Slider) + count(Window::ElderMorrekFenster2Slider),
              1);
}

}  // namespace
