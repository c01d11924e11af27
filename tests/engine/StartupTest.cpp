/*
 * Tests of start and end of the program on the engine fixture. Event_Open is run against a
 * replaced screen-size query to check window sizing, menu titles and the tables it sets up. Shell
 * hooks (onShow, answers, questions) stand in for the dialogs. Beenden and RetireMethod end the
 * process by throwing ProcessEnded, which the tests catch. Event_Close is run with XDG_DATA_HOME
 * pointed at a temporary folder, so its moves into the trash land there.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/DmgWndwModule.h"
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;
using quendal_test::ProcessEnded;

struct ScreenCase {
    int64_t width, height, sizeClass;
    const char* windowMenu;
};

class OpenEvent : public EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OpenEvent, SizesTheWindowsAndTitlesTheMenusByTheScreen) {
    // Each case reports its own screen size to the sizing logic.
    platform::setMainScreenQuery([] {
        return platform::ScreenSize{GetParam().width, GetParam().height};
    });
    bool startingDuringDialog = false;
    // Runs while the new-game window is shown and records that Programmstart is still true then;
    // after Event_Open it must be false.
    shell.onShow[Window::NeuesSpielFenster640] = [&] {
        startingDuringDialog = app.Programmstart;
        app.au = true;
    };
    // The draws for the arrival in Hong Kong that follows the new-game dialog.
    script(quendal_test::quietHongKongArrival());
    app.Event_Open();
    EXPECT_EQ(app.WndwSize, GetParam().sizeClass);
    EXPECT_EQ(app.Hauptfenster.WndwMenuTitle, GetParam().windowMenu);
    EXPECT_EQ(app.Hauptfenster.EditMenuTitle, "&Edit");
    EXPECT_TRUE(startingDuringDialog);
    EXPECT_FALSE(app.Programmstart);
    EXPECT_EQ(app.FensterpositionenH(0), 100);
    EXPECT_EQ(app.FensterpositionenV(1), 151);
    EXPECT_EQ(app.BuyMerchandiseText(0), "Opium only\u2026");
    EXPECT_EQ(app.BuyMerchandiseText(4), "Multiple choice\u2026");
    EXPECT_EQ(app.MaxRisenPreis(1), 1600);
    // No preferences: no splash window; the first arrival writes no report line.
    EXPECT_EQ(shell.shown.front(), Window::NeuesSpielFenster640);
    EXPECT_EQ(app.Hauptfenster.CompradorText, "");
    EXPECT_EQ(app.Hauptfenster.PagePanel1, 0);
}

// The cases sit on both sides of each step: width above 1024 with height 628 or more gives class
// 1; width above 1400 with height 864 or more gives class 2; width above 1280 gives the long menu
// title.
INSTANTIATE_TEST_SUITE_P(
    Screens, OpenEvent,
    ::testing::Values(ScreenCase{1024, 2000, 0, "Win."}, ScreenCase{1025, 627, 0, "Win."},
                      ScreenCase{1025, 628, 1, "Win."}, ScreenCase{1280, 1024, 1, "Win."},
                      ScreenCase{1281, 700, 1, "Window"}, ScreenCase{1401, 863, 1, "Window"},
                      ScreenCase{1401, 864, 2, "Window"}));

TEST_F(EngineTest, TheSplashWindowComesFirstWhenThePreferencesAskForIt) {
    app.ShowSplashScreenVar = true;
    script(quendal_test::quietHongKongArrival());
    app.Event_Open();
    ASSERT_GE(shell.shown.size(), 2u);
    EXPECT_EQ(shell.shown[0], Window::StartFenster);
    EXPECT_EQ(shell.shown[1], Window::NeuesSpielFenster640);
}

class Quitting : public EngineTest {
  protected:
    void SetUp() override { newQuietGame(); }
    // Returns true only if Beenden ends the process, which must end it with status 0. A normal
    // return means the player cancelled.
    bool quits() {
        shell.questions.clear();
        try {
            app.Beenden();
        } catch (const ProcessEnded& ended) {
            EXPECT_EQ(ended.status, 0);
            return true;
        }
        return false;
    }
};

// One played year quits without asking; two years ask question 4. Cancel leaves Frage at 4, and
// yes quits and resets Frage to 0.
TEST_F(Quitting, AskOnlyAfterMoreThanAYear) {
    app.PlayedYears = 1;
    shell.answers[4] = false;
    EXPECT_TRUE(quits());
    EXPECT_TRUE(shell.questions.empty());

    app.PlayedYears = 2;
    EXPECT_FALSE(quits());  // Cancel keeps the game
    EXPECT_EQ(shell.questions, std::vector<int64_t>{4});
    EXPECT_EQ(app.Frage, 4);
    shell.answers[4] = true;
    EXPECT_TRUE(quits());
    EXPECT_EQ(app.Frage, 0);
}

// aktualisieren copies the ship's condition, 10, into n. The quit must still ask question 4 and
// not read that 10 as an answer.
TEST_F(Quitting, AShipAtTenPercentCannotQuitWithoutTheQuestion) {
    // The refresh leaves the condition in the scratch value; it is no answer.
    app.ShipStatus = 10;
    app.aktualisieren();
    ASSERT_EQ(app.n, 10);
    app.PlayedYears = 2;
    shell.answers[4] = false;
    EXPECT_FALSE(quits());
    EXPECT_EQ(shell.questions, std::vector<int64_t>{4});
}

// Cancelling question 3 returns to the game. Accepting it ends the process without also asking the
// quit question 4, even after three years.
TEST_F(Quitting, RetiringQuitsWithoutASecondQuestionAndCancelKeepsPlaying) {
    app.PlayedYears = 3;
    app.ShipStatus = 10;
    app.aktualisieren();
    shell.answers[3] = false;
    app.RetireMethod();  // Cancel: still here
    EXPECT_EQ(shell.questions.back(), 3);

    shell.answers[3] = true;
    shell.answers[4] = false;
    shell.questions.clear();
    EXPECT_THROW(app.RetireMethod(), ProcessEnded);
    EXPECT_EQ(shell.questions, std::vector<int64_t>{3});
}

// Points XDG_DATA_HOME at a temporary home holding a Trash/files and Trash/info pair and a
// Vintrellis folder for the old preferences.
class Closing : public EngineTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QDir(home.path()).mkpath("Trash/files");
        QDir(home.path()).mkpath("Trash/info");
        QDir(home.path()).mkpath("Vintrellis");
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", oldDataHome);
        // DmgWndwVar is static module state, so it is reset to keep it from carrying into later
        // tests.
        DmgWndwModule::DmgWndwVar(1) = false;
    }
    void put(const QString& relative) {
        QFile f(home.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    bool exists(const QString& relative) const { return QFile::exists(home.filePath(relative)); }

    QTemporaryDir home;
    QByteArray oldDataHome;
};

// The preferences file goes into the trash, the .DS_Store file no longer remains, the emptied
// folder goes too, and one message is shown.
TEST_F(Closing, OldPreferencesAndTheEmptyFolderGoToTheTrashWithOneMessage) {
    put("Vintrellis/Quendal Prefs.qd_prefs");
    put("Vintrellis/.DS_Store");
    app.Event_Close();
    EXPECT_FALSE(exists("Vintrellis"));
    EXPECT_TRUE(exists("Trash/files/Quendal Prefs.qd_prefs"));
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "Older Preferences files has been moved to the Trash. It is save to empty now."});
}

// A name clash in the trash keeps the preferences file in place, so the folder is not empty and
// stays. The .DS_Store file still goes, and the message is still shown once.
TEST_F(Closing, AFileWhoseNameTheTrashHoldsStaysAndSoDoesTheFolder) {
    put("Vintrellis/Quendal Prefs.qd_prefs");
    put("Vintrellis/.DS_Store");
    put("Trash/files/Quendal Prefs.qd_prefs");
    app.Event_Close();
    EXPECT_TRUE(exists("Vintrellis/Quendal Prefs.qd_prefs"));
    EXPECT_FALSE(exists("Vintrellis/.DS_Store"));
    EXPECT_EQ(shell.messages.size(), 1u);
}

// Without the old folder nothing is moved and no message is shown.
TEST_F(Closing, NoOldFolderMeansNoMessage) {
    QDir(home.filePath("Vintrellis")).removeRecursively();
    app.Event_Close();
    EXPECT_TRUE(shell.messages.empty());
}

}  // namespace
