// The preferences files: the table, the version-11 writer, both readers and the choice.

#include "FilesFixture.h"
#include "engine/DmgWndwModule.h"
#include "engine/Menu.h"
#include "files/Preferences.h"

namespace {

using files::parsePreferences;
using files::Preferences;
using files::PreferencesVersion;
using files_test::FilesTest;
namespace fs = std::filesystem;

// Tests the preferences: the table of settings and its start values, the writer of the eight-line
// version-11 file, the readers of the version-11 and version-10 files, and the choice of which
// file is read. The file tests set fields on the fixture's app and call SavePreferences,
// ReadPreferencesPre, Event_Open or Event_Close. They then check the fields, the text on disk and
// the shell's messages. parsePreferences is also driven directly with lists of lines, where a
// value of none means the setting keeps its default.
TEST(PreferencesTable, StartValuesAreTheFreshApplications) {
    App app;
    // The values taken from an app and the settings table have the same count, so no setting is
    // left out of a Preferences.
    EXPECT_EQ(Preferences::of(app).values.size(), files::preferenceSettings().size());
    EXPECT_EQ(app.PathtoSavedGmsVar, 0);
    EXPECT_EQ(app.PathtosavedGames, "");
    EXPECT_FALSE(app.Geldgeberfehler);
    EXPECT_FALSE(app.SaveLongExtension);
    EXPECT_EQ(app.LastPrefsTbVar, 0);
    EXPECT_EQ(app.ShTsize, 0);
    EXPECT_FALSE(app.ShowSplashScreenVar);
    const Preferences start = Preferences::startValues();
    EXPECT_EQ(start.value("Geldgeberfehler"), files::PreferenceValue(false));
    EXPECT_EQ(start.value("WndwSize"), std::nullopt);  // only the old file holds it
    // An unknown key throws rather than answering none, so a misspelt key in a test fails loudly
    // instead of passing as "keeps its default".
    EXPECT_THROW(start.value("NoSuchSetting"), std::out_of_range);
}

class PreferencesFiles : public FilesTest {
  protected:
    // Both files sit in the program folder the fixture provides; the save writes only the
    // version-11 name.
    fs::path file11() const { return program() / "Quendal 11 Prefs.txt"; }
    fs::path file10() const { return program() / "Quendal 10 Prefs.txt"; }
    // Gives most settings a value other than their start value, so a skipped or swapped line would
    // show in the file text.
    void setAll() {
        app.PathtoSavedGmsVar = 1;
        app.PathtosavedGames = "/home/q/Documents/Quendal Remake";
        app.Geldgeberfehler = true;
        app.SaveLongExtension = false;
        app.LastPrefsTbVar = 1;
        app.ShTsize = 14;
        app.ShowSplashScreenVar = true;
    }
};

TEST_F(PreferencesFiles, TheEightLinesOfTheFile) {
    setAll();
    app.SavePreferences();
    EXPECT_EQ(read(file11()), "1\n1\n/home/q/Documents/Quendal Remake\ntrue\nfalse\n1\n14\nTrue\n");
    app.ShowSplashScreenVar = false;
    app.Geldgeberfehler = false;
    app.SaveLongExtension = true;
    app.LastPrefsTbVar = 2;
    // A page of 2 is written as 0 and the app's own field is reset to 0 as well, while a negative
    // size is written as it is.
    app.ShTsize = -3;
    app.SavePreferences();
    EXPECT_EQ(read(file11()),
              "1\n1\n/home/q/Documents/Quendal Remake\nfalse\ntrue\n0\n-3\nFalse\n");
    EXPECT_EQ(app.LastPrefsTbVar, 0);
    // A save that succeeds puts no message on the shell.
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(PreferencesFiles, WrittenAndReadBack) {
    setAll();
    app.SavePreferences();
    const Preferences written = Preferences::of(app);
    App fresh;
    // A fresh app reading the same folder ends with settings equal to those written, so the writer
    // and the reader agree on the layout.
    fresh.ReadPreferencesPre();
    EXPECT_EQ(Preferences::of(fresh), written);
}

TEST_F(PreferencesFiles, TheVersion10FileWhenThereIsNoUsableVersion11File) {
    write(file10(), "1\n0\n/old/Saved Games\nTRUE\ntrue\n2\n1\n12\ntrue\n");
    for (bool unreadable11 : {false, true}) {
        // A folder in the place of the newer file: there, but nothing to read.
        if (unreadable11) fs::create_directories(file11());
        App fresh;
        fresh.ReadPreferencesPre();
        EXPECT_EQ(fresh.PathtosavedGames, "/old/Saved Games");
        EXPECT_TRUE(fresh.Geldgeberfehler);
        EXPECT_TRUE(fresh.SaveLongExtension);
        EXPECT_EQ(fresh.WndwSize, 2);
        EXPECT_EQ(fresh.LastPrefsTbVar, 1);
        EXPECT_EQ(fresh.ShTsize, 12);
        EXPECT_TRUE(fresh.ShowSplashScreenVar);
    }
}

TEST_F(PreferencesFiles, BothFilesThereTheNewerIsReadAndTheOlderStays) {
    const std::string old = "1\n0\n/old\ntrue\ntrue\n2\n1\n12\ntrue\n";
    write(file10(), old);
    write(file11(), "1\n0\n/new\nfalse\nfalse\n0\n9\nFalse\n");
    // With both files present the values come from the version-11 file.
    app.ReadPreferencesPre();
    EXPECT_EQ(app.PathtosavedGames, "/new");
    EXPECT_FALSE(app.Geldgeberfehler);
    EXPECT_EQ(app.ShTsize, 9);
    // Reading leaves the older file byte for byte as it was.
    EXPECT_EQ(read(file10()), old);
}

TEST_F(PreferencesFiles, NoFileOrNoFolderKeepsTheStartValues) {
    app.PathtosavedGames = "/made/at/start";
    // With neither file present the value set before the read survives.
    app.ReadPreferencesPre();
    EXPECT_EQ(app.PathtosavedGames, "/made/at/start");
    write(file11(), "");
    app.ReadPreferencesPre();
    EXPECT_EQ(app.PathtosavedGames, "/made/at/start");  // an empty file holds no path
    // A file in the place of the program folder.
    fs::remove_all(program());
    write(program(), "not a folder");
    app.PathtosavedGames = "/kept";
    app.LastPrefsTbVar = 7;
    // With the program folder unusable nothing is read, and the path is kept, yet the page 7 still
    // ends as 0.
    app.ReadPreferencesPre();
    EXPECT_EQ(app.PathtosavedGames, "/kept");
    EXPECT_EQ(app.LastPrefsTbVar, 0);
}

// One parse check; the name is streamed with a failure so the failing case can be told apart.
struct LineCase {
    const char* name;
    std::vector<std::string> lines;
    const char* key;
    std::optional<files::PreferenceValue> value;  // none: the setting keeps its default
};

TEST(PreferencesParse, EachLineByItsForm) {
    // full is a valid version-11 file, and with replaces one line, counted from 1, so each case
    // tests that line alone.
    const std::vector<std::string> full = {"1", "1.7", "/p", "True", "tRUE", "1", "11", "true"};
    auto with = [&full](std::size_t line, std::string text) {
        auto lines = full;
        lines[line - 1] = std::move(text);
        return lines;
    };
    // Numbers drop a fraction and accept leading blanks and one plus sign. Flags are true or false
    // in any case and nothing else. The page turns 5 and -1 into 0. A path must be absolute and is
    // kept with its blanks. Lines past the end keep their defaults.
    const LineCase cases[] = {
        {"a fraction", full, "PathtoSavedGmsVar", int64_t{1}},
        {"letters", with(2, "abc"), "PathtoSavedGmsVar", std::nullopt},
        {"blanks and a plus", with(2, " +1"), "PathtoSavedGmsVar", int64_t{1}},
        {"flag any case", full, "Geldgeberfehler", true},
        {"flag mixed case", full, "SaveLongExtension", true},
        {"false any case", with(5, "FALSE"), "SaveLongExtension", false},
        {"a digit is no flag", with(4, "1"), "Geldgeberfehler", std::nullopt},
        {"another word", with(5, "yes"), "SaveLongExtension", std::nullopt},
        {"capital flag", full, "ShowSplashScreenVar", true},
        {"page 5", with(6, "5"), "LastPrefsTbVar", int64_t{0}},
        {"page -1", with(6, "-1"), "LastPrefsTbVar", int64_t{0}},
        {"page 1", full, "LastPrefsTbVar", int64_t{1}},
        {"page +1", with(6, "+1"), "LastPrefsTbVar", int64_t{1}},
        {"negative size", with(7, "-4"), "ShTsize", int64_t{-4}},
        {"size +3", with(7, "+3"), "ShTsize", int64_t{3}},
        {"a path as it is", with(3, "/home/q/ Saved  Games "), "PathtosavedGames",
         std::string("/home/q/ Saved  Games ")},
        {"not available yet", with(3, "Not available yet"), "PathtosavedGames", std::nullopt},
        {"an empty path", with(3, ""), "PathtosavedGames", std::nullopt},
        {"a relative path", with(3, "Saved Games"), "PathtosavedGames", std::nullopt},
        {"three lines", {"1", "0", "/p"}, "ShowSplashScreenVar", std::nullopt},
        {"three lines, size", {"1", "0", "/p"}, "ShTsize", std::nullopt},
        {"nothing", {}, "PathtosavedGames", std::nullopt},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(parsePreferences(c.lines, PreferencesVersion::V11).value(c.key), c.value)
            << c.name;
    // Even a full version-11 file leaves the window size unset, since its layout has no line for
    // it.
    EXPECT_EQ(parsePreferences(full, PreferencesVersion::V11).value("WndwSize"), std::nullopt);
}

// A damaged file never switches off saving: what it does not hold takes its default,
// the saved-games path the one the folder check found, and the file written at the
// close is whole again.
TEST_F(PreferencesFiles, ADamagedFileStartsAGameThatCanSaveAndOpen) {
    // The junk case mixes control bytes, a CRLF ending, blank lines, a word and a 5000-byte line.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"two lines", "1\n0\n"},
        {"junk", "\x01\xff junk\r\n\n\nmaybe\n" + std::string(5000, 'x') + "\n"},
    };
    // Event_EnableMenuItems works on the app's MenuBar, so a local menu is attached here and
    // detached before it goes out of scope.
    Menu menu;
    app.MenuBar = &menu;
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(program());
        write(file11(), text);
        app.PathtosavedGames.clear();
        // The folder check only works while Programmstart is true and FldrsCheckedApp is false. It
        // runs before the read, so the path it finds stands when the file holds none.
        app.Programmstart = true;
        app.FldrsCheckedApp = false;
        app.CheckFoldersExternal();
        app.ReadPreferencesPre();
        app.Programmstart = false;
        const fs::path savedGames = program() / "Saved Games";
        // The path comes from the folder check, not from the damaged file.
        EXPECT_EQ(app.PathtosavedGames, savedGames.string());
        app.Event_EnableMenuItems();
        EXPECT_TRUE(menu.item("FileOpenMenu").Enabled);
        EXPECT_TRUE(menu.item("FilesaveMenu").Enabled);
        app.AboutToSaveaGame = true;
        app.SelectedSlot = 2;
        // Saving to slot 2 must succeed and create that slot's file in the found folder.
        EXPECT_TRUE(app.FileSaveMethod());
        EXPECT_TRUE(fs::exists(savedGames / "2.quendal"));
        const int64_t savedMonth = app.Month;
        app.FileOpenMethod();  // the slot comes back, one month on
        EXPECT_EQ(app.Month, savedMonth + 1);
        app.SavePreferences();
        // The close writes every line: defaults everywhere but the path from the folder check.
        EXPECT_EQ(read(file11()), "1\n0\n" + savedGames.string() + "\nfalse\nfalse\n0\n0\nFalse\n");
    }
    app.MenuBar = nullptr;
    // None of the three damaged files produced a message.
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(PreferencesFiles, AFileThatCannotBeWrittenSaysSoOnce) {
    fs::remove_all(program());
    write(program(), "a file where the folder should be");
    app.SavePreferences();
    // A failed write gives exactly one message, and that message names the file.
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("Quendal 11 Prefs.txt"), std::string::npos);
}

TEST_F(PreferencesFiles, TheStartReadsThemAndShowsTheSplashWhenAsked) {
    write(file11(), "1\n0\n/mine\nfalse\nfalse\n0\n0\nTrue\n");
    script(quendal_test::quietHongKongArrival());
    // The start reads the version-11 file: its splash line True makes the start window the first
    // one shown, and its path line is taken.
    app.Event_Open();
    ASSERT_GE(shell.shown.size(), 2u);
    EXPECT_EQ(shell.shown[0], Window::StartFenster);
    EXPECT_EQ(app.PathtosavedGames, "/mine");
}

// Closing saves the preferences unless the disk-image notice's box says not to.
TEST_F(PreferencesFiles, ClosingSavesThemUnlessTheNoticeForbids) {
    app.ShTsize = 16;
    // With the notice's setting 1 on, closing writes no preferences file at all.
    DmgWndwModule::DmgWndwVar(1) = true;
    app.Event_Close();
    DmgWndwModule::DmgWndwVar(1) = false;
    EXPECT_FALSE(fs::exists(file11()));
    // With it off, closing writes the file; its seventh line, index 6, holds the size.
    app.Event_Close();
    EXPECT_EQ(linesOf(read(file11())).at(6), "16");
}

}  // namespace
