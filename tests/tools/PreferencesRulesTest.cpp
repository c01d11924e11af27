// What the preferences window loads, stages and writes back, without its widgets.

#include <fstream>
#include <iterator>

#include "engine/DmgWndwModule.h"
#include "platform/core/Folders.h"
#include "support/EngineFixture.h"
#include "tools/PreferencesRules.h"

namespace {

namespace fs = std::filesystem;
using tools::PreferencesDraft;

// The whole file is read in binary, so line endings are compared byte for byte. A missing file
// gives an empty string.
std::string prefsFile() {
    std::ifstream in(platform::programFolder() / "Quendal 11 Prefs.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct LineBreakCase {
    std::string typed;
    std::string kept;
};

class FirmNameLineBreaks : public testing::TestWithParam<LineBreakCase> {};

// Carriage returns, line feeds, U+2028 and U+2029 are dropped wherever they stand. A text of only
// breaks becomes empty.
TEST_P(FirmNameLineBreaks, AreRemovedAsTheyArrive) {
    EXPECT_EQ(tools::withoutLineBreaks(GetParam().typed), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FirmNameLineBreaks,
    testing::Values(LineBreakCase{"Jardine", "Jardine"}, LineBreakCase{"Jar\rdine", "Jardine"},
                    LineBreakCase{"Jar\r\ndine\n", "Jardine"},
                    LineBreakCase{"A\u2028B\u2029C", "ABC"},
                    // Neighbours of the separators in UTF-8 stay.
                    LineBreakCase{"\u2027\u202A\u00e4\u4e2d", "\u2027\u202A\u00e4\u4e2d"},
                    LineBreakCase{"", ""}, LineBreakCase{"\r\n\u2028", ""}));

struct EndingCase {
    std::string name;
    bool longExtension;
    std::string adapted;
};

class ExportEnding : public testing::TestWithParam<EndingCase> {};

// With the long extension, a ".qdl" ending in any case becomes ".quendal"; without it, ".quendal"
// in any case becomes ".qdl". Empty names, other endings, names already right, and "qdl" without a
// dot are returned unchanged. ".qdl" alone still counts as an ending.
TEST_P(ExportEnding, TheOtherEndingIsReplaced) {
    EXPECT_EQ(tools::withExportEnding(GetParam().name, GetParam().longExtension),
              GetParam().adapted);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportEnding,
    testing::Values(EndingCase{"Game.qdl", true, "Game.quendal"},
                    EndingCase{"Game.QDL", true, "Game.quendal"},
                    EndingCase{"Game.quendal", false, "Game.qdl"},
                    EndingCase{"Game.QuenDal", false, "Game.qdl"},
                    EndingCase{"Game.quendal", true, "Game.quendal"},
                    EndingCase{"Game.qdl", false, "Game.qdl"}, EndingCase{"", true, ""},
                    EndingCase{"", false, ""}, EndingCase{"Game.txt", false, "Game.txt"},
                    EndingCase{".qdl", true, ".quendal"}, EndingCase{"qdl", true, "qdl"},
                    EndingCase{"Spiel \u00e4.qdl", true, "Spiel \u00e4.quendal"}));

class ApplyingPreferences : public quendal_test::EngineTest {
  protected:
    // Each field the draft reads or the writer touches gets a known starting value, so the tests
    // can see which ones change.
    void SetUp() override {
        app.NameDerFirma = "Old Firm";
        app.Geldgeberfehler = true;
        app.ShowSplashScreenVar = false;
        app.SaveLongExtension = false;
        app.WndwSize = 1;
        app.NameOfSavedGame = "Voyage.qdl";
        app.LastPrefsTbVar = 1;
    }
};

TEST_F(ApplyingPreferences, TheDraftStartsFromTheGameState) {
    // The draft copies the game state. oldWndwSize records the size class at opening next to the
    // editable wndwSize.
    const PreferencesDraft draft = tools::loadPreferences(app);
    EXPECT_EQ(draft.firmName, "Old Firm");
    EXPECT_TRUE(draft.moneyLenderBug);
    EXPECT_FALSE(draft.splashScreen);
    EXPECT_FALSE(draft.longExtension);
    EXPECT_EQ(draft.wndwSize, 1);
    EXPECT_EQ(draft.oldWndwSize, 1);
}

// A loaded game's name may hold any character: the field gets it cleaned as if typed,
// so OK never takes a control character into the firm name.
TEST_F(ApplyingPreferences, ALoadedNameIsCleanedAsATypedOne) {
    app.NameDerFirma = "Old\x01 \x1b[2JFirm\t\x7f\u2028";
    PreferencesDraft draft = tools::loadPreferences(app);
    // The control characters \x01, \x1b, \t and \x7f and the separator U+2028 are dropped, while
    // the printable "[2J" after the escape stays.
    EXPECT_EQ(draft.firmName, "Old [2JFirm");
    tools::writePreferences(app, draft);
    EXPECT_EQ(app.NameDerFirma, "Old [2JFirm");
}

TEST_F(ApplyingPreferences, OkWritesTheStateAndTheFileWhateverTheNoticeSaid) {
    // Flag 1 is set as the notice's ticked box would leave it, yet the write below still happens.
    DmgWndwModule::DmgWndwVar(1) = true;
    PreferencesDraft draft = tools::loadPreferences(app);
    draft.firmName = "\u00c4bcdefghijklmnopqrstuvwxy";  // 25 characters, 26 bytes
    draft.moneyLenderBug = false;
    draft.splashScreen = true;
    draft.longExtension = true;
    app.WndwSize = 2;  // changed while the window was open: OK writes back the opening's
    tools::writePreferences(app, draft);
    // The flag is cleared before any expectation, so a failing check cannot leave it set for later
    // tests.
    DmgWndwModule::DmgWndwVar(1) = false;
    // The name is cut to 20 characters, not bytes: "Ä" counts once, so "Ä" plus "b" through "t"
    // makes 20.
    EXPECT_EQ(app.NameDerFirma, "\u00c4bcdefghijklmnopqrst");
    EXPECT_FALSE(app.Geldgeberfehler);
    EXPECT_TRUE(app.ShowSplashScreenVar);
    EXPECT_TRUE(app.SaveLongExtension);
    EXPECT_EQ(app.WndwSize, 1);
    // Turning the long extension on also renames the saved game's ending.
    EXPECT_EQ(app.NameOfSavedGame, "Voyage.quendal");
    // Against the unchanged draft in the next test, the fourth, fifth and last lines flip with
    // moneyLenderBug, splashScreen and longExtension.
    EXPECT_EQ(prefsFile(), "1\n0\n\nfalse\ntrue\n1\n0\nTrue\n");
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(ApplyingPreferences, AnEmptyNameAndAnUnchangedDraftAreWrittenAllTheSame) {
    PreferencesDraft draft = tools::loadPreferences(app);
    // An empty firm name is written as it is. With longExtension still false, the saved game keeps
    // ".qdl".
    draft.firmName.clear();
    tools::writePreferences(app, draft);
    EXPECT_EQ(app.NameDerFirma, "");
    EXPECT_EQ(app.NameOfSavedGame, "Voyage.qdl");
    EXPECT_EQ(prefsFile(), "1\n0\n\ntrue\nfalse\n1\n0\nFalse\n");
}

// A file that cannot be written: the writer's message once, the state still changed.
TEST_F(ApplyingPreferences, AFailedWriteIsReportedOnce) {
    const fs::path folder = platform::programFolder();
    // A folder with a child sits at the file's own path, so opening it for writing fails.
    fs::create_directories(folder / "Quendal 11 Prefs.txt" / "blocker");
    PreferencesDraft draft = tools::loadPreferences(app);
    draft.splashScreen = true;
    tools::writePreferences(app, draft);
    ASSERT_EQ(shell.messages.size(), 1U);
    // The one message names the file that could not be written.
    EXPECT_NE(shell.messages[0].find("Quendal 11 Prefs.txt"), std::string::npos);
    EXPECT_TRUE(app.ShowSplashScreenVar);
}

// The title is set only when the main window is brought in line with a new size class.
TEST_F(ApplyingPreferences, ClosingRefreshesAndFollowsAChangedSizeClass) {
    startUp();
    app.Hauptfenster.Titel = "unchanged";
    app.NameDerFirma = "New Firm";
    // The second argument is the size class at opening. With WndwSize still 1, only the main
    // window's text is refreshed from the firm name.
    tools::closePreferences(app, 1);
    EXPECT_EQ(app.Hauptfenster.Fenstertext0, "New Firm");
    EXPECT_EQ(app.Hauptfenster.Titel, "unchanged");

    // A size class that differs from the opening one makes closing set the title as well.
    app.WndwSize = 2;
    tools::closePreferences(app, 1);
    EXPECT_NE(app.Hauptfenster.Titel, "unchanged");
}

TEST_F(ApplyingPreferences, TheFirmFieldKeepsNoControlCharacter) {
    // The cleaned name is both returned and kept in Fix_Remove_chr13_Str. The tab goes with the
    // line breaks.
    EXPECT_EQ(tools::cleanFirmName(app, "Ja\u2029r\r\ndi\tne"), "Jardine");
    EXPECT_EQ(app.Fix_Remove_chr13_Str, "Jardine");
}

}  // namespace
