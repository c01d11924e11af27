#pragma once

#include <cstdint>
#include <string>

class App;

// The shipyard's offers, free of widgets: the larger ship, the cannon and the choice
// between trading the ship in and repairing it.
namespace shipyard {

// Purchases need the cash strictly above the price.
bool canPay(int64_t cash, int64_t price);

// ---- The larger ship ----

// The offer's text: with "$" for a ship at 100 %, the damaged-ship text otherwise.
std::string newShipOfferText(int64_t shipStatus, int64_t price);
// The ship item's mode after the purchase: the offer is gone, so "ship or repair" (2)
// becomes "repair only" (3); every other mode stays.
int64_t shipMenuAfterNewShip(int64_t shipMenu);
// Buy: pays, enlarges and restores the ship, refreshes the main window, reports the
// purchase and withdraws the offer. The caller has checked canPay().
void buyNewShip(App& app);

// ---- The cannon ----

// The cargo aboard, the four goods without the cannons.
int64_t cargoAboard(const App& app);
// Room for one more cannon (10 units) beside the cargo, the cannons aboard not
// counted: the test of every way to the cannon sheet and of its Buy button. Reads
// the game state only.
bool cannonFitsBesideCargo(const App& app);
// Room for one more cannon with the cannons aboard counted, from the hold as last
// recounted (App::ShipBelegtMethode).
bool cannonFitsCounted(const App& app);
std::string cannonOfferText(int64_t price);
// Buy: pays, adds the cannon, refreshes the main window, reports the purchase,
// disables the cannon item and withdraws the offer. The caller has checked the room
// and canPay().
void buyCannon(App& app);

// ---- Trade in or repair ----

// Whether "Repair Ship" can be chosen: in Hong Kong for a damaged ship, and for a
// ship above 100 %.
bool repairChoiceEnabled(int64_t shipStatus, int64_t aktuellerOrt);
// App.ChoosedOption for a pressed button: 0 for Cancel, else by the selection.
int64_t choiceAnswer(bool ok, bool buySelected, bool repairSelected);

}  // namespace shipyard
