#pragma once

#include <QCoreApplication>
#include <QSlider>
#include <QTest>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/UpDownArrows.h"
#include "support/EngineFixture.h"
#include "trade/buy/KaufEinsFenster.h"
#include "trade/buy/KaufFenster.h"

namespace buy_test {

// The player's moves, as Qt delivers them.

// The control's place in its window's coordinates.
inline QRect inWindow(const QWidget& control) {
    return {control.mapTo(control.window(), QPoint(0, 0)), control.size()};
}

// A disabled slider cannot be dragged.
inline void drag(platform::AmountSlider& slider, int64_t value) {
    if (!slider.isEnabled()) return;
    slider.track()->setSliderPosition(static_cast<int>(value - slider.minimum()));
}
inline void pageUp(platform::AmountSlider& slider) {
    QTest::keyClick(slider.track(), Qt::Key_PageUp);
}
inline void pressUp(platform::UpDownArrows& arrows) {
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(6, 3));
}
inline void pressDown(platform::UpDownArrows& arrows) {
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(6, arrows.height() - 3));
}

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

class BuySheetTest : public quendal_test::EngineTest {
  protected:
    ~BuySheetTest() override { closeSheets(); }

    void setMarket(const Market& m) {
        app.AktuellerOrt = m.port;
        app.Zahlen(0) = m.cash;
        for (int64_t i = 0; i < 4; ++i) app.Preise(i) = m.price;
        app.ShipsHold = m.hold;
        app.Statistik0(0) = m.aboard;
        app.ShipBelegtMethode();
        app.Zahlen(5) = m.warehouseFree;
    }

    template <typename Sheet>
    Sheet& openSheet() {
        Sheet& sheet = Sheet::instance();
        sheet.show();
        return sheet;
    }

    static void closeSheets() {
        if (KaufFenster* sheet = KaufFenster::find()) sheet->close();
        if (KaufEinsFenster* sheet = KaufEinsFenster::find()) sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace buy_test
