/*
 * Checks the enabling pass App::Event_EnableMenuItems against the menu model alone. It covers
 * which commands the game state switches on, the fixed entries, captions the pass rewrites, Open
 * and Save against the saved-games folder and the disk image flag, the report toggle, the hold
 * figures it recomputes, and the Window entries matched to open window titles. Each test sets App
 * fields, runs the pass once, and reads Enabled, Visible or Text back from the model. The fixture
 * attaches its Menu in the constructor and starts the engine in SetUp. Its destructor clears the
 * disk image flag, a module-wide value the next test would otherwise see.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/DmgWndwModule.h"
#include "engine/Menu.h"
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

class MenuEnabling : public EngineTest {
  protected:
    MenuEnabling() { app.MenuBar = &menu; }
    ~MenuEnabling() override { DmgWndwModule::DmgWndwVar(0) = false; }
    void SetUp() override { startUp(); }
    MenuItem& item(const char* name) { return menu.item(name); }
    MenuItem& command(int64_t index) { return menu.item("ChoosenCMdMenu", index); }

    Menu menu;
};

struct CommandsCase {
    const char* what;
    // The test stores cash, bank and debt in Zahlen(0), Zahlen(2) and Zahlen(3).
    int64_t cash, bank, debt, port, condition, shipPrice, cannonPrice;
    // Enabled state of the command items with the index numbers 0 to 9.
    std::vector<bool> enabled;
};

class CommandsByState : public MenuEnabling, public ::testing::WithParamInterface<CommandsCase> {};

TEST_P(CommandsByState, FollowTheGameState) {
    const CommandsCase& c = GetParam();
    app.Zahlen(0) = c.cash;
    app.Zahlen(2) = c.bank;
    app.Zahlen(3) = c.debt;
    app.AktuellerOrt = c.port;
    app.ShipStatus = c.condition;
    app.PriceForNewShip = c.shipPrice;
    app.PriceForNewCannon = c.cannonPrice;
    app.Event_EnableMenuItems();
    // How to read the rows. In Hong Kong (port 0), commands 3, 4 and 9 are on; elsewhere they are
    // off. Command 8 is on only in Hong Kong with ShipStatus below 100. Commands 6 and 7 follow a
    // nonzero ship or cannon price. Retire, command 0, needs cash plus bank of at least a million:
    // 600000 + 400000 turns it on, 600000 + 399999 does not, and a debt of 5000000 does not take
    // it away.
    for (int64_t i = 0; i <= 9; ++i) EXPECT_EQ(command(i).Enabled, c.enabled[i]) << "index " << i;
}

// Index:                            0  1  2  3  4  5  6  7  8  9
INSTANTIATE_TEST_SUITE_P(
    States, CommandsByState,
    ::testing::Values(
        CommandsCase{
            "Hong Kong, sound ship", 0, 0, 0, 0, 100, 0, 0, {0, 1, 1, 1, 1, 1, 0, 0, 0, 1}},
        CommandsCase{
            "Hong Kong, damaged ship", 0, 0, 0, 0, 99, 0, 0, {0, 1, 1, 1, 1, 1, 0, 0, 1, 1}},
        CommandsCase{"elsewhere, damaged, both offers",
                     0,
                     0,
                     0,
                     4,
                     10,
                     1,
                     1,
                     {0, 1, 1, 0, 0, 1, 1, 1, 0, 0}},
        CommandsCase{"a million in cash and bank",
                     600000,
                     400000,
                     0,
                     2,
                     100,
                     0,
                     0,
                     {1, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
        CommandsCase{"one short of a million",
                     600000,
                     399999,
                     0,
                     2,
                     100,
                     0,
                     0,
                     {0, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
        CommandsCase{"a debt does not count",
                     600000,
                     400000,
                     5000000,
                     0,
                     100,
                     0,
                     0,
                     {1, 1, 1, 1, 1, 1, 0, 0, 0, 1}}));

TEST_F(MenuEnabling, TheFixedItemsAreEnabledAndTheHelpBookIsNot) {
    app.Event_EnableMenuItems();
    // The CommandsMenu title is checked along with the entries, and every name listed is on
    // whatever the state.
    for (const char* name : {"AppleAbout", "HelpQuendalMenu", "HilfeOriginalMenu",
                             "HilfeGeldgeberMenu", "Voreinstellungsmenu", "CommandsMenu",
                             "FileImportMenuitem", "FileExportMenuitem", "FileQuitMenu"})
        EXPECT_TRUE(item(name).Enabled) << name;
    EXPECT_TRUE(menu.item("FileNewMenu", 0).Enabled);
    EXPECT_TRUE(menu.item("FileNewMenu", 1).Enabled);
    EXPECT_FALSE(item("HelpReadmeMenu").Enabled);
    // Close stays off here, since this test activates no window for it to close.
    EXPECT_FALSE(item("FileCloseMenu").Enabled);
}

TEST_F(MenuEnabling, CaptionsThatFollowThePass) {
    app.Event_EnableMenuItems();
    // The pass gives the bank command an ellipsis its table caption lacks, and it drops the
    // ellipsis from the Window menu's Preferences while the Edit menu's Preferences keeps its own.
    EXPECT_EQ(command(3).Text, "Visit Bank\u2026");
    EXPECT_EQ(item("WndwPrefsItem").Text, "Preferences");
    EXPECT_EQ(item("Voreinstellungsmenu").Text, "Preferences\u2026");
}

struct FolderCase {
    const char* path;
    bool diskImage;
    bool enabled;
};

class OpenAndSave : public MenuEnabling, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(OpenAndSave, NeedASavedGamesFolderAndNoDiskImage) {
    // Open and Save go off for an empty path or "Not available yet", and a disk image turns them
    // off even when a real folder is set.
    app.PathtosavedGames = GetParam().path;
    DmgWndwModule::DmgWndwVar(0) = GetParam().diskImage;
    app.Event_EnableMenuItems();
    EXPECT_EQ(item("FileOpenMenu").Enabled, GetParam().enabled);
    EXPECT_EQ(item("FilesaveMenu").Enabled, GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Folders, OpenAndSave,
                         ::testing::Values(FolderCase{"/home/q/Saved Games", false, true},
                                           FolderCase{"", false, false},
                                           FolderCase{"Not available yet", false, false},
                                           FolderCase{"/home/q/Saved Games", true, false}));

TEST_F(MenuEnabling, TheReportItemShowsOrHidesTheReport) {
    MenuItem& comprador = item("HideCompradorMenuitem");
    app.Hauptfenster.PagePanel1 = 0;
    // Page 0 means the report is hidden: the caption offers Show, and the entry is off until there
    // is report text to show.
    app.Event_EnableMenuItems();
    EXPECT_EQ(comprador.Text, "Show Comprador's report");
    EXPECT_FALSE(comprador.Enabled);

    app.Hauptfenster.CompradorText = "Storm, Quendal!";
    app.Event_EnableMenuItems();
    EXPECT_TRUE(comprador.Enabled);

    app.Hauptfenster.PagePanel1 = 1;
    app.Hauptfenster.CompradorText.clear();
    // Page 1 offers Hide, and the entry stays on even with the report text cleared.
    app.Event_EnableMenuItems();
    EXPECT_EQ(comprador.Text, "Hide Comprador's report");
    EXPECT_TRUE(comprador.Enabled);
}

TEST_F(MenuEnabling, TheUsedHoldIsRecomputed) {
    app.Statistik0(1) = 7;
    app.Zahlen(1) = 2;
    app.ShipsHold = 60;
    app.Event_EnableMenuItems();
    // With Statistik0(1) 7, Zahlen(1) 2 and a hold of 60, the pass gives 27 used, and free is 60 −
    // 27 = 33.
    EXPECT_EQ(app.ShipBelegt, 27);
    EXPECT_EQ(app.ShipFree, 33);
}

struct WindowCase {
    std::vector<std::string> titles;
    std::vector<std::string> shown;  // Window menu items visible and enabled
};

class WindowMenu : public MenuEnabling, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowMenu, ShowsAnItemOnlyWhileAWindowOfItsTitleIsOpen) {
    // For each Window entry, Visible and Enabled must both match the one expected value, so a
    // hidden entry is never left enabled.
    shell.openTitles = GetParam().titles;
    app.Event_EnableMenuItems();
    for (const char* name :
         {"WndwMainItem", "WndwAboutItem", "WndwPrefsItem", "WndwOrigItem", "WndwGeldgeberItem",
          "WndwHintsItem", "WndwZebMsgItem", "WndwCommandsItem"}) {
        // Nothing else opens the commands window: its item is always there.
        const bool expected = std::string(name) == "WndwCommandsItem" ||
                              std::find(GetParam().shown.begin(), GetParam().shown.end(), name) !=
                                  GetParam().shown.end();
        EXPECT_EQ(item(name).Visible, expected) << name;
        EXPECT_EQ(item(name).Enabled, expected) << name;
    }
}

// Case does not matter: "HINTS ABOUT QUENDAL" still shows the hints entry, while "Hint" and "Quit
// Trading" match nothing.
INSTANTIATE_TEST_SUITE_P(
    Titles, WindowMenu,
    ::testing::Values(
        WindowCase{{}, {}}, WindowCase{{"Quendal (macOS) Remake"}, {"WndwMainItem"}},
        // The splash window counts as the main window.
        WindowCase{{"Quendal!"}, {"WndwMainItem"}},
        WindowCase{{"Quendal (macOS) Remake ('Jardine')", "HINTS ABOUT QUENDAL", "O Nefrak!"},
                   {"WndwMainItem", "WndwHintsItem", "WndwZebMsgItem"}},
        // Six characters decide: "Preferences (Quendal)", "About Quendal",
        // "Original Instructions", "Money Lender Bug".
        WindowCase{{"Prefer", "About something", "Origins", "Money talks"},
                   {"WndwPrefsItem", "WndwAboutItem", "WndwOrigItem", "WndwGeldgeberItem"}},
        WindowCase{{"Quit Trading", "Hint"}, {}}));

}  // namespace
