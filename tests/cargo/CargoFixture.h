#pragma once

#include <QTest>
#include <array>
#include <cstdint>

#include "cargo/TransferCargoWindow.h"
#include "shell/WindowOpeners.h"
#include "trade/buy/TradeSheetFixture.h"

namespace cargo_test {

using trade_test::drag;
using trade_test::inWindow;
using trade_test::pressDown;
using trade_test::pressUp;

// Where the goods are when a cargo window opens: aboard, in the warehouse, and the
// free room in the hold and in the warehouse.
struct Stock {
    std::array<int64_t, 4> aboard{};
    std::array<int64_t, 4> stored{};
    int64_t shipFree = 1000;
    int64_t warehouseFree = 10000;
};

// The scripted shell, but one window runs for real, through the opener its folder
// registered (shell::registerAllWindows), modally until the player ends it.
class RealWindowShell : public quendal_test::ScriptedShell {
  public:
    RealWindowShell(App& app, Window real) : ScriptedShell(app), real_(real) {}
    void showModal(Window window) override {
        if (window != real_) {
            ScriptedShell::showModal(window);
            return;
        }
        shown.push_back(window);
        EXPECT_TRUE(shell::openModal(window));
    }

  private:
    Window real_;
};

class CargoTest : public trade_test::TradeSheetTest<TransferCargoWindow> {
  protected:
    void setStock(const Stock& s) {
        for (int64_t i = 0; i < 4; ++i) {
            app.Statistik0(i) = s.aboard[static_cast<std::size_t>(i)];
            app.Statistik1(i) = s.stored[static_cast<std::size_t>(i)];
        }
        app.ShipFree = s.shipFree;
        app.Zahlen(5) = s.warehouseFree;
        app.Zahlen(4) = 10000 - s.warehouseFree;
    }

    // The wizard as an opener leaves it: for one good from the toolbar, or from the
    // transfer command with a good preselected.
    TransferCargoWindow& openWizard(const Stock& s, int64_t good, bool oneGood) {
        setStock(s);
        app.ToDealWith = good;
        app.transcargo = oneGood;
        return openSheet<TransferCargoWindow>();
    }

    static void press(TransferCargoWindow& w, int64_t button) { w.TransferButtons(button).click(); }
    static int page(const TransferCargoWindow& w) { return w.PagePanel1().currentIndex(); }
    static QString text(const QLabel& label) { return label.text(); }

    // Every call of App.TransferMethod refreshes the main window.
    int64_t refreshes() const { return app.Hauptfenster.Repaints; }
};

}  // namespace cargo_test
