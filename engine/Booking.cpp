/*
 * Books the quantities the windows leave in Handel, or in ToDealWith, ToTransfer and
 * TransferDirection. They are booked against cash, cargo aboard (Statistik0) and the warehouse
 * (Statistik1), using saturating arithmetic. Each method ends with aktualisieren. That refresh
 * recounts ShipBelegt from the cargo and the cannons, which replaces the changes made to it here.
 */
#include <string>

#include "engine/App.h"
#include "platform/core/Failures.h"
#include "platform/core/Saturating.h"

void App::BuyMethod() {
    for (int64_t i = 0; i <= 3; ++i) {
        if (Handel(i) <= 0) continue;
        // For example, 5 units at 120 cost 600. A good with no positive quantity keeps its last
        // Gesamtkosten.
        Gesamtkosten(i) = sat::mul(Handel(i), Preise(i));
        Zahlen(0) = sat::sub(Zahlen(0), Gesamtkosten(i));
        if (PlaceToWarehouse) {
            Statistik1(i) = sat::add(Statistik1(i), Handel(i));
        } else {
            Statistik0(i) = sat::add(Statistik0(i), Handel(i));
            ShipBelegt = sat::add(ShipBelegt, Handel(i));
        }
    }
    aktualisieren();
}

void App::SellMethod() {
    for (int64_t i = 0; i <= 3; ++i) {
        // A negative quantity would buy at the selling price: it moves nothing.
        if (Handel(i) < 0) {
            Gesamtkosten(i) = 0;
            continue;
        }
        if (PlaceToWarehouse) {
            Statistik1(i) = sat::sub(Statistik1(i), Handel(i));
        } else {
            Statistik0(i) = sat::sub(Statistik0(i), Handel(i));
            ShipBelegt = sat::sub(ShipBelegt, Handel(i));
        }
        Gesamtkosten(i) = sat::mul(Handel(i), Preise(i));
        Zahlen(0) = sat::add(Zahlen(0), Gesamtkosten(i));
    }
    aktualisieren();
}

void App::TransferMethod() {
    // Goods 0 to 3 only: the per-goods arrays keep a fifth, spare element.
    if (ToDealWith < 0 || ToDealWith > 3)
        throw platform::OutOfBoundsException("good " + std::to_string(ToDealWith) +
                                             " is no good to transfer (0 to 3)");
    const int64_t q = ToTransfer;
    // Direction 0 moves goods from the warehouse aboard, and 1 moves them from aboard to the
    // warehouse. Any other direction, or a quantity of 0 or less, only refreshes.
    if (q > 0 && (TransferDirection == 0 || TransferDirection == 1)) {
        auto& from = TransferDirection == 0 ? Statistik1 : Statistik0;
        auto& to = TransferDirection == 0 ? Statistik0 : Statistik1;
        from(ToDealWith) = sat::sub(from(ToDealWith), q);
        to(ToDealWith) = sat::add(to(ToDealWith), q);
    }
    aktualisieren();
}
