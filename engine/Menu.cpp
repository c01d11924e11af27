/*
 * Builds the menu bar as one flat list. Each of the six build steps appends a title row and then
 * that menu's rows, copying the title's name into each row's MenuName. Captions are fetched from
 * the language texts when the constructor runs. Lookups scan the list from the start and throw
 * when nothing matches; rows that share a name form an array told apart by Index. AutoEnable holds
 * each row's default state, which applyAutoEnable copies into Enabled at the start of every
 * enabling pass.
 */
#include "engine/Menu.h"

#include "platform/core/Failures.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/Hilfetexte.h"
#include "texts/Languages.h"

namespace {

constexpr MenuItemKind kPlain = MenuItemKind::Plain;
// -1 marks a row outside any array and matches MenuItem's default Index.
constexpr int64_t kNoIndex = -1;
constexpr bool kOn = true;
constexpr bool kOff = false;

// A function-local static, created on first call. instance() fills it.
std::unique_ptr<Menu>& theMenu() {
    static std::unique_ptr<Menu> menu;
    return menu;
}

}  // namespace

Menu::Menu() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

Menu& Menu::instance() {
    // The constructor runs inside make_unique, and the pointer is assigned only after it returns.
    if (!theMenu()) theMenu() = std::make_unique<Menu>();
    return *theMenu();
}

MenuItem& Menu::item(std::string_view name) {
    // The first row with the name wins. For an array this is the first listed:
    // item("ChoosenCMdMenu") yields index 1, not 0.
    for (MenuItem& entry : items_)
        if (entry.Name == name) return entry;
    throw platform::NilObjectException("no menu item " + std::string(name));
}

MenuItem& Menu::item(std::string_view name, int64_t index) {
    // Both name and index must match. ("ChoosenCMdMenu", 0) finds the retire row, which is listed
    // last.
    for (MenuItem& entry : items_)
        if (entry.Name == name && entry.Index == index) return entry;
    throw platform::NilObjectException("no menu item " + std::string(name) + "(" +
                                       std::to_string(index) + ")");
}

void Menu::applyAutoEnable() {
    // Titles and separators are reset too; Visible is left untouched.
    for (MenuItem& entry : items_) entry.Enabled = entry.AutoEnable;
}

void Menu::addMenu(const char* title, bool autoEnable, std::string caption,
                   const std::vector<Row>& rows) {
    // The title row keeps Index -1, Plain kind and an empty MenuName, and isTitle recognises it by
    // that empty MenuName.
    MenuItem head;
    head.Name = title;
    head.AutoEnable = autoEnable;
    head.Text = std::move(caption);
    items_.push_back(std::move(head));
    for (const Row& row : rows) {
        MenuItem entry;
        entry.Name = row.name;
        entry.Kind = row.kind;
        entry.AutoEnable = row.autoEnable;
        entry.Index = row.index;
        entry.Text = row.text;
        entry.KeyboardShortcut = row.shortcut;
        entry.MenuName = title;
        items_.push_back(std::move(entry));
    }
}

void Menu::Untitled0() {
    // Open, Save and Close start disabled. The enabling pass turns Open and Save on when a save
    // folder is known, but does not switch Close on.
    addMenu("FileMenu", kOff, Languages::FileMenuName(),
            {
                {"FileNewMenu", kPlain, Languages::FileNew(), "Cmd+N", 0, kOn},
                {"FileNewMenu", kPlain, Languages::NewZebulorText(), "", 1, kOn},
                {"UntitledSeparator1", kPlain, "-", "", kNoIndex, kOn},
                {"FileOpenMenu", kPlain, Languages::FileOpen(), "Cmd+O", kNoIndex, kOff},
                {"FilesaveMenu", kPlain, Languages::FileSave(), "Cmd+S", kNoIndex, kOff},
                {"UntitledSeparator2", kPlain, "-", "", kNoIndex, kOn},
                {"FileImportMenuitem", kPlain, Languages::FileimportText(), "", kNoIndex, kOn},
                {"FileExportMenuitem", kPlain, Languages::FileExportText(), "", kNoIndex, kOn},
                {"UntitledSeparator3", kPlain, "-", "", kNoIndex, kOn},
                {"FileCloseMenu", kPlain, Languages::FileClose(), "Cmd+W", kNoIndex, kOff},
                {"FileQuitMenu", MenuItemKind::QuitMenuItem, Languages::FileQuit(), "Cmd+Q",
                 kNoIndex, kOn},
            });
}

void Menu::Untitled1() {
    // Every edit command is off by default. Only the preferences and select-all rows are
    // auto-enabled, and the title itself is not.
    addMenu("EditMenu", kOff, Languages::EditMenuName(),
            {
                {"EditUndo", kPlain, Languages::EditUndoText(), "Cmd+Z", kNoIndex, kOff},
                {"UntitledMenu1", kPlain, "-", "", kNoIndex, kOff},
                {"EditCut", kPlain, Languages::EditCutText(), "Cmd+X", kNoIndex, kOff},
                {"EditCopy", kPlain, Languages::EditCopyText(), "Cmd+C", kNoIndex, kOff},
                {"EditPaste", kPlain, Languages::EditPasteText(), "Cmd+V", kNoIndex, kOff},
                {"EditClear", kPlain, Languages::EditDeleteText(), "", kNoIndex, kOff},
                {"UntitledMenu0", kPlain, "-", "", kNoIndex, kOff},
                {"Voreinstellungsmenu", MenuItemKind::PrefsMenuItem, Languages::EditPrefsText(),
                 "Cmd+,", kNoIndex, kOn},
                {"EditSelectAll", kPlain, Languages::EditSelectAllText(), "", kNoIndex, kOn},
            });
}

void Menu::Untitled2() {
    // Only a title row is added, with no entries.
    addMenu("ViewMenu", kOn, Languages::ViewMenuText(), {});
}

void Menu::Untitled3() {
    using namespace CommandswindowBefehle;
    // Each row's index is the command number RunTradeCommand switches on. The list order differs
    // from index order: 0 (retire) comes last, after 1–9.
    addMenu("CommandsMenu", kOn, CmdMenuText(),
            {
                {"HideCompradorMenuitem", kPlain, HideCompradorText(), "Cmd+H", kNoIndex, kOn},
                {"UntitledSeparator", kPlain, "-", "", kNoIndex, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl1MenuText(), "Option+B", 1, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl2MenuText(), "Option+S", 2, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl3(), "Option+V", 3, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl4MenuText(), "Option+T", 4, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl5MenuText(), "Option+Q", 5, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl6MenuText(), "", 6, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl7MenuText(), "", 7, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl8MenuText(), "Option+R", 8, kOn},
                {"ChoosenCMdMenu", kPlain, "Elder Morrek...", "Option+E", 9, kOn},
                {"ChoosenCMdMenu", kPlain, Befehl0(), "", 0, kOn},
            });
}

void Menu::Untitled4() {
    // The enabling pass hides and disables these rows until a window with a matching title is
    // open, except the commands row, which is always shown.
    addMenu(
        "WndwMenu", kOn, Languages::WndwMenuText(),
        {
            {"WndwMainItem", kPlain, Languages::WndwMainText(), "", kNoIndex, kOn},
            {"WndwAboutItem", kPlain, Languages::AboutTitel(), "", kNoIndex, kOn},
            {"WndwPrefsItem", kPlain, Languages::EditPrefsText(), "", kNoIndex, kOn},
            {"WndwOrigItem", kPlain, Hilfetexte::Hilfebutton1(), "", kNoIndex, kOn},
            {"WndwGeldgeberItem", kPlain, Hilfetexte::Hilfebutton3(), "", kNoIndex, kOn},
            {"WndwHintsItem", kPlain, Languages::HelpQuendalText(), "", kNoIndex, kOn},
            {"WndwZebMsgItem", kPlain, "O Nefrak!", "", kNoIndex, kOn},
            {"WndwCommandsItem", kPlain, CommandswindowBefehle::BefehleTitel(), "", kNoIndex, kOn},
        });
}

void Menu::Untitled5() {
    // The title and the About row start disabled. The enabling pass then switches About, Quendal
    // help and the two Hilfe rows on, and Readme off.
    addMenu("HelpMenuitem", kOff, Languages::HelpMenuText(),
            {
                // No shortcut: there is no help book here for it to open.
                {"HelpReadmeMenu", kPlain, Languages::HelpReadmeText(), "", kNoIndex, kOn},
                {"HelpQuendalMenu", kPlain, Languages::HelpQuendalText(), "Cmd+Shift+?", kNoIndex,
                 kOff},
                {"HilfeOriginalMenu", kPlain, Hilfetexte::Hilfebutton1(), "", kNoIndex, kOff},
                {"HilfeGeldgeberMenu", kPlain, Hilfetexte::Hilfebutton3(), "", kNoIndex, kOn},
                {"AppleAbout", MenuItemKind::AppleMenuItem, Languages::AboutTitel(), "", kNoIndex,
                 kOff},
            });
}
