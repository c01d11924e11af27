// The program's folders at start, the take-over of an older version's saved games,
// the old preferences at close, and the document types.

#include "FilesFixture.h"
#include "files/FileTypes.h"
#include "files/ProgramFolders.h"

namespace {

using files_test::FilesTest;
namespace fs = std::filesystem;

// Tests CheckFoldersExternal at start. It makes the program folder under the data folder with
// Saved Games inside it, and takes over an older saved-games folder when it can. On a clash it
// leaves every folder in place, and it does its work once per run. Further tests check the two
// saved-games folder choices, the slot file name, the close's handling of an old preferences file,
// and the table of document types. start() sets the two flags the check needs before calling it.
class ProgramFolders : public FilesTest {
  protected:
    // Programmstart must be true and FldrsCheckedApp false, or the check does nothing, as
    // TheWorkRunsOncePerRun shows.
    void start() {
        app.Programmstart = true;
        app.FldrsCheckedApp = false;
        app.CheckFoldersExternal();
    }
    // The older saved-games folder sits directly in the data folder, outside the program folder.
    fs::path oldGames() const { return data() / "Quendal Remake"; }
};

TEST_F(ProgramFolders, AFirstStartMakesTheProgramFolderAndSavedGames) {
    app.PathtoSavedGmsVar = 1;
    start();
    EXPECT_EQ(program(), data() / "org.quendal.quendal");
    EXPECT_TRUE(fs::is_directory(program() / "Saved Games"));
    // A first start resets the folder choice to 0, the Saved Games folder.
    EXPECT_EQ(app.PathtoSavedGmsVar, 0);
    EXPECT_EQ(app.PathtosavedGames, (program() / "Saved Games").string());
    EXPECT_TRUE(app.FldrsCheckedApp);
}

TEST_F(ProgramFolders, OldSavedGamesBecomeSavedGames) {
    write(oldGames() / "0.quendal", "game");
    fs::create_directories(program() / "Saved Games");
    start();
    // The old games are moved, not copied: nothing is left outside, nor under the old name inside
    // the program folder.
    EXPECT_EQ(read(program() / "Saved Games" / "0.quendal"), "game");
    EXPECT_FALSE(fs::exists(oldGames()));
    EXPECT_FALSE(fs::exists(program() / "Quendal Remake"));
}

TEST_F(ProgramFolders, AnOldFolderAlreadyInTheProgramFolderIsNotOverwritten) {
    write(oldGames() / "1.quendal", "outside");
    write(program() / "Quendal Remake" / "2.quendal", "inside");
    fs::create_directories(program() / "Saved Games");
    start();
    EXPECT_EQ(read(oldGames() / "1.quendal"), "outside");
    // An old-named folder already inside the program folder takes the place of the empty Saved
    // Games, and the one outside is left alone.
    EXPECT_EQ(read(program() / "Saved Games" / "2.quendal"), "inside");
}

// When both names are taken by folders with games, both stay as they are.
TEST_F(ProgramFolders, OnAClashOfNamesBothFoldersStay) {
    write(oldGames() / "1.quendal", "outside");
    write(program() / "Quendal Remake" / "2.quendal", "inside");
    write(program() / "Saved Games" / "3.quendal", "saved");
    start();
    EXPECT_EQ(read(oldGames() / "1.quendal"), "outside");
    EXPECT_EQ(read(program() / "Quendal Remake" / "2.quendal"), "inside");
    EXPECT_EQ(read(program() / "Saved Games" / "3.quendal"), "saved");
    EXPECT_EQ(app.PathtosavedGames, (program() / "Saved Games").string());
}

TEST_F(ProgramFolders, NoProgramFolderMeansNoSavedGamesFolderAndNoFailure) {
    // A file where the program folder should be: the check gives up without throwing and leaves
    // the path empty.
    write(program(), "a file where the folder should be");
    app.PathtosavedGames = "";
    EXPECT_NO_THROW(start());
    EXPECT_EQ(app.PathtosavedGames, "");
    // No application-support folder at all.
    qputenv("XDG_DATA_HOME", (root() / "data" / "org.quendal.quendal" / "x").string().c_str());
    EXPECT_NO_THROW(start());
    EXPECT_EQ(app.PathtosavedGames, "");
}

// Only the first call while the program starts does the work: the browser's later
// calls keep its folder choice.
TEST_F(ProgramFolders, TheWorkRunsOncePerRun) {
    start();
    app.PathtoSavedGmsVar = 1;
    // A second call in the same start changes nothing, and the choice 1 stays.
    app.CheckFoldersExternal();
    EXPECT_EQ(app.PathtoSavedGmsVar, 1);
    app.Programmstart = false;
    fs::remove_all(program());
    app.CheckFoldersExternal();
    EXPECT_EQ(app.PathtoSavedGmsVar, 1);
    // After the start, even a missing program folder is not made again.
    EXPECT_FALSE(fs::exists(program()));
}

TEST_F(ProgramFolders, ASlotComesFromTheChosenFolder) {
    // Choice 0 is Saved Games in the program folder, and choice 1 is the old-named folder in the
    // documents folder; a slot file is its number plus the saved-game extension.
    EXPECT_EQ(files::savedGamesFolder(0), program() / "Saved Games");
    EXPECT_EQ(files::savedGamesFolder(1), documents() / "Quendal Remake");
    EXPECT_EQ(files::slotFileName(5), "5.quendal");
}

// An old preferences file that cannot go to the Trash stays, and no message claims it
// was moved.
TEST_F(ProgramFolders, AFailedMoveToTheTrashIsNoMove) {
    write(data() / "Vintrellis" / "Quendal Prefs.qd_prefs", "old");
    // A file where the Trash folder should be makes the move fail.
    write(data() / "Trash", "a file where the Trash should be");
    app.Event_Close();
    EXPECT_TRUE(fs::exists(data() / "Vintrellis" / "Quendal Prefs.qd_prefs"));
    EXPECT_TRUE(shell.messages.empty());
}

TEST(FileTypesTest, TheTwoDocumentTypes) {
    texts::setActiveLanguage("english");
    // The language is set before the types are built, and the kind strings checked below are the
    // English ones.
    FileTypes::_Initialize();
    const auto& all = FileTypes::AllFileTypes();
    ASSERT_EQ(all.size(), 2u);
    const FileTypes::FileType& savedGame = FileTypes::ApplicationText();
    EXPECT_EQ(all[0].uniformTypeIdentifier, savedGame.uniformTypeIdentifier);
    EXPECT_EQ(savedGame.kind, "Quendal (MacOS) Savegame");
    EXPECT_EQ(savedGame.extensions, (std::vector<std::string>{".qdl", ".quendal"}));
    EXPECT_EQ(savedGame.typeCode, "QDal");
    EXPECT_EQ(savedGame.creatorCode, "CQdl");
    EXPECT_EQ(savedGame.conformsTo, "public.content");
    EXPECT_EQ(savedGame.uniformTypeIdentifier, "org.quendal.quendal.savedgame");
    EXPECT_EQ(savedGame.mimeType, "application/x-org.quendal.quendal.savedgame");
    // Extensions match in any case, and only at the very end of the name.
    EXPECT_TRUE(savedGame.matches("Voyage.QDL"));
    EXPECT_TRUE(savedGame.matches("voyage.quendal"));
    EXPECT_FALSE(savedGame.matches("voyage.quendal.txt"));
    const FileTypes::FileType& prefs = FileTypes::Preferences();
    EXPECT_EQ(prefs.kind, "Vintrellis 'Quendal' Preferences file");
    EXPECT_EQ(prefs.extensions, std::vector<std::string>{".qd_prefs"});
    EXPECT_EQ(prefs.typeCode, "qd_prefs");
    EXPECT_EQ(prefs.uniformTypeIdentifier, "org.quendal.quendal.qd_prefs");
    // nameEndsWith ignores case, and fails when the name is shorter than the ending.
    EXPECT_TRUE(FileTypes::nameEndsWith("Tool.APP", ".app"));
    EXPECT_FALSE(FileTypes::nameEndsWith("app", ".app"));
}

}  // namespace
