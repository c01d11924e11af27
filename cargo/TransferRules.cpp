/*
 * Widget-free rules that TransferCargoWindow asks for: page succession, the buttons each page
 * offers, the direction a good opens on and the amount that may move. The stock functions read
 * App's per-good statistics only after checkedGood has confirmed the good.
 */
#include "cargo/TransferRules.h"

#include "engine/App.h"
#include "platform/core/Failures.h"
#include "texts/Localization.h"
#include "texts/Warentexte.h"

namespace cargo {

// Every page except the direction page leads to the amount page.
int64_t nextPage(int64_t page, bool oneGood) {
    if (page == kDirectionPage) return oneGood ? kAmountPage : kGoodsPage;
    return kAmountPage;
}

int64_t previousPage(int64_t page, bool oneGood) {
    if (page == kAmountPage) return oneGood ? kDirectionPage : kGoodsPage;
    return kDirectionPage;
}

PageButtons buttonsFor(int64_t page) {
    switch (page) {
        case kDirectionPage:
            // In field order ok, next, back, returnPressesOk: the direction page offers Next only.
            return {false, true, false, false};
        case kGoodsPage:
            return {false, true, true, false};
        default:
            return {true, false, true, true};
    }
}

int64_t checkedGood(int64_t good) {
    if (good < 0 || good > 3)
        throw platform::OutOfBoundsException("good " + std::to_string(good) +
                                             " cannot be transferred (0 to 3)");
    return good;
}

int64_t sourceStock(const App& app, int64_t direction, int64_t good) {
    return direction == 0 ? app.Statistik1(checkedGood(good)) : app.Statistik0(checkedGood(good));
}

int64_t transferLimit(const App& app, int64_t direction, int64_t good, int64_t freeRoom) {
    const int64_t stock = sourceStock(app, direction, good);
    const int64_t room = direction == 0 ? app.ShipFree : freeRoom;
    // Stock 30 and room 50 give 30; room -4 gives -4, which passes through unchanged.
    return stock < room ? stock : room;
}

OpeningDirections openingDirections(const App& app, int64_t good) {
    OpeningDirections d{0, true, true};
    if (app.Statistik1(checkedGood(good)) <= 0) {
        d.toShip = false;
        d.direction = 1;
    }
    // The good was already checked above. This test runs last, so a good held in neither place
    // ends on direction 0.
    if (app.Statistik0(good) <= 0) {
        d.toWarehouse = false;
        d.direction = 0;
    }
    return d;
}

std::string amountText(int64_t amount) {
    return texts::fillPlaceholder(Warentexte::TransferCargoText(), "#Value", amount);
}

}  // namespace cargo
