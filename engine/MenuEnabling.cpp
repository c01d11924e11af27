#include <vector>

#include "engine/App.h"
#include "engine/DmgWndwModule.h"
#include "engine/MenuItems.h"
#include "engine/TextCompare.h"
#include "platform/core/Failures.h"
#include "platform/core/Saturating.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/Hilfetexte.h"
#include "texts/Languages.h"
#include "texts/quendaltexte.h"

using namespace menuitems;

Menu& menuitems::applicationMenuBar() {
    App& app = App::instance();
    if (app.MenuBar == nullptr) throw platform::NilObjectException("no menu bar");
    return *app.MenuBar;
}

namespace {

// Which Window menu item an open window's title stands for, tested in this order on
// the title's first six characters. The main window's row takes every title that
// begins "Quendal", the splash window's too.
struct WindowRow {
    MenuItem& (*item)();
    std::string prefix;
    bool wholeWord;
};

std::vector<WindowRow> windowRows() {
    return {
        {WndwMainItem, "Quendal", true},
        {WndwAboutItem, Languages::AboutTitel(), false},
        {WndwPrefsItem, quendaltexte::PrefsWindowTitle(), false},
        {WndwOrigItem, Hilfetexte::Hilfebutton1(), false},
        {WndwGeldgeberItem, Hilfetexte::Hilfebutton3(), false},
        {WndwHintsItem, Languages::HelpQuendalText(), false},
        {WndwZebMsgItem, "O Nefrak!", false},
        {WndwCommandsItem, CommandswindowBefehle::BefehleTitel(), false},
    };
}

bool rowMatches(const WindowRow& row, const std::string& title) {
    if (row.wholeWord) return textcompare::startsWith(title, row.prefix);
    return textcompare::equal(textcompare::left(title, 6), textcompare::left(row.prefix, 6));
}

}  // namespace

void App::Event_EnableMenuItems() {
    applicationMenuBar().applyAutoEnable();

    AppleAbout().Enabled = true;
    FileNewMenu(0).Enabled = true;
    FileNewMenu(1).Enabled = true;
    // Running from the disk image leaves both at their default: disabled.
    if (!DmgWndwModule::DmgWndwVar(0)) {
        const bool folder = !PathtosavedGames.empty() && PathtosavedGames != "Not available yet";
        FileOpenMenu().Enabled = folder;
        FilesaveMenu().Enabled = folder;
    }

    HelpQuendalMenu().Enabled = true;
    // The item stays in the menu, but there is no help book on this desktop to open.
    HelpReadmeMenu().Enabled = false;
    HilfeOriginalMenu().Enabled = true;
    HilfeGeldgeberMenu().Enabled = true;
    Voreinstellungsmenu().Enabled = true;

    MenuItem& comprador = HideCompradorMenuitem();
    if (Hauptfenster.PagePanel1 == 1) {
        comprador.Enabled = true;
        comprador.Text = CommandswindowBefehle::HideCompradorText();
    } else if (Hauptfenster.PagePanel1 == 0) {
        comprador.Text = CommandswindowBefehle::ShowCompradorText();
        comprador.Enabled = !Hauptfenster.CompradorText.empty();
    }

    CommandsMenu().Enabled = true;
    ChoosenCMdMenu(3).Text = CommandswindowBefehle::Befehl3() + "\u2026";
    // Cash and bank only: a debt of any size does not keep a millionaire from retiring.
    ChoosenCMdMenu(0).Enabled = sat::add(Zahlen(0), Zahlen(2)) > 999999;
    ShipBelegtMethode();
    ChoosenCMdMenu(6).Enabled = PriceForNewShip >= 1;
    ChoosenCMdMenu(7).Enabled = PriceForNewCannon >= 1;
    const bool hongKong = AktuellerOrt == 0;
    ChoosenCMdMenu(3).Enabled = hongKong;
    ChoosenCMdMenu(4).Enabled = hongKong;
    ChoosenCMdMenu(8).Enabled = hongKong && ShipStatus < 100;
    ChoosenCMdMenu(9).Enabled = hongKong;

    WndwPrefsItem().Text = textcompare::withoutLastCharacter(Languages::EditPrefsText());

    const std::vector<WindowRow> rows = windowRows();
    for (const WindowRow& row : rows) row.item().Enabled = false;
    for (const WindowRow& row : rows) row.item().Visible = false;
    const std::vector<std::string> titles = shell().openWindowTitles();
    for (auto title = titles.rbegin(); title != titles.rend(); ++title) {
        for (const WindowRow& row : rows) {
            if (!rowMatches(row, *title)) continue;
            row.item().Visible = true;
            row.item().Enabled = true;
            break;
        }
    }
    // Nothing else opens the commands window, so its item is always there.
    WndwCommandsItem().Visible = true;
    WndwCommandsItem().Enabled = true;
}
