#pragma once

#include <QCoreApplication>
#include <QSlider>
#include <QTest>

#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/UpDownArrows.h"
#include "support/EngineFixture.h"

// What the tests of purchase and sale sheets share: the player's moves and a fixture
// that opens the sheets and closes whichever are left open.
namespace trade_test {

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

// Sheets are single windows found through Sheet::find(); each test leaves none open.
template <typename... Sheets>
class TradeSheetTest : public quendal_test::EngineTest {
  protected:
    ~TradeSheetTest() override { closeSheets(); }

    template <typename Sheet>
    Sheet& openSheet() {
        Sheet& sheet = Sheet::instance();
        sheet.show();
        return sheet;
    }

    static void closeSheets() {
        (closeSheet<Sheets>(), ...);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private:
    template <typename Sheet>
    static void closeSheet() {
        if (Sheet* sheet = Sheet::find()) sheet->close();
    }
};

}  // namespace trade_test
