/*
 * Tests how a drag of saved games is handled: mainwindow::dropSavedGames walks the dragged paths
 * in order, refuses iWork files and a Tool.App folder with one message each, skips empty paths
 * without a word and hands every other path to the open step. mainwindow::acceptsDrop decides
 * whether a drag is taken at all. The fixture makes real files in a temporary folder and passes a
 * recorder as the open step. The recorder snapshots the App flags and the message count at each
 * call, so the tests see what the handler sets up around each opening and what it restores
 * afterwards.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "ui/main/DropHandling.h"

namespace quendal_test {
namespace {

namespace fs = std::filesystem;

// Expected message texts; the tests compare shell.messages against these word for word, in the
// order the refusals happen.
const std::string kIWork = "Sorry, Quendal can't handle iWork files!";
const std::string kApplication =
    "Sorry, at this point you shouldn't select an OS X application file!";

class DropTest : public EngineTest {
  protected:
    // Creates an empty file: the temporary QFile opened for writing makes the file and closes it
    // when the statement ends, so the returned path exists on disk.
    fs::path file(const std::string& name) {
        const fs::path path = fs::path(dir.path().toStdString()) / name;
        QFile(QString::fromStdString(path.string())).open(QIODevice::WriteOnly);
        return path;
    }
    // Makes a directory, so a bundle such as Tool.App exists as a folder rather than a file.
    fs::path folder(const std::string& name) {
        const fs::path path = fs::path(dir.path().toStdString()) / name;
        fs::create_directory(path);
        return path;
    }
    // Only builds the path and creates nothing, for entries that do not exist when dropped.
    fs::path missing(const std::string& name) { return fs::path(dir.path().toStdString()) / name; }

    // What the open step saw each time it ran.
    struct Opened {
        // The path the handler put in DontAskForSavegameStr before calling the step.
        std::string path;
        bool dontAsk;
        bool aboutToSave;
        // Messages shown before this opening; comparing it across openings places each refusal
        // between them.
        std::size_t messagesBefore;
        bool several;
    };
    // The returned step captures this, so it must not outlive the fixture.
    mainwindow::OpenStep recorder() {
        return [this] {
            opened.push_back({app.DontAskForSavegameStr, app.DontAskForSavegame,
                              app.AboutToSaveaGame, shell.messages.size(), app.SeveralDocuments});
        };
    }

    // Removed with its files when the fixture is destroyed, so each test starts with an empty
    // folder.
    QTemporaryDir dir;
    std::vector<Opened> opened;
};

TEST_F(DropTest, MixedFilesAreHandledInTheOrderOfTheDrag) {
    const fs::path game = file("Game One.quendal");
    const fs::path gone = missing("gone.qdl");
    const fs::path keynote = file("keynote");
    const fs::path second = file("second.QDL");
    // Raised beforehand to show that an opening lowers it.
    app.AboutToSaveaGame = true;
    mainwindow::dropSavedGames(app,
                               {game, file("Plan.pages"), folder("Tool.App"), gone, fs::path(),
                                file("Notes.KEY"), keynote, file("Report.Numbers"), second},
                               recorder());
    // A missing file goes to the open step too, which tells the player why it fails.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].path, game.string());
    EXPECT_EQ(opened[1].path, gone.string());
    EXPECT_EQ(opened[2].path, keynote.string());
    EXPECT_EQ(opened[3].path, second.string());
    // Each message comes at its place between the openings.
    EXPECT_EQ(opened[0].messagesBefore, 0u);
    EXPECT_EQ(opened[1].messagesBefore, 2u);
    EXPECT_EQ(opened[2].messagesBefore, 3u);
    EXPECT_EQ(opened[3].messagesBefore, 4u);
    EXPECT_EQ(shell.messages, (std::vector<std::string>{kIWork, kApplication, kIWork, kIWork}));
    for (const Opened& o : opened) {
        EXPECT_TRUE(o.dontAsk);
        EXPECT_FALSE(o.aboutToSave);
        EXPECT_TRUE(o.several);  // each message names its file
    }
    // After the drop every flag the handler raised is lowered again, and app_f keeps the path
    // opened last.
    EXPECT_FALSE(app.SeveralDocuments);
    EXPECT_FALSE(app.DontAskForSavegame);
    EXPECT_FALSE(app.AboutToSaveaGame);
    EXPECT_EQ(app.app_f, second);
}

// With nothing opened, AboutToSaveaGame keeps its value. The missing b.pages is still refused by
// its extension, and the empty path adds no message.
TEST_F(DropTest, RefusedFilesNeverReachTheOpenStep) {
    app.AboutToSaveaGame = true;
    mainwindow::dropSavedGames(app, {file("a.pages"), missing("b.pages"), fs::path()}, recorder());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(shell.messages, (std::vector<std::string>{kIWork, kIWork}));
    EXPECT_TRUE(app.AboutToSaveaGame);
    EXPECT_FALSE(app.DontAskForSavegame);
}

// Empty paths do not count towards SeveralDocuments, so one real file among them opens as a single
// document.
TEST_F(DropTest, OneFileIsNotNamedInItsMessages) {
    mainwindow::dropSavedGames(app, {fs::path(), file("one.quendal"), fs::path()}, recorder());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].several);
}

// The exception leaves dropSavedGames at once, so later.quendal is never tried. Even so,
// DontAskForSavegame is lowered again, while DontAskForSavegameStr keeps the path that failed.
TEST_F(DropTest, AFailedOpenStillAsksAgainNextTime) {
    const fs::path first = file("first.quendal");
    int calls = 0;
    const auto failing = [&calls] {
        ++calls;
        throw std::runtime_error("unreadable");
    };
    EXPECT_THROW(mainwindow::dropSavedGames(app, {first, file("later.quendal")}, failing),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(app.DontAskForSavegame);
    EXPECT_EQ(app.DontAskForSavegameStr, first.string());
}

// A drag is taken when at least one path ends in .qdl or .quendal, in any case. Only the last
// extension counts, so game.qdl.txt is refused. A bare name quendal, an empty path and an empty
// list are refused too.
TEST(DropAcceptTest, ADragIsTakenWhenItBringsASavedGame) {
    struct Case {
        std::vector<fs::path> files;
        bool taken;
    };
    const Case cases[] = {
        {{"/tmp/notes.txt", "/tmp/voyage.qdl"}, true},
        {{"/tmp/VOYAGE.Quendal"}, true},
        {{"/tmp/notes.txt"}, false},
        {{"/tmp/quendal"}, false},
        {{"/tmp/game.qdl.txt"}, false},
        {{fs::path()}, false},
        {{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(mainwindow::acceptsDrop(c.files), c.taken);
}

}  // namespace
}  // namespace quendal_test
