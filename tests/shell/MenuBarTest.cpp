/*
 * Checks the engine-side menu model without any widgets. It covers which titles and entries the
 * model holds and in what order, each entry's caption, shortcut text and auto-enable flag, and the
 * indexed command family. It also covers the special item kinds and the failure raised for unknown
 * entries or a missing bar. The fixture selects the English texts and points its App's MenuBar at
 * its own Menu. The menuitems accessors are then checked to reach that same menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Menu.h"
#include "engine/MenuItems.h"
#include "platform/core/Failures.h"
#include "texts/Localization.h"

namespace {

class MenuBar : public ::testing::Test {
  protected:
    MenuBar() {
        // Every caption expected below is the English one.
        texts::setActiveLanguage("english");
        // Without a bar the menuitems accessors throw, as the last failure test shows.
        app.MenuBar = &menu;
    }
    // The entries of one menu, top to bottom, without the title.
    std::vector<const MenuItem*> entriesOf(const std::string& title) const {
        std::vector<const MenuItem*> entries;
        // Titles and entries sit in one flat list, and each entry names its menu in MenuName. The
        // returned pointers point into menu.items() and are valid only while menu lives and its
        // list is unchanged.
        for (const MenuItem& entry : menu.items())
            if (entry.MenuName == title) entries.push_back(&entry);
        return entries;
    }

    App app;
    Menu menu;
};

TEST_F(MenuBar, HoldsSixMenusInBarOrder) {
    std::vector<std::string> titles;
    std::vector<std::string> captions;
    for (const MenuItem& entry : menu.items()) {
        // Titles are picked out of the same flat list as the entries, so the order collected here
        // is the bar order.
        if (!entry.isTitle()) continue;
        titles.push_back(entry.Name);
        captions.push_back(entry.Text);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"FileMenu", "EditMenu", "ViewMenu", "CommandsMenu",
                                                "WndwMenu", "HelpMenuitem"}));
    EXPECT_EQ(captions,
              (std::vector<std::string>{"&File", "&Edit", "&View", "Commands", "Window", "&Help"}));
    // View is a title with no entries at all.
    EXPECT_TRUE(entriesOf("ViewMenu").empty());
    // Entries stand right behind their title.
    EXPECT_EQ(menu.items()[1].Name, "FileNewMenu");
    EXPECT_EQ(menu.items()[1].MenuName, "FileMenu");
}

// One row of the entry table. An index of -1 looks the entry up by name alone; any other index
// picks one member of an indexed family such as FileNewMenu or ChoosenCMdMenu.
struct EntryCase {
    const char* name;
    int64_t index;
    const char* caption;
    const char* shortcut;
    bool autoEnable;
};

class MenuEntry : public MenuBar, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MenuEntry, HasItsCaptionShortcutAndAutoEnableFlag) {
    const EntryCase& c = GetParam();
    const MenuItem& entry = c.index < 0 ? menu.item(c.name) : menu.item(c.name, c.index);
    EXPECT_EQ(entry.Text, c.caption);
    EXPECT_EQ(entry.KeyboardShortcut, c.shortcut);
    EXPECT_EQ(entry.AutoEnable, c.autoEnable);
    // Every entry in the table is expected to start out visible.
    EXPECT_TRUE(entry.Visible);
}

// Shortcuts are stored as Cmd/Option text; MenuBarWidgetTest checks how they become Ctrl and Alt
// keys.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuEntry,
    ::testing::Values(EntryCase{"FileNewMenu", 0, "New Quendal", "Cmd+N", true},
                      EntryCase{"FileNewMenu", 1, "New Zebulor", "", true},
                      EntryCase{"FileOpenMenu", -1, "Open Game\u2026", "Cmd+O", false},
                      EntryCase{"FilesaveMenu", -1, "Save...", "Cmd+S", false},
                      EntryCase{"FileImportMenuitem", -1, "Import Game\u2026", "", true},
                      EntryCase{"FileExportMenuitem", -1, "Export Game as\u2026", "", true},
                      EntryCase{"FileCloseMenu", -1, "&Close", "Cmd+W", false},
                      EntryCase{"FileQuitMenu", -1, "Quit", "Cmd+Q", true},
                      EntryCase{"EditUndo", -1, "&Undo", "Cmd+Z", false},
                      EntryCase{"EditClear", -1, "&Delete", "", false},
                      EntryCase{"Voreinstellungsmenu", -1, "Preferences\u2026", "Cmd+,", true},
                      EntryCase{"EditSelectAll", -1, "Select All", "", true},
                      EntryCase{"HideCompradorMenuitem", -1, "Hide Comprador's report", "Cmd+H",
                                true},
                      EntryCase{"ChoosenCMdMenu", 2, "Sell Merchandise....", "Option+S", true},
                      EntryCase{"ChoosenCMdMenu", 3, "Visit Bank", "Option+V", true},
                      EntryCase{"ChoosenCMdMenu", 6, "Buy Ship...", "", true},
                      EntryCase{"ChoosenCMdMenu", 7, "Buy Cannon...", "", true},
                      EntryCase{"ChoosenCMdMenu", 8, "Repair Ship...", "Option+R", true},
                      EntryCase{"ChoosenCMdMenu", 9, "Elder Morrek...", "Option+E", true},
                      EntryCase{"ChoosenCMdMenu", 0, "Retire", "", true},
                      EntryCase{"WndwPrefsItem", -1, "Preferences\u2026", "", true},
                      EntryCase{"WndwZebMsgItem", -1, "O Nefrak!", "", true},
                      EntryCase{"HelpReadmeMenu", -1, "Quendal Help", "", true},
                      EntryCase{"HelpQuendalMenu", -1, "Hints about Quendal", "Cmd+Shift+?", false},
                      EntryCase{"HilfeOriginalMenu", -1, "Original Instructions", "", false},
                      EntryCase{"HilfeGeldgeberMenu", -1, "Money Lender Bug", "", true},
                      EntryCase{"AppleAbout", -1, "About Quendal", "", false}));

TEST_F(MenuBar, CommandItemsRunOneToNineAndRetireLast) {
    // Commands 1 to 9 come first and index 0, Retire, comes last, so an index does not give a
    // position in the menu.
    std::vector<int64_t> indices;
    for (const MenuItem* entry : entriesOf("CommandsMenu"))
        if (entry->Name == "ChoosenCMdMenu") indices.push_back(entry->Index);
    EXPECT_EQ(indices, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    // The report toggle heads the Commands menu, and a separator follows it before the commands.
    EXPECT_EQ(entriesOf("CommandsMenu").front()->Name, "HideCompradorMenuitem");
    EXPECT_TRUE(entriesOf("CommandsMenu")[1]->isSeparator());
    EXPECT_EQ(entriesOf("CommandsMenu").back(), &menu.item("ChoosenCMdMenu", 0));
}

TEST_F(MenuBar, TheSpecialItemsHaveTheirKinds) {
    EXPECT_EQ(menuitems::AppleAbout().Kind, MenuItemKind::AppleMenuItem);
    EXPECT_EQ(menuitems::Voreinstellungsmenu().Kind, MenuItemKind::PrefsMenuItem);
    EXPECT_EQ(menu.item("FileQuitMenu").Kind, MenuItemKind::QuitMenuItem);
    EXPECT_EQ(menu.item("UntitledSeparator2").Kind, MenuItemKind::Plain);
    // The menuitems accessor and menu.item return the very same object, not a copy.
    EXPECT_EQ(&menuitems::FileNewMenu(1), &menu.item("FileNewMenu", 1));
}

TEST_F(MenuBar, TheWindowMenuHasEightItemsWithoutShortcuts) {
    const auto entries = entriesOf("WndwMenu");
    ASSERT_EQ(entries.size(), 8u);
    for (const MenuItem* entry : entries) EXPECT_EQ(entry->KeyboardShortcut, "") << entry->Name;
}

TEST_F(MenuBar, UnknownEntriesAndAMissingBarRaiseTheNilObjectFailure) {
    EXPECT_THROW(menu.item("NoSuchItem"), platform::NilObjectException);
    // Index 10 lies past the command family's 0 to 9, so it fails like an unknown name.
    EXPECT_THROW(menu.item("ChoosenCMdMenu", 10), platform::NilObjectException);
    app.MenuBar = nullptr;
    // With no bar attached, even a known entry cannot be reached.
    EXPECT_THROW(menuitems::FileOpenMenu(), platform::NilObjectException);
}

TEST_F(MenuBar, TheProcessHasOneBar) {
    // The tests in this file use their own local Menu, not this shared one.
    EXPECT_EQ(&Menu::instance(), &Menu::instance());
}

TEST_F(MenuBar, AutoEnableSetsEveryEntrysDefaultState) {
    menu.item("FileOpenMenu").Enabled = true;
    menu.item("EditMenu").Enabled = true;
    // applyAutoEnable sets Enabled from each entry's AutoEnable flag. FileOpenMenu has the flag
    // false, so it goes off even though it was set on, and so does the Edit title.
    // FileImportMenuitem and command 5 have it true and come on.
    menu.applyAutoEnable();
    EXPECT_FALSE(menu.item("FileOpenMenu").Enabled);
    EXPECT_FALSE(menu.item("EditMenu").Enabled);
    EXPECT_TRUE(menu.item("FileImportMenuitem").Enabled);
    EXPECT_TRUE(menu.item("ChoosenCMdMenu", 5).Enabled);
}

}  // namespace
