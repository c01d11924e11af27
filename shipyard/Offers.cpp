/*
 * Applies the shipyard's offer rules directly to the App state, using the sat:: helpers for sums
 * and differences. The sheets call canPay first, then buyNewShip or buyCannon. Each of these
 * changes the cash and the ship, refreshes the main window, reports the purchase and then resets
 * the offer's price to 0.
 */
#include "shipyard/Offers.h"

#include "engine/App.h"
#include "platform/core/Saturating.h"
#include "texts/Localization.h"
#include "texts/Schiffstexte.h"

namespace shipyard {

namespace {

// Hold units one cannon takes up.
constexpr int64_t kCannonRoom = 10;
// Hold units the larger ship adds.
constexpr int64_t kLargerHold = 50;

}  // namespace

bool canPay(int64_t cash, int64_t price) {
    // Strict: with cash 1000 and price 1000 the answer is false.
    return price < cash;
}

std::string newShipOfferText(int64_t shipStatus, int64_t price) {
    const std::string text =
        shipStatus == 100 ? Schiffstexte::BuyShipQuestion() : Schiffstexte::BuyShipIfDamaged();
    return texts::fillPlaceholder(text, "#PriceForNewShip", price);
}

int64_t shipMenuAfterNewShip(int64_t shipMenu) {
    // Only mode 2 changes, to 3; for example, 1 stays 1.
    return shipMenu == 2 ? 3 : shipMenu;
}

void buyNewShip(App& app) {
    app.Zahlen(0) = sat::sub(app.Zahlen(0), app.PriceForNewShip);
    app.ShipStatus = 100;
    app.ShipsHold = sat::add(app.ShipsHold, kLargerHold);
    app.aktualisieren();
    app.Nachricht = 6;  // reported with the price paid, before the offer goes
    app.CompradorZeigenachricht();
    // Reset after the report. A price of 0 leaves the ship sheet's Buy disabled at its next
    // opening.
    app.PriceForNewShip = 0;
    app.ShipMenu = shipMenuAfterNewShip(app.ShipMenu);
}

int64_t cargoAboard(const App& app) {
    int64_t cargo = 0;
    // Adds Statistik0 elements 0 to 3 only.
    for (int64_t i = 0; i <= 3; ++i) cargo = sat::add(cargo, app.Statistik0(i));
    return cargo;
}

bool cannonFitsBesideCargo(const App& app) {
    // With a hold of 100, cargo of 85 leaves 15 and fits; cargo of 91 leaves 9 and does not.
    return sat::sub(app.ShipsHold, cargoAboard(app)) >= kCannonRoom;
}

bool cannonFitsCounted(const App& app) {
    return sat::sub(app.ShipsHold, app.ShipBelegt) >= kCannonRoom;
}

std::string cannonOfferText(int64_t price) {
    return texts::fillPlaceholder(Schiffstexte::BuyCannonQuestion(), "#PriceForNewCannon", price);
}

void buyCannon(App& app) {
    app.Zahlen(0) = sat::sub(app.Zahlen(0), app.PriceForNewCannon);
    // One more in Zahlen(1), next to the cash in Zahlen(0).
    app.Zahlen(1) = sat::add(app.Zahlen(1), 1);
    app.aktualisieren();
    app.Nachricht = 8;  // reported with the price paid, before the offer goes
    app.CompradorZeigenachricht();
    app.ToolitemCannonDisableMethod();
    app.PriceForNewCannon = 0;
}

bool repairChoiceEnabled(int64_t shipStatus, int64_t aktuellerOrt) {
    // For example, 120 is enabled anywhere; 100 is never enabled; 80 is enabled only where
    // aktuellerOrt is 0.
    if (shipStatus > 100) return true;
    return shipStatus < 100 && aktuellerOrt == 0;
}

int64_t choiceAnswer(bool ok, bool buySelected, bool repairSelected) {
    int64_t answer = 0;
    if (!ok) return answer;
    if (buySelected) answer = 1;
    // Tested last, so Repair wins if both flags are set.
    if (repairSelected) answer = 2;
    return answer;
}

}  // namespace shipyard
