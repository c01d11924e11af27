// The start-up check whether the program runs from its disk image.

#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>
#include <filesystem>

#include "engine/DmgWndwModule.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using DmgWndwModule::FolderFacts;

// One row of the table: a label that becomes the test's name, the folder facts handed to
// runsFromDiskImage, and the answer the test expects.
struct FactsCase {
    const char* label;
    FolderFacts facts;
    bool diskImage;
};

class DiskImageRule : public testing::TestWithParam<FactsCase> {};

// By the rows, a folder counts as the image only if its name equals "Zadaduvozeze" ignoring case,
// with no longer name accepted. It must also either have no parent or have a parent whose owner
// equals "root" ignoring case. An empty owner or "rooted" does not count.
TEST_P(DiskImageRule, NameAndOwnerOfTheParent) {
    EXPECT_EQ(DmgWndwModule::runsFromDiskImage(GetParam().facts), GetParam().diskImage);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DiskImageRule,
    testing::Values(
        FactsCase{"in a folder of the player", {"Zadaduvozeze", true, "quendal"}, false},
        FactsCase{"capitals, parent of root", {"ZADADUVOZEZE", true, "root"}, true},
        FactsCase{"owner in capitals", {"zadaduvozeze", true, "ROOT"}, true},
        FactsCase{"longer name", {"Zadaduvozeze2", true, "root"}, false},
        FactsCase{"longer name at the top", {"Zadaduvozeze 2", false, ""}, false},
        FactsCase{"top of a volume", {"Zadaduvozeze", false, ""}, true},
        FactsCase{"owner without a name", {"Zadaduvozeze", true, ""}, false},
        FactsCase{"owner named like root", {"Zadaduvozeze", true, "rooted"}, false},
        FactsCase{"other name", {"bin", true, "root"}, false},
        FactsCase{"no folder at all", {"", false, ""}, false}),
    [](const testing::TestParamInfo<FactsCase>& test) {
        // Test names may only hold letters, digits and underscores, so each other character of the
        // label becomes '_'. For example, "capitals, parent of root" becomes
        // "capitals__parent_of_root".
        std::string name;
        for (char c : std::string(test.param.label)) name += std::isalnum(c) != 0 ? c : '_';
        return name;
    });

// The facts as read from a folder tree on the disk: the tree is the test's own, so its
// parent belongs to whoever runs the tests; "/" belongs to root.
TEST(DiskImageFolder, FactsReadFromTheDisk) {
    // The temporary folder is removed when `home` goes out of scope, so the tree built below lasts
    // only for this test.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const fs::path image = fs::path(home.path().toStdString()) / "Zadaduvozeze";
    // Both the image folder and a child inside it are created, so the image folder exists and is
    // not empty when its facts are read.
    fs::create_directories(image / "Quendal");
    const FolderFacts mine = DmgWndwModule::folderFacts(image);
    EXPECT_EQ(mine.name, "Zadaduvozeze");
    EXPECT_TRUE(mine.hasParent);
    EXPECT_EQ(mine.parentOwner, QFileInfo(home.path()).owner().toStdString());
    // A trailing separator still yields the folder's own name rather than an empty last part.
    EXPECT_EQ(DmgWndwModule::folderFacts(image / "").name, "Zadaduvozeze");

    // The test does not create this folder; only the name and the owner of "/" are compared.
    const FolderFacts onRoot = DmgWndwModule::folderFacts("/Zadaduvozeze");
    EXPECT_EQ(onRoot.name, "Zadaduvozeze");
    EXPECT_EQ(onRoot.parentOwner, QFileInfo("/").owner().toStdString());

    // The root has no parent and an empty name, and an empty path also reports no parent.
    const FolderFacts top = DmgWndwModule::folderFacts("/");
    EXPECT_FALSE(top.hasParent);
    EXPECT_EQ(top.name, "");
    EXPECT_FALSE(DmgWndwModule::folderFacts({}).hasParent);
}

class DiskImageCheck : public quendal_test::EngineTest {
  protected:
    // Both flags are module-wide and outlive a test, so they are reset here for the next test to
    // start clear.
    ~DiskImageCheck() override {
        DmgWndwModule::DmgWndwVar(0) = false;
        DmgWndwModule::DmgWndwVar(1) = false;
    }
};

TEST_F(DiskImageCheck, OnlyTheImageShowsTheNoticeWithTheFlagAlreadySet) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Whoever owns the test's folder, a name that only begins like the image's is none.
    const fs::path copy = fs::path(home.path().toStdString()) / "Zadaduvozeze copy";
    fs::create_directories(copy);
    // The path is stored in DmgFldritem whatever the outcome. Because "Zadaduvozeze copy" fails
    // the name rule, nothing is shown and flag 0 stays clear.
    DmgWndwModule::CheckForDmgMethod(shell, copy);
    EXPECT_EQ(DmgWndwModule::DmgFldritem, copy);
    EXPECT_TRUE(shell.shown.empty());
    EXPECT_FALSE(DmgWndwModule::DmgWndwVar(0));

    bool flagWhileShown = false;
    // The hook runs while the notice is being shown and captures flag 0 at that moment, so the
    // test can tell the flag was set before the show.
    shell.onShow[Window::DmgWndw] = [&] { flagWhileShown = DmgWndwModule::DmgWndwVar(0); };
    // The facts overload lets the test pose as the image without a folder that is really owned by
    // root.
    DmgWndwModule::CheckForDmgMethod(shell, FolderFacts{"Zadaduvozeze", true, "root"});
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::DmgWndw});
    EXPECT_TRUE(flagWhileShown);
    EXPECT_TRUE(DmgWndwModule::DmgWndwVar(0));
    // Showing the notice leaves flag 1 untouched.
    EXPECT_FALSE(DmgWndwModule::DmgWndwVar(1));
}

// The test program's own folder is no disk image.
TEST_F(DiskImageCheck, TheRunningProgramsFolder) {
    // With no argument, the check reads the running program's folder and stores it just as a given
    // path is stored.
    const fs::path folder = DmgWndwModule::applicationFolder();
    EXPECT_FALSE(folder.empty());
    DmgWndwModule::CheckForDmgMethod(shell);
    EXPECT_EQ(DmgWndwModule::DmgFldritem, folder);
    EXPECT_TRUE(shell.shown.empty());
    EXPECT_FALSE(DmgWndwModule::DmgWndwVar(0));
}

}  // namespace
