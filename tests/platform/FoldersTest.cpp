#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QByteArray>
#include <QTemporaryDir>

#include "platform/core/Folders.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Points HOME and XDG_DATA_HOME into a fresh temporary folder for one test.
class Folders : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        root = fs::path(temp.path().toStdString());
        savedHome = qgetenv("HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QByteArray::fromStdString(root.string()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root / "data").string()));
        fs::create_directories(root / "data");
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        qputenv("XDG_DATA_HOME", savedData);
    }
    QTemporaryDir temp;
    fs::path root;
    QByteArray savedHome;
    QByteArray savedData;
};

TEST_F(Folders, SpecialFoldersFollowTheXdgVariables) {
    EXPECT_EQ(platform::applicationSupportFolder(), root / "data");
    EXPECT_EQ(platform::trashFilesFolder(), root / "data" / "Trash" / "files");
    EXPECT_EQ(platform::documentsFolder(), root / "Documents");
}

TEST_F(Folders, MoveToTrashAndFindTheItemThere) {
    const fs::path old = root / "Quendal Prefs.qd_prefs";
    std::ofstream(old) << "old prefs";
    EXPECT_FALSE(platform::trashHolds("Quendal Prefs.qd_prefs"));
    ASSERT_TRUE(platform::moveToTrash(old));
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(platform::trashHolds("Quendal Prefs.qd_prefs"));
    EXPECT_EQ(readFile(platform::trashFilesFolder() / "Quendal Prefs.qd_prefs"), "old prefs");
    EXPECT_FALSE(platform::trashHolds("Quendal 10 Prefs.txt"));
    EXPECT_FALSE(platform::trashHolds(""));
    EXPECT_FALSE(platform::trashHolds(".."));
    EXPECT_FALSE(platform::trashHolds("../files"));
}

TEST_F(Folders, MovingAMissingItemFails) {
    EXPECT_FALSE(platform::moveToTrash(root / "not there"));
}

// Where the Trash cannot be made, the item stays where it was and the move fails; it
// never lands in a "files" folder below the working folder.
TEST_F(Folders, NoTrashNoMove) {
    const fs::path old = root / "Quendal Prefs.qd_prefs";
    std::ofstream(old) << "old prefs";
    std::ofstream(root / "data" / "Trash") << "a file where the Trash should be";
    EXPECT_FALSE(platform::moveToTrash(old));
    EXPECT_EQ(readFile(old), "old prefs");
    EXPECT_FALSE(fs::exists(fs::current_path() / "files" / "Quendal Prefs.qd_prefs"));
}

TEST_F(Folders, AtomicWriteCreatesAndReplacesByteForByte) {
    const fs::path file = root / "Quendal 11 Prefs.txt";
    const std::string first = "Quendal\r1\r\xC3\xBC";
    ASSERT_TRUE(platform::writeFileAtomically(file, first));
    EXPECT_EQ(readFile(file), first);
    ASSERT_TRUE(platform::writeFileAtomically(file, "second"));
    EXPECT_EQ(readFile(file), "second");
    ASSERT_TRUE(platform::writeFileAtomically(file, ""));
    EXPECT_EQ(readFile(file), "");
    // No temporary file is left behind.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(root)) entries += e.path().filename() != "data";
    EXPECT_EQ(entries, 1);
}

TEST_F(Folders, AtomicWriteIntoAMissingFolderFailsAndCreatesNothing) {
    const fs::path file = root / "missing" / "game.quendal";
    EXPECT_FALSE(platform::writeFileAtomically(file, "game"));
    EXPECT_FALSE(fs::exists(root / "missing"));
}

TEST_F(Folders, AFailedWriteLeavesTheOldFileIntact) {
    // A name so long that the temporary file beside it cannot be made: the write fails
    // before the old file is touched.
    const fs::path file = root / std::string(250, 'q');
    std::ofstream(file) << "the old game";
    ASSERT_EQ(readFile(file), "the old game");
    EXPECT_FALSE(platform::writeFileAtomically(file, "half a new game"));
    EXPECT_EQ(readFile(file), "the old game");
    // A folder in the target's place cannot be replaced by a file either.
    const fs::path folder = root / "slot";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(platform::writeFileAtomically(folder, "game"));
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

}  // namespace
