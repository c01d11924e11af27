#pragma once

#include <QLabel>
#include <QTimer>
#include <array>

#include "trade/buy/TradeSheetFixture.h"
#include "trade/sell/VerkaufEinsFenster.h"
#include "trade/sell/VerkaufsFenster.h"

namespace sell_test {

using trade_test::drag;
using trade_test::inWindow;
using trade_test::pageUp;
using trade_test::pressDown;
using trade_test::pressUp;

// A port with this much of each good aboard and in the Hong Kong warehouse.
struct Stock {
    int64_t port = 1;
    std::array<int64_t, 4> aboard{};
    std::array<int64_t, 4> warehouse{};
};

// Every price is 10 + the goods index, so each good's proceeds tell it apart.
inline int64_t priceOf(int64_t good) {
    return 10 + good;
}

class SaleSheetTest : public trade_test::TradeSheetTest<VerkaufsFenster, VerkaufEinsFenster> {
  protected:
    void setStock(const Stock& s) {
        app.AktuellerOrt = s.port;
        app.ShipsHold = 100000000;
        app.Zahlen(0) = 1000;
        for (int64_t i = 0; i < 4; ++i) {
            app.Statistik0(i) = s.aboard[static_cast<std::size_t>(i)];
            app.Statistik1(i) = s.warehouse[static_cast<std::size_t>(i)];
            app.Preise(i) = priceOf(i);
        }
        app.ShipBelegtMethode();
    }

    // One tick of the sheet's timer, through its own connection.
    static void tick(QTimer& timer) { QMetaObject::invokeMethod(&timer, "timeout"); }
};

}  // namespace sell_test
