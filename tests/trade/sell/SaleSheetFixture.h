#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <array>

#include "support/EngineFixture.h"
#include "trade/buy/BuySheetFixture.h"
#include "trade/sell/VerkaufEinsFenster.h"
#include "trade/sell/VerkaufsFenster.h"

namespace sell_test {

// The player's moves on amounts are those of the purchase sheets.
using buy_test::drag;
using buy_test::inWindow;
using buy_test::pageUp;
using buy_test::pressDown;
using buy_test::pressUp;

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

class SaleSheetTest : public quendal_test::EngineTest {
  protected:
    ~SaleSheetTest() override { closeSheets(); }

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

    template <typename Sheet>
    Sheet& openSheet() {
        Sheet& sheet = Sheet::instance();
        sheet.show();
        return sheet;
    }

    // One tick of the sheet's timer, through its own connection.
    static void tick(QTimer& timer) { QMetaObject::invokeMethod(&timer, "timeout"); }

    static void closeSheets() {
        if (VerkaufsFenster* sheet = VerkaufsFenster::find()) sheet->close();
        if (VerkaufEinsFenster* sheet = VerkaufEinsFenster::find()) sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace sell_test
