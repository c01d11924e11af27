// Saving into a slot and exporting through the save dialog.

#include <sys/resource.h>

#include <csignal>
#include <system_error>

#include "FilesFixture.h"
#include "files/ProgramFolders.h"
#include "files/SavedGameFiles.h"

namespace {

using files_test::FilesTest;
namespace fs = std::filesystem;

class Saving : public FilesTest {
  protected:
    void SetUp() override {
        newQuietGame();
        app.NameDerFirma = "Trade";
        fs::create_directories(program() / "Saved Games");
    }
    // The save dialog answers with this file and records what it was asked.
    void dialogAnswers(std::optional<fs::path> file) {
        shell.onChooseFile = [file](const FileChoice&) { return file; };
    }
    std::string suggested() const {
        return shell.fileChoices.empty() ? std::string() : shell.fileChoices.back().suggestedName;
    }
};

struct SuggestCase {
    const char* saved;
    bool longExtension;
    const char* suggested;
};

TEST_F(Saving, TheExportSuggestsTheNameWithThePreferredEnding) {
    const SuggestCase cases[] = {
        {"Trade", true, "Trade.quendal"},
        {"Trade.qdl", true, "Trade.quendal"},
        {"Trade.quendal", true, "Trade.quendal"},
        {"Trade", false, "Trade.qdl"},
        {"Trade.qdl", false, "Trade.qdl"},
        {"Trade.QUENDAL", false, "Trade.qdl"},
        {"", false, "Trade.qdl"},
    };
    dialogAnswers(std::nullopt);
    for (const SuggestCase& c : cases) {
        app.NameOfSavedGame = c.saved;
        app.SaveLongExtension = c.longExtension;
        app._FileExportMenuitem_Action();
        EXPECT_EQ(suggested(), c.suggested) << c.saved;
        EXPECT_EQ(shell.fileChoices.back().purpose, FileChoice::Purpose::Save);
        EXPECT_EQ(app.NameOfSavedGame, c.saved);  // a cancelled export changes nothing
    }
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(Saving, AnEmptyFirmNameMakesTheGameQuendalEvenWhenCancelled) {
    app.NameDerFirma = "";
    app.NameOfSavedGame = "Old";
    app.SaveLongExtension = true;
    dialogAnswers(std::nullopt);
    app.FileSaveMethod();
    EXPECT_EQ(suggested(), "Quendal.quendal");
    EXPECT_EQ(app.NameOfSavedGame, "Quendal");
}

TEST_F(Saving, AnExportWritesTheChosenFileAndDropsTheEndingOfTheName) {
    const fs::path chosen = documents() / "typed by the player.txt";
    dialogAnswers(chosen);
    app.NameOfSavedGame = "Trade.quendal";
    const std::string title = app.Hauptfenster.Titel;
    app.FileSaveMethod();
    ASSERT_TRUE(fs::exists(chosen));
    EXPECT_EQ(linesOf(read(chosen)).size(), 26u);
    EXPECT_EQ(app.NameOfSavedGame, "Trade");
    EXPECT_EQ(app.Hauptfenster.Titel, title);
}

TEST_F(Saving, ASlotSaveGoesToTheChosenFolderAndReplacesTheOldFile) {
    fs::create_directories(documents() / "Quendal Remake");
    write(documents() / "Quendal Remake" / "3.quendal", "old");
    app.AboutToSaveaGame = true;
    app.SelectedSlot = 3;
    app.PathtoSavedGmsVar = 1;
    app.FileSaveMethod();
    EXPECT_EQ(linesOf(read(documents() / "Quendal Remake" / "3.quendal"))[1], "\"Trade\"");
    EXPECT_TRUE(shell.fileChoices.empty());

    app.SelectedSlot = 0;
    app.PathtoSavedGmsVar = 7;
    app.FileSaveMethod();
    EXPECT_TRUE(fs::exists(program() / "Saved Games" / "0.quendal"));
    EXPECT_EQ(app.PathtoSavedGmsVar, 0);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(Saving, TheWriterRepairsTheRunningGame) {
    app.AboutToSaveaGame = true;
    app.Month = 13;
    app.Year = 1850;
    app.Statistik0(1) = 7;
    app.Zahlen(1) = 2;
    app.ShipBelegt = 0;
    app.FileSaveMethod();
    EXPECT_EQ(app.Month, 12);
    EXPECT_EQ(app.Year, 1859);
    EXPECT_EQ(app.ShipBelegt, 27);
    const auto lines = linesOf(read(program() / "Saved Games" / "0.quendal"));
    EXPECT_EQ(lines[0], "#1859-12-15#");
    EXPECT_EQ(lines[5], "27");
    app.Month = 0;
    app.FileSaveMethod();
    EXPECT_EQ(app.Month, 1);
}

// A write that fails says so once and never counts as done: the name keeps its ending
// and an older file stays whole.
TEST_F(Saving, AFailedWriteShowsOneMessageAndKeepsTheOldFile) {
    app.AboutToSaveaGame = true;
    app.PathtoSavedGmsVar = 1;  // Documents' "Quendal Remake" is not there
    app.NameOfSavedGame = "Trade.quendal";
    app.FileSaveMethod();
    const fs::path missing = documents() / "Quendal Remake" / "0.quendal";
    ASSERT_EQ(shell.messages.size(), 1u);
    // The system's reason follows on a line of its own.
    EXPECT_EQ(shell.messages[0],
              "The file \"" + missing.string() +
                  "\" could not be written. Nothing was saved; an older file "
                  "of that name is unchanged.\nReason: " +
                  std::make_error_code(std::errc::no_such_file_or_directory).message());
    EXPECT_EQ(app.NameOfSavedGame, "Trade.quendal");
}

// The disk fills up half way through the file: the old game survives whole.
TEST_F(Saving, ASaveInterruptedHalfWayLeavesTheOldFile) {
    app.AboutToSaveaGame = true;
    const fs::path slot = program() / "Saved Games" / "0.quendal";
    app.FileSaveMethod();
    const std::string before = read(slot);
    ASSERT_EQ(linesOf(before).size(), 26u);

    app.NameDerFirma = std::string(3000, 'L');  // the new file would be far longer
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1000;  // bytes a file may grow to: about a third of the new game
    setrlimit(RLIMIT_FSIZE, &small);
    app.FileSaveMethod();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_EQ(read(slot), before);
    EXPECT_EQ(shell.messages.size(), 1u);
    // No half-written temporary file is left beside it.
    int items = 0;
    for ([[maybe_unused]] const auto& item : fs::directory_iterator(slot.parent_path())) ++items;
    EXPECT_EQ(items, 1);
}

}  // namespace
