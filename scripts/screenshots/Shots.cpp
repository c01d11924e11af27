#include "Shots.h"

#include "engine/App.h"
#include "engine/Shell.h"
#include "texts/Reisetexte.h"

// One row per window: its name (the file name of its pictures) and how the game opens
// it from a running game in Hong Kong (see prepareGame). A new window adds its row.
const std::vector<Shot>& shots() {
    static const std::vector<Shot> table = {
        {"Fenster1", [](App&) {}},
        {"StartFenster", [](App& app) { app.ShowStartfenster(); }},
        {"NeuesSpielFenster640",
         [](App& app) { app.shell().showModal(Window::NeuesSpielFenster640); }},
        {"Endwindow640",
         [](App& app) {
             app.PlayedYears = 3;
             app.PlayedMonth = 27;
             app.shell().showModal(Window::Endwindow640);
         }},
        {"AboutWindow", [](App& app) { app.shell().showWindow(Window::AboutWindow); }},
        {"KaufFenster",
         [](App& app) {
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
             app.n = 1234;
             app.Nachricht = 17;
             app.shell().showEventMessage();
         }},
        {"MessageBox", [](App& app) { app.shell().showMessage(Reisetexte::ShipIsOverloaded()); }},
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
    };
    return table;
}
