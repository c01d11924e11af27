#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "moneylender/ElderMorrekFenster1Slider.h"
#include "moneylender/ElderMorrekFenster2Slider.h"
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

// Opens the moneylender's sheets on a game state of the test's choosing, keeps the
// messages they show, and closes whichever a test left open.
class MoneylenderTest
    : public trade_test::TradeSheetTest<ElderMorrekFenster1Slider, ElderMorrekFenster2Slider> {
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

    // Every refresh of the main window repaints it.
    int64_t refreshes() const { return app.Hauptfenster.Repaints; }

    std::vector<std::string> messages;
};

}  // namespace moneylender_test
