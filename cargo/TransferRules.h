#pragma once

#include <cstdint>
#include <string>

class App;

// The rules of the cargo transfer wizard, without widgets: which page follows which,
// which buttons a page offers, which direction a good opens on, and how much may move.
// Direction 0 moves from the Hong Kong warehouse to the ship, 1 from the ship to the
// warehouse.
namespace cargo {

enum Page : int64_t { kDirectionPage = 0, kGoodsPage = 1, kAmountPage = 2 };

// "Next…" and "<-": opened for one good (App.transcargo), the goods page is skipped.
int64_t nextPage(int64_t page, bool oneGood);
int64_t previousPage(int64_t page, bool oneGood);

// The push buttons a page offers besides Cancel, which is always there, and the one
// that Return presses.
struct PageButtons {
    bool ok;
    bool next;
    bool back;
    bool returnPressesOk;  // else "Next…"
};
PageButtons buttonsFor(int64_t page);

// The good the wizard works on. The per-goods arrays of the game state have a spare
// fifth element, so a good outside 0 to 3 would read it silently: it raises
// platform::OutOfBoundsException instead.
int64_t checkedGood(int64_t good);

// The stock at the source of the direction: the warehouse for 0, the ship for 1.
int64_t sourceStock(const App& app, int64_t direction, int64_t good);

// The most that may move: to the ship, the smaller of the warehouse's stock and the
// free hold; to the warehouse, the smaller of the cargo aboard and the warehouse room
// free when the wizard opened. Below 0 on an overloaded ship or an overfull
// warehouse.
int64_t transferLimit(const App& app, int64_t direction, int64_t good, int64_t freeRoom);

// The direction a good opens on and which direction options it leaves enabled: a good
// held in one place only can go only the other way.
struct OpeningDirections {
    int64_t direction;
    bool toShip;       // TransferRadio(0)
    bool toWarehouse;  // TransferRadio(1)
};
OpeningDirections openingDirections(const App& app, int64_t good);

// "You decide to transfer #Value" with the amount in digits.
std::string amountText(int64_t amount);

}  // namespace cargo
