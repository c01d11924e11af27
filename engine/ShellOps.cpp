#include "engine/App.h"
#include "engine/Names.h"
#include "engine/TextCompare.h"
#include "platform/core/Environment.h"
#include "texts/Hilfetexte.h"
#include "texts/Languages.h"
#include "texts/Localization.h"
#include "texts/Reisetexte.h"
#include "texts/ToolbDropdownTexts.h"

// ---- Going through the shell ----

void App::meldung(const std::string& text) {
    shell().showMessage(text);
}
void App::zeigeNachricht() {
    shell().showEventMessage();
}
void App::zeigeFenster(Window window) {
    shell().showModal(window);
}
void App::fensterGeaendert() {
    shell().mainWindowChanged();
}

void App::reisenOrtAnzeigen(const std::string& text) {
    Hauptfenster.Textwert0 = text;
    fensterGeaendert();
}

// ---- Start-up, window size and title ----

void App::SetDropdownMenuText() {
    for (int64_t i = 0; i <= 3; ++i)
        BuyMerchandiseText(i) =
            texts::fillPlaceholder(ToolbDropdownTexts::BuyText(), "#Waren", goodName(i));
    BuyMerchandiseText(4) = ToolbDropdownTexts::BuyMoreText();
}

void App::WndwSizeAvailableMethod() {
    const platform::ScreenSize screen = platform::mainScreen();
    WndwSize = 0;
    if (screen.width > 1024 && screen.availableHeight > 627) WndwSize = 1;
    if (screen.width > 1400 && screen.availableHeight >= 864) WndwSize = 2;
}

void App::SetWndwTitle() {
    Hauptfenster.Fenstertext0 = NameDerFirma;
    if (NameOfSavedGame.empty()) {
        Hauptfenster.Titel = "Quendal (macOS) Remake";
    } else {
        std::string shown = NameOfSavedGame;
        if (textcompare::endsWith(shown, ".quendal")) {
            shown.erase(shown.size() - 8);
        } else if (textcompare::endsWith(shown, ".qdl")) {
            shown.erase(shown.size() - 4);
        } else {
            NameOfSavedGame += ".quendal";
        }
        Hauptfenster.Titel = "Quendal (macOS) Remake ('" + shown + "')";
    }
    fensterGeaendert();
}

void App::SetWndwSize() {
    SetWndwTitle();
    aktualisieren();
    aktualisiereOrt();
    // Switches items off only, each by its own offer: a standing ship offer keeps
    // the ship item although no cannon is offered.
    if (PriceForNewShip < 1) ToolitemShipDisableMethod();
    if (PriceForNewCannon < 1) ToolitemCannonDisableMethod();
}

void App::RemoveChr13Method() {
    // Every control character goes, not only CR: a line break in a firm name
    // would break the line structure of a saved game.
    std::string& s = Fix_Remove_chr13_Str;
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) continue;
        // U+2028 and U+2029, the Unicode line and paragraph separators.
        if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(s[i + 2]) == 0xA8 ||
             static_cast<unsigned char>(s[i + 2]) == 0xA9)) {
            i += 2;
            continue;
        }
        out += s[i];
    }
    s = std::move(out);
}

// Every open help window shows the text size now in ShTsize. The Money Lender Bug
// window is visited too, so all help windows agree.
void App::CheckForHelpWndwMethod() {
    const std::vector<std::string> titles = shell().openWindowTitles();
    for (auto title = titles.rbegin(); title != titles.rend(); ++title) {
        if (textcompare::equal(*title, Hilfetexte::Hilfebutton1())) {
            shell().refreshWindow(Window::HilfeOriginalFenster);
        } else if (textcompare::equal(*title, Languages::HelpQuendalText())) {
            shell().refreshWindow(Window::Hilfefenster);
        } else if (textcompare::equal(*title, Hilfetexte::Hilfebutton3())) {
            shell().refreshWindow(Window::HilfeGeldgeberFenster);
        }
    }
}

// ---- Toolbar items ----

void App::setToolitem(bool MainWindowModel::Toolbar::*item, bool enabled) {
    Hauptfenster.toolbar.*item = enabled;
    fensterGeaendert();
}

void App::ToolitemShipEnableMethod() {
    setToolitem(&MainWindowModel::Toolbar::Ship, PriceForNewShip > 0);
}
void App::ToolitemShipDisableMethod() {
    setToolitem(&MainWindowModel::Toolbar::Ship, false);
}
void App::ToolitemCannonEnableMethod() {
    setToolitem(&MainWindowModel::Toolbar::Cannon, true);
}
void App::ToolitemCannonDisableMethod() {
    setToolitem(&MainWindowModel::Toolbar::Cannon, false);
}
void App::ToolitemQTradEnableMethod() {
    setToolitem(&MainWindowModel::Toolbar::QTrad, true);
}
void App::ToolitemQTradDisableMethod() {
    setToolitem(&MainWindowModel::Toolbar::QTrad, false);
}
void App::ToolitemBankEnableMethod() {
    setToolitem(&MainWindowModel::Toolbar::Bank, true);
}
void App::ToolitemBankDisableMethod() {
    setToolitem(&MainWindowModel::Toolbar::Bank, false);
}
void App::ToolitemTransferEnableMethod() {
    setToolitem(&MainWindowModel::Toolbar::Transfer, true);
}
void App::ToolitemTransferDisableMethod() {
    setToolitem(&MainWindowModel::Toolbar::Transfer, false);
}
void App::ToolitemElderMorrekEnableMethod() {
    setToolitem(&MainWindowModel::Toolbar::ElderMorrek, true);
}
void App::ToolitemElderMorrekDisableMethod() {
    setToolitem(&MainWindowModel::Toolbar::ElderMorrek, false);
}

// ---- Windows ----

void App::ShowStartfenster() {
    zeigeFenster(Window::StartFenster);
}
void App::ShowEreignisDialog() {
    FrageAntwort = 0;
    zeigeFenster(Window::EreignisfensterDialog);
}
void App::ShowKaufFenster() {
    zeigeFenster(Window::KaufFenster);
}
void App::ShowVerkaufEinsFenster() {
    zeigeFenster(Window::VerkaufEinsFenster);
}
void App::ShowVerkaufsfenster() {
    zeigeFenster(Window::VerkaufsFenster);
}
void App::ShowTransCargoWndw() {
    zeigeFenster(Window::TransferCargoWindow);
}
void App::ShowBuyShipWndw() {
    zeigeFenster(Window::BuyShipWindow);
}
void App::ShowBuyorRepairWndw() {
    zeigeFenster(Window::Buyorrepairwindow);
}
void App::ShowBuyCannonWndw() {
    zeigeFenster(Window::BuyCannonWindow);
}
void App::ShowSchiffDestrWndw() {
    zeigeFenster(Window::SchiffDestr);
}
void App::ShowRepFensterKlein() {
    zeigeFenster(Window::ReparaturfensterKlein);
}
void App::ShowReparaturfenster() {
    zeigeFenster(Window::ReparaturFenster);
}
void App::ShowDonateWndw() {
    zeigeFenster(Window::Donatewindow);
}
void App::ShowElderMorrek1Slider() {
    zeigeFenster(Window::ElderMorrekFenster1Slider);
}
void App::ShowElderMorrek2Slider() {
    zeigeFenster(Window::ElderMorrekFenster2Slider);
}
// Checks nothing: the commands that open it refuse an overloaded ship first.
void App::ShowLeavePortWndw() {
    zeigeFenster(Window::LeavePort);
}
NewGameResult App::DisplayNewGameWndw() {
    // Open Game runs a loader inside the dialog, and the loader may show a new-game
    // dialog of its own: its result must not become this dialog's.
    const NewGameResult outer = NeuesSpielErgebnis;
    NeuesSpielErgebnis = NewGameResult::Cancel;  // closed without a choice: nothing chosen
    struct Restore {
        NewGameResult& slot;
        NewGameResult value;
        ~Restore() { slot = value; }
    } restore{NeuesSpielErgebnis, outer};
    zeigeFenster(Window::NeuesSpielFenster640);
    return NeuesSpielErgebnis;
}

void App::DisplayEndWndw() {
    const GameMark lost = mark();
    if (PlayedYears == 0) {
        meldung(Reisetexte::StayOnShoreText());
    } else if (PlayedYears >= 1 && PlayedYears <= 5) {
        meldung(Reisetexte::LandBasedText());
    }
    if (lost.changed()) return;
    zeigeFenster(Window::Endwindow640);
}
