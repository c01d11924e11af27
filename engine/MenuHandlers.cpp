/*
 * Binds menu item names to App handlers and implements those handlers. _ApplicationAddMenuHandlers
 * stores one lambda per name in app.MenuHandlers, all with one int64_t parameter that only the
 * array items use. Every handler shown returns false. Commands menu choices pass through
 * RunTradeCommand and then a full refresh. Window menu handlers walk the open window titles from
 * last to first and show the window whose title matches.
 */
#include "engine/App.h"
#include "engine/Menu.h"
#include "engine/TextCompare.h"
#include "platform/core/Environment.h"
#include "platform/core/Saturating.h"
#include "texts/GeldTexte.h"
#include "texts/Hilfetexte.h"
#include "texts/Languages.h"
#include "texts/Reisetexte.h"
#include "texts/quendaltexte.h"

namespace {

// Only goods 0–3 are summed; slot 4 of the five-slot array is left out. sat::add caps the total
// instead of wrapping.
int64_t sumOf(const App::Array<int64_t, 5>& goods) {
    int64_t sum = 0;
    for (int64_t i = 0; i <= 3; ++i) sum = sat::add(sum, goods(i));
    return sum;
}

// Brings the window to the front once for every open window whose title matches.
template <typename Matches>
bool bringToFront(App& app, Window window, Matches matches) {
    // The titles are a copy, so showing windows during the walk cannot change the list being
    // walked. Two matching titles call showWindow twice for the same window.
    const std::vector<std::string> titles = app.shell().openWindowTitles();
    for (auto title = titles.rbegin(); title != titles.rend(); ++title)
        if (matches(*title)) app.shell().showWindow(window);
    // Always false, like every handler here.
    return false;
}

// The same for the windows whose title is exactly this text, letter case ignored.
bool bringTitledToFront(App& app, Window window, const std::string& title) {
    // The whole title is compared with letter case ignored. The enabling pass decides an item's
    // visibility from the first six characters only.
    return bringToFront(
        app, window, [&title](const std::string& open) { return textcompare::equal(open, title); });
}

}  // namespace

void _ApplicationAddMenuHandlers() {
    App& app = App::instance();
    // bind adapts a no-argument handler to the common int64_t signature and ignores the index. The
    // lambdas capture the App whose map stores them.
    const auto bind = [&app](const char* name, bool (App::*handler)()) {
        // Assigning by name replaces any earlier handler of that name, so a second run still
        // leaves one binding per name.
        app.MenuHandlers[name] = [&app, handler](int64_t) { return (app.*handler)(); };
    };
    const auto bindArray = [&app](const char* name, bool (App::*handler)(int64_t)) {
        // Array items receive the clicked row's Index, such as 1–9 or 0 for the commands.
        app.MenuHandlers[name] = [&app, handler](int64_t index) { return (app.*handler)(index); };
    };
    bind("AppleAbout", &App::_AppleAbout_Action);
    bind("HelpQuendalMenu", &App::_HelpQuendalMenu_Action);
    bind("FilesaveMenu", &App::_FilesaveMenu_Action);
    bind("FileOpenMenu", &App::_FileOpenMenu_Action);
    bind("HilfeOriginalMenu", &App::_HilfeOriginalMenu_Action);
    bind("HilfeGeldgeberMenu", &App::_HilfeGeldgeberMenu_Action);
    bind("Voreinstellungsmenu", &App::_Voreinstellungsmenu_Action);
    bindArray("ChoosenCMdMenu", &App::_ChoosenCMdMenu_Action);
    bind("HelpReadmeMenu", &App::_HelpReadmeMenu_Action);
    bind("HideCompradorMenuitem", &App::_HideCompradorMenuitem_Action);
    bind("FileExportMenuitem", &App::_FileExportMenuitem_Action);
    bind("FileImportMenuitem", &App::_FileImportMenuitem_Action);
    bindArray("FileNewMenu", &App::_FileNewMenu_Action);
    bind("WndwMainItem", &App::_WndwMainItem_Action);
    bind("WndwAboutItem", &App::_WndwAboutItem_Action);
    bind("WndwPrefsItem", &App::_WndwPrefsItem_Action);
    bind("WndwOrigItem", &App::_WndwOrigItem_Action);
    bind("WndwGeldgeberItem", &App::_WndwGeldgeberItem_Action);
    bind("WndwHintsItem", &App::_WndwHintsItem_Action);
    bind("WndwZebMsgItem", &App::_WndwZebMsgItem_Action);
    bind("WndwCommandsItem", &App::_WndwCommandsItem_Action);
}

// ---- File menu ----

bool App::_FileNewMenu_Action(int64_t index) {
    // Index 0 starts a new game. Any other index, not only 1, closes the comprador report and
    // opens the Zebulor start window.
    if (index == 0) {
        NeuesSpiel();
    } else {
        CompradorCloseMethod();
        zeigeFenster(Window::ZebulorStartfenster);
    }
    return false;
}

bool App::_FileOpenMenu_Action() {
    FileOpenPreMethod();
    return false;
}

bool App::_FilesaveMenu_Action() {
    // Set true here and false by import and export, before each opens its window.
    AboutToSaveaGame = true;
    WndwSizeAvailableMethod();
    SaveGameWndType = "Save";
    ShowSaveGmsWndwMethod();
    return false;
}

bool App::_FileImportMenuitem_Action() {
    AboutToSaveaGame = false;
    FileOpenMethod();
    return false;
}

bool App::_FileExportMenuitem_Action() {
    AboutToSaveaGame = false;
    FileSaveMethod();
    return false;
}

// ---- Edit, Commands and Help menus ----

bool App::_Voreinstellungsmenu_Action() {
    zeigeFenster(Window::Voreinstellungen);
    return false;
}

bool App::_HideCompradorMenuitem_Action() {
    // Swaps pages 0 and 1. Any other page value is left as it is, though the window is still
    // refreshed.
    if (Hauptfenster.PagePanel1 == 1) {
        Hauptfenster.PagePanel1 = 0;
    } else if (Hauptfenster.PagePanel1 == 0) {
        Hauptfenster.PagePanel1 = 1;
    }
    fensterGeaendert();
    return false;
}

bool App::_ChoosenCMdMenu_Action(int64_t index) {
    RunTradeCommand(index);
    // Refused or not, every command of the menu ends with a full refresh (and so moves
    // the pirate lord's counter on).
    aktualisieren();
    return false;
}

void App::RunTradeCommand(int64_t index) {
    switch (index) {
        case 0:
            // The answer of the question, never the scratch value n.
            RetireMethod();
            break;
        case 1:
            // Unlike BuyCont, there is no window-size step and no per-good price check; the full
            // buying list opens directly.
            if (Zahlen(0) < 1) {
                meldung(GeldTexte::BuyNoCash());
                break;
            }
            au = false;
            ShowKaufFenster();
            if (au) BuyMethod();
            break;
        case 2: {
            // This is the same test as SellCont without a chosen good counted twice. For example,
            // Statistik0 summing 2 away from location 0 gives stock 2, so the list opens.
            int64_t stock = sumOf(Statistik0);
            if (AktuellerOrt == 0) stock = sat::add(stock, sumOf(Statistik1));
            if (stock < 1) {
                meldung(GeldTexte::ToSellNothing());
                break;
            }
            au = false;
            ShowVerkaufsfenster();
            if (au) SellMethod();
            break;
        }
        case 3:
            VisitBank();
            break;
        case 4:
            TransferCargo();
            break;
        case 5:
            // The leave-port window opens only when IsOverload is false.
            if (IsOverload) {
                meldung(Reisetexte::ShipIsOverloaded());
            } else {
                ShowLeavePortWndw();
            }
            break;
        case 6:
            // There is no price check here. The enabling pass keeps row 6 disabled while
            // PriceForNewShip is below 1.
            ShowBuyShipWndw();
            break;
        case 7:
            BuyCannonMethod();
            break;
        case 8:
            RepairShipPreMethod();
            break;
        case 9:
            // This makes the same choice as question 1 in EreignisfrageBestaetigen: the option key
            // selects the second slider.
            if (platform::optionKeyDown()) {
                ShowElderMorrek2Slider();
            } else {
                ShowElderMorrek1Slider();
            }
            break;
        default:
            break;
    }
}

// There is no help book on this desktop: nothing takes the request.
bool App::_HelpReadmeMenu_Action() {
    return false;
}

bool App::_HelpQuendalMenu_Action() {
    shell().showWindow(Window::Hilfefenster);
    return false;
}

bool App::_HilfeOriginalMenu_Action() {
    shell().showWindow(Window::HilfeOriginalFenster);
    return false;
}

bool App::_HilfeGeldgeberMenu_Action() {
    shell().showWindow(Window::HilfeGeldgeberFenster);
    return false;
}

bool App::_AppleAbout_Action() {
    shell().showWindow(Window::AboutWindow);
    return false;
}

// ---- Window menu ----

bool App::_WndwMainItem_Action() {
    // Any title beginning "Quendal" counts, so the main window is shown once for each such open
    // window.
    return bringToFront(*this, Window::Fenster1, [](const std::string& title) {
        return textcompare::startsWith(title, "Quendal");
    });
}

bool App::_WndwAboutItem_Action() {
    return bringTitledToFront(*this, Window::AboutWindow, Languages::AboutTitel());
}

bool App::_WndwPrefsItem_Action() {
    return bringTitledToFront(*this, Window::Voreinstellungen, quendaltexte::PrefsWindowTitle());
}

bool App::_WndwOrigItem_Action() {
    return bringTitledToFront(*this, Window::HilfeOriginalFenster, Hilfetexte::Hilfebutton1());
}

bool App::_WndwGeldgeberItem_Action() {
    return bringTitledToFront(*this, Window::HilfeGeldgeberFenster, Hilfetexte::Hilfebutton3());
}

bool App::_WndwHintsItem_Action() {
    return bringTitledToFront(*this, Window::Hilfefenster, Languages::HelpQuendalText());
}

// The antiquity game's four windows share the title; the message window is shown.
bool App::_WndwZebMsgItem_Action() {
    return bringTitledToFront(*this, Window::ZebMsgfenster, "O Nefrak!");
}

// Nothing else opens the commands window: the item opens it, or brings the open one to
// the front.
bool App::_WndwCommandsItem_Action() {
    shell().showWindow(Window::CommandsWindow);
    return false;
}

// ---- Windows opened from the menus and the main window ----

void App::ShowBankBesuchenWndw() {
    // The size is set before this window opens; the other two show their windows directly.
    SetWndwSize();
    zeigeFenster(Window::BankBesuchen);
}

void App::ShowSaveGmsWndwMethod() {
    zeigeFenster(Window::SaveGamesWndw);
}

void App::ShowCheatsWndw() {
    zeigeFenster(Window::CheatsWindow);
}
