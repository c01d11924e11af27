// A seeded fifty-year game must end in exactly the recorded state: every property of
// App and of the main window model, and a digest of every message, event message and
// window of each year. Work that only makes the game faster must never change a line.
//
// A change that is meant to change how seeded games play re-records the files:
//   QUENDAL_RECORD_GOLDEN=1 build/asan/bin/test_engine --gtest_filter='GoldenGame*'
// and the diff of tests/engine/golden/ shows what it changed.

#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "support/HeadlessPlayer.h"
#include "support/StateDump.h"
#include "texts/Localization.h"

namespace {

// The headless player, keeping a digest of everything the game showed it.
class RecordingPlayer : public quendal_test::HeadlessPlayer {
  public:
    using HeadlessPlayer::HeadlessPlayer;

    void showModal(Window window) override {
        digest.add("window");
        digest.add(static_cast<int64_t>(window));
        HeadlessPlayer::showModal(window);
    }
    void showMessage(const std::string& text) override {
        digest.add(text);
        HeadlessPlayer::showMessage(text);
    }
    void showEventMessage() override {
        App& app = App::instance();
        digest.add(app.Nachricht);
        digest.add(app.EreignisNachrichtText());
        HeadlessPlayer::showEventMessage();
    }
    void mainWindowChanged() override { ++renders; }

    quendal_test::Digest digest;
    int64_t renders = 0;
};

std::vector<std::string> playFiftyYears() {
    platform::random().seed(1860);
    App app;
    RecordingPlayer player(app, 7);
    const uint64_t firstDraw = platform::random().draws();
    player.start();
    std::vector<std::string> lines;
    int64_t year = app.PlayedYears;
    while (app.PlayedYears <= 50) {
        player.playMonth();
        if (app.PlayedYears != year) {
            year = app.PlayedYears;
            lines.push_back("year " + std::to_string(year) +
                            ": digest=" + std::to_string(player.digest.value()) +
                            " cash=" + std::to_string(app.Zahlen(0)) +
                            " sarokin=" + std::to_string(app.Sarokin) +
                            " draws=" + std::to_string(platform::random().draws() - firstDraw));
        }
    }
    for (std::string& line : quendal_test::stateLines(app)) lines.push_back(std::move(line));
    lines.push_back("messages=" + std::to_string(player.messages));
    lines.push_back("eventMessages=" + std::to_string(player.eventMessages));
    lines.push_back("renders=" + std::to_string(player.renders));
    return lines;
}

std::string goldenPath(const std::string& language) {
    return std::string(QUENDAL_GOLDEN_DIR) + "/fifty-years-" + language + ".txt";
}

std::vector<std::string> readLines(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<std::string> lines;
    while (!file.atEnd()) {
        std::string line = file.readLine().toStdString();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    QSaveFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::string& line : lines) file.write((line + "\n").c_str());
    ASSERT_TRUE(file.commit());
}

class GoldenGame : public ::testing::TestWithParam<const char*> {
  protected:
    ~GoldenGame() override { texts::setActiveLanguage("english"); }
};

TEST_P(GoldenGame, FiftySeededYearsEndInTheRecordedState) {
    texts::setActiveLanguage(GetParam());
    const std::vector<std::string> played = playFiftyYears();
    const std::string path = goldenPath(GetParam());
    if (const char* record = std::getenv("QUENDAL_RECORD_GOLDEN"); record && *record == '1') {
        writeLines(path, played);
    }
    const std::vector<std::string> recorded = readLines(path);
    ASSERT_FALSE(recorded.empty()) << path;
    int shown = 0;  // the first twenty differences tell enough
    for (std::size_t i = 0; i < std::min(played.size(), recorded.size()) && shown < 20; ++i) {
        if (played[i] == recorded[i]) continue;
        ++shown;
        ADD_FAILURE() << "line " << i + 1 << " of " << path << "\n  played:   " << played[i]
                      << "\n  recorded: " << recorded[i];
    }
    EXPECT_EQ(played.size(), recorded.size());
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenGame, ::testing::Values("english", "german"));

}  // namespace
