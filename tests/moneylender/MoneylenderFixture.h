#pragma once

#include <QStringList>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "moneylender/Donatewindow.h"
#include "moneylender/ElderMorrekBorrowTextWndw.h"
#include "moneylender/ElderMorrekFenster1Slider.h"
#include "moneylender/ElderMorrekFenster2Slider.h"
#include "moneylender/ElderMorrekSliderWndw.h"
#include "platform/widgets/MessageBox.h"
#include "trade/buy/TradeSheetFixture.h"

namespace moneylender_test {

using trade_test::drag;
using trade_test::inWindow;
using trade_test::pressDown;
using trade_test::pressUp;

// The repayment a sheet offers for cash, debt and the money lender bug.
struct RepayCase {
    int64_t cash;
    int64_t debt;
    bool bug;
    int64_t maximum;  // 0: the repay choice is closed
};

inline void PrintTo(const RepayCase& c, std::ostream* os) {
    *os << "cash " << c.cash << ", debt " << c.debt << (c.bug ? ", bug on" : ", bug off");
}

// A typed loan and what it lends; -1 when it is refused.
struct TypedCase {
    const char* text;
    int64_t borrowed;
};

inline void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// The borrowing limit for the cash, and the page step of a slider up to it.
struct LimitCase {
    int64_t cash;
    int64_t limit;
    int64_t pageStep;
};

inline void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << "cash " << c.cash;
}

// Opens the moneylender's sheets on a game state of the test's choosing, keeps the
// messages they show, and closes whichever a test left open.
class MoneylenderTest
    : public trade_test::TradeSheetTest<ElderMorrekFenster1Slider, ElderMorrekFenster2Slider,
                                        ElderMorrekBorrowTextWndw, ElderMorrekBorrowSliderWndw,
                                        ElderMorrekRepaySliderWndw, Donatewindow> {
  protected:
    MoneylenderTest() {
        platform::setMessageBoxHandler(
            [this](const std::string& text) { messages.push_back(text); });
    }
    ~MoneylenderTest() override { platform::setMessageBoxHandler({}); }

    template <typename Sheet>
    Sheet& open(int64_t cash, int64_t debt, bool moneyLenderBug = false) {
        app.Zahlen(0) = cash;
        app.Zahlen(3) = debt;
        app.Geldgeberfehler = moneyLenderBug;
        return openSheet<Sheet>();
    }

    // The names of the sheet's controls in creation order (a slider's inner track left out).
    static QStringList controlNames(const QWidget& sheet) {
        QStringList names;
        for (const QWidget* w : sheet.findChildren<QWidget*>())
            if (w->objectName() != "track") names << w->objectName();
        return names;
    }

    // Every refresh of the main window repaints it.
    int64_t refreshes() const { return app.Hauptfenster.Repaints; }

    std::vector<std::string> messages;
};

}  // namespace moneylender_test
