#pragma once

#include "trade/buy/KaufEinsFenster.h"
#include "trade/buy/KaufFenster.h"
#include "trade/buy/TradeSheetFixture.h"

namespace buy_test {

using trade_test::drag;
using trade_test::inWindow;
using trade_test::pageUp;
using trade_test::pressDown;
using trade_test::pressUp;

// A port with the given cash, one price for every good, a hold of that size with that
// much cargo aboard, and that much free warehouse room.
struct Market {
    int64_t port = 1;
    int64_t cash = 1000;
    int64_t price = 10;
    int64_t hold = 100;
    int64_t aboard = 0;
    int64_t warehouseFree = 10000;
};

inline void PrintTo(const Market& m, std::ostream* os) {
    *os << "port " << m.port << ", hold " << m.hold << ", aboard " << m.aboard;
}

class BuySheetTest : public trade_test::TradeSheetTest<KaufFenster, KaufEinsFenster> {
  protected:
    void setMarket(const Market& m) {
        app.AktuellerOrt = m.port;
        app.Zahlen(0) = m.cash;
        for (int64_t i = 0; i < 4; ++i) app.Preise(i) = m.price;
        app.ShipsHold = m.hold;
        app.Statistik0(0) = m.aboard;
        app.ShipBelegtMethode();
        app.Zahlen(5) = m.warehouseFree;
    }
};

}  // namespace buy_test
