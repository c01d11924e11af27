#include "Shots.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "antiquity/ZebulorAdviseWindow.h"
#include "antiquity/ZebulorState.h"
#include "engine/App.h"
#include "engine/Shell.h"
#include "moneylender/ElderMorrekBorrowTextWndw.h"
#include "shell/Startup.h"
#include "shell/WindowOpeners.h"
#include "texts/Cheats.h"
#include "texts/Reisetexte.h"

namespace {

// A reign in its eighth year, the play window open.
void reign(App& app) {
    // The reign is started first, and then its figures are overwritten, so the window shows these
    // exact numbers.
    zebulor::startReign(app);
    app.ZebJahre = 8;
    app.ZebErnte = 5;
    app.ZebRatten = 4321;
    app.ZebZuagroaste = 12;
    app.ZebPestOpfer = 30;
    app.ZebVerhungerte = 7;
    app.ZebHO = 45;
    app.ZebPO = 300;
    app.ZebZO = 120;
    app.ZebFrage = 1;
    app.ZebMitteilung = 2;  // the age warning: the longest message
    app.shell().showWindow(Window::ZebulorSpielfenster);
}

// A sheet of the antiquity game on its play window.
void onPlayWindow(App& app, Window sheet) {
    // The play window is shown first, so the sheet opens on it.
    reign(app);
    app.shell().showModal(sheet);
}

// The encounter of the size class the screen allows, on this many attackers; its
// timer's first volley comes within the picture's settling time.
void encounter(App& app, int64_t ships) {
    static constexpr Window variants[] = {Window::Piratenfenster, Window::Piratenfenster1024,
                                          Window::Piratenfenster1600};
    // WndwSize is read after this call; 0, 1 and 2 pick the plain, 1024 and 1600 variants, and any
    // other value opens nothing.
    app.WndwSizeAvailableMethod();
    app.NumberOfPirates = ships;
    app.SarokinsPiraten = false;
    if (app.WndwSize >= 0 && app.WndwSize <= 2) app.shell().showModal(variants[app.WndwSize]);
}

void prepareGame(App& app) {
    // The statistics go in per good, four goods in all: good 1, for example, has 40 aboard and 120
    // stored.
    app.ShipsHold = 150;
    app.Zahlen(0) = 24500;
    app.Zahlen(1) = 3;
    app.Zahlen(2) = 1800;
    const int64_t aboard[] = {12, 40, 5, 0};
    const int64_t stored[] = {0, 120, 0, 15};
    for (int64_t good = 0; good < 4; ++good) {
        app.Statistik0(good) = aboard[good];
        app.Statistik1(good) = stored[good];
    }
    app.Nachricht = 4;
    app.NeuerOrt = 0;
    // Called after the fields are set, so both read the prepared values.
    app.CompradorZeigenachricht();
    app.aktualisieren();
}

}  // namespace

std::unique_ptr<App> startPreparedGame(const std::function<void()>& afterEarlyStartup) {
    std::unique_ptr<App> app = _EarlyStartup();
    if (afterEarlyStartup) afterEarlyStartup();
    // The first game starts without asking: the new-game dialog confirms, the
    // moneylender's question and Sarokin's demand on arrival are declined.
    shell::setModalOpener(Window::NeuesSpielFenster640, [app = app.get()] {
        app->Startenmit = 0;
        app->NameDerFirma = "Jardine Matheson";
        app->au = true;
        app->NeuesSpielErgebnis = NewGameResult::OK;
    });
    shell::setModalOpener(Window::Donatewindow, [] {});
    shell::setModalOpener(Window::EreignisfensterDialog, [] {});
    shell::setEventMessageOpener([] {});
    runOpenEvent(*app);
    shell::registerAllWindows();
    // The game is filled in last, over what the start-up set.
    prepareGame(*app);
    return app;
}

// One row per window: its name (the file name of its pictures) and how the game opens
// it from a running game in Hong Kong (see prepareGame). A new window adds its row.
const std::vector<Shot>& shots() {
    // Built on the first call only. The Fenster1 row does nothing and shows the window as the
    // prepared game leaves it.
    static const std::vector<Shot> table = {
        {"Fenster1", [](App&) {}},
        {"StartFenster", [](App& app) { app.ShowStartfenster(); }},
        {"NeuesSpielFenster640",
         [](App& app) { app.shell().showModal(Window::NeuesSpielFenster640); }},
        {"Endwindow640",
         [](App& app) {
             // Set before the window opens, so the end window shows these figures.
             app.PlayedYears = 3;
             app.PlayedMonth = 27;
             app.shell().showModal(Window::Endwindow640);
         }},
        {"AboutWindow", [](App& app) { app.shell().showWindow(Window::AboutWindow); }},
        {"KaufFenster",
         [](App& app) {
             // BuyCont opens both buy windows; only ToDealWith differs, 4 here and 1 in the next
             // row.
             app.ToDealWith = 4;
             app.BuyCont();
         }},
        {"KaufEinsFenster",
         [](App& app) {
             app.ToDealWith = 1;
             app.BuyCont();
         }},
        {"VerkaufsFenster",
         [](App& app) {
             app.ToDealWith = 4;
             app.SellCont();
         }},
        {"VerkaufEinsFenster",
         [](App& app) {
             app.ToDealWith = 3;
             app.SellCont();
         }},
        {"LeavePort", [](App& app) { app.ShowLeavePortWndw(); }},
        {"EreignisfensterDialog",
         [](App& app) {
             app.Frage = 1;
             app.shell().showModal(Window::EreignisfensterDialog);
         }},
        {"EreignisfensterMsg",
         [](App& app) {
             // Both are set before showEventMessage, which shows the message for them.
             app.n = 1234;
             app.Nachricht = 17;
             app.shell().showEventMessage();
         }},
        {"MessageBox", [](App& app) { app.shell().showMessage(Reisetexte::ShipIsOverloaded()); }},
        {"MessageBoxShort",
         [](App& app) { app.shell().showMessage(Cheats::CheatNotRecognized()); }},
        // A refused loan: the box stands on the typed-loan sheet it belongs to.
        {"MessageBoxOnSheet",
         [](App& app) {
             // Once the sheet stands in its place, as it does when the player types.
             QTimer::singleShot(400, [] {
                 if (ElderMorrekBorrowTextWndw* sheet = ElderMorrekBorrowTextWndw::find()) {
                     sheet->EditField1().insert(QStringLiteral("99999999"));  // as typed
                     // click() runs the button's action as a press would.
                     sheet->BankButtons(1).click();
                 }
             });
             app.shell().showModal(Window::ElderMorrekBorrowTextWndw);
         }},
        {"ElderMorrekFenster1Slider", [](App& app) { app.ShowElderMorrek1Slider(); }},
        {"ElderMorrekFenster2Slider", [](App& app) { app.ShowElderMorrek2Slider(); }},
        {"Hilfefenster", [](App& app) { app.shell().showWindow(Window::Hilfefenster); }},
        {"HilfeOriginalFenster",
         [](App& app) { app.shell().showWindow(Window::HilfeOriginalFenster); }},
        {"HilfeGeldgeberFenster",
         [](App& app) { app.shell().showWindow(Window::HilfeGeldgeberFenster); }},
        {"BankBesuchen", [](App& app) { app.VisitBank(); }},
        {"BankDepositWndw", [](App& app) { app.VisitBankDeposit(); }},
        {"BankWithDrawWndw", [](App& app) { app.VisitBankWithDraw(); }},
        {"Buyorrepairwindow", [](App& app) { app.ShowBuyorRepairWndw(); }},
        {"BuyShipWindow",
         [](App& app) {
             // The price is set before the window opens, so the window shows it.
             app.PriceForNewShip = 18000;
             app.ShowBuyShipWndw();
         }},
        {"BuyCannonWindow",
         [](App& app) {
             app.PriceForNewCannon = 900;
             app.ShowBuyCannonWndw();
         }},
        {"ReparaturFenster",
         [](App& app) {
             // Same repair cost in both repair rows; the status is 62 for the large window and 99
             // for the small one.
             app.ShipStatus = 62;
             app.Reparaturkosten = 45;
             app.ShowReparaturfenster();
         }},
        {"ReparaturfensterKlein",
         [](App& app) {
             app.ShipStatus = 99;
             app.Reparaturkosten = 45;
             app.ShowRepFensterKlein();
         }},
        {"SchiffDestr", [](App& app) { app.ShowSchiffDestrWndw(); }},
        {"ElderMorrekBorrowTextWndw",
         [](App& app) { app.shell().showModal(Window::ElderMorrekBorrowTextWndw); }},
        {"ElderMorrekBorrowSliderWndw",
         [](App& app) { app.shell().showModal(Window::ElderMorrekBorrowSliderWndw); }},
        {"ElderMorrekRepaySliderWndw",
         [](App& app) {
             // Set before the repay slider opens, which shows this figure.
             app.Zahlen(3) = 5000;
             app.shell().showModal(Window::ElderMorrekRepaySliderWndw);
         }},
        {"Donatewindow", [](App& app) { app.ShowDonateWndw(); }},
        {"TransferCargoWindow", [](App& app) { app.TransferCargo(); }},
        {"ZebulorStartfenster",
         [](App& app) { app.shell().showModal(Window::ZebulorStartfenster); }},
        {"ZebulorAdviseWindow", [](App&) { ZebulorAdviseWindow::instance().showModal(); }},
        {"ZebulorSpielfenster", [](App& app) { reign(app); }},
        {"ZebulorDialogFenster", [](App& app) { onPlayWindow(app, Window::ZebulorDialogFenster); }},
        {"Jahresberichtsfenster",
         [](App& app) { onPlayWindow(app, Window::Jahresberichtsfenster); }},
        {"ZebMsgfenster", [](App& app) { onPlayWindow(app, Window::ZebMsgfenster); }},
        {"ZebDialogfenster",
         [](App& app) {
             reign(app);
             app.ZebMitteilung = 4;
             app.shell().showWindow(Window::ZebDialogfenster);
         }},
        {"ZebulorEndfenster",
         [](App& app) {
             // Uses startReign directly instead of reign, so the play window is not shown beneath
             // the end window.
             zebulor::startReign(app);
             app.ZebJahre = 85;
             app.ZebKornspeicher = 41250;
             app.ZebMorgenLandMenge = 820;
             app.ZebZO = 120;
             app.ZebHO = 45;
             app.ZebPO = 300;
             app.shell().showWindow(Window::ZebulorEndfenster);
         }},
        {"ZufallswortFenster", [](App& app) { app.shell().showModal(Window::ZufallswortFenster); }},
        {"Rauswerfen",
         [](App& app) {
             // Set before the window opens, which shows this number.
             app.NumberOfPirates = 12;
             app.shell().showModal(Window::Rauswerfen);
         }},
        {"SaveGamesWndw", [](App& app) { app.ShowSaveGmsWndwMethod(); }},
        {"Piratenfenster1Ship", [](App& app) { encounter(app, 1); }},
        {"Piratenfenster20Ships", [](App& app) { encounter(app, 20); }},
        {"Piratenfenster40Ships", [](App& app) { encounter(app, 40); }},
        {"DmgWndw", [](App& app) { app.shell().showModal(Window::DmgWndw); }},
        {"Voreinstellungen", [](App& app) { app._Voreinstellungsmenu_Action(); }},
        {"CommandsWindow", [](App& app) { app.shell().showWindow(Window::CommandsWindow); }},
        // A sheet the commands window opens stands above it.
        {"CommandsWindowRepair",
         [](App& app) {
             // The commands window is shown first, so the repair sheet opens above it.
             app.shell().showWindow(Window::CommandsWindow);
             app.ShipStatus = 62;
             app.Reparaturkosten = 45;
             app.ShowReparaturfenster();
         }},
        {"CheatsWindow", [](App& app) { app.shell().showModal(Window::CheatsWindow); }},
        {"CountCharsWindow", [](App& app) { app.shell().showModal(Window::CountCharsWindow); }},
    };
    return table;
}
