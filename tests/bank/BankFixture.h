#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "bank/BankAmountWindow.h"
#include "bank/BankBesuchen.h"
#include "trade/buy/TradeSheetFixture.h"

namespace bank_test {

using trade_test::inWindow;
using trade_test::pressDown;
using trade_test::pressUp;

// The player's moves on a 64-bit slider: a drag to a value (spans up to 2^30 map one
// to one), the End and Home keys, and a click into the track beside the handle.
inline void drag(platform::AmountSlider& slider, int64_t value) {
    trade_test::drag(slider, value);
}
inline void toMaximum(platform::AmountSlider& slider) {
    QTest::keyClick(slider.track(), Qt::Key_End);
}
inline void pageUp(platform::AmountSlider& slider) {
    trade_test::pageUp(slider);
}

inline std::string text(const QLabel& label) {
    return label.text().toStdString();
}

// A game state with the given cash and bank balance and nothing aboard, so that each
// refresh of the main window moves the pirate lord's counter on by exactly one.
class BankTest
    : public trade_test::TradeSheetTest<BankBesuchen, BankDepositWndw, BankWithDrawWndw> {
  protected:
    BankTest() {
        startUp();
        app.AktuellerOrt = 0;
        app.NeuerOrt = 0;
        app.ShipsHold = 60;
        app.ShipStatus = 100;
        app.WndwSize = 2;
    }

    void money(int64_t cash, int64_t balance) {
        app.Zahlen(0) = cash;
        app.Zahlen(2) = balance;
    }
    std::vector<int64_t> cashAndBalance() const { return {app.Zahlen(0), app.Zahlen(2)}; }

    // The sheet as the shell has it when its modal loop begins: created and opened.
    template <typename Sheet>
    Sheet& open() {
        return openSheet<Sheet>();
    }
    template <typename Sheet>
    static bool isOpen() {
        return Sheet::find() != nullptr;
    }
    static void press(QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }
};

}  // namespace bank_test
