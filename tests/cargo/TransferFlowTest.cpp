#include <QTest>
#include <QTimer>

#include "CargoFixture.h"
#include "platform/core/Failures.h"
#include "shell/WindowOpeners.h"

// The wizard reached the way the program reaches it: a command asks the engine, the
// engine asks the shell, the shell runs the opener the cargo folder registered, and
// the wizard runs modally until the player ends it.
namespace {

using namespace cargo_test;

class TransferFlow : public CargoTest {
  protected:
    TransferFlow() {
        shell::registerAllWindows();
        app.setShell(&wizards);
    }

    cargo_test::RealWindowShell wizards{app, Window::TransferCargoWindow};
};

TEST_F(TransferFlow, TheTransferCommandMovesTheChosenGoodAndRefreshes) {
    setStock({.aboard = {0, 12, 0, 0}, .stored = {7, 0, 0, 0}});
    // The player takes Silk to the warehouse: direction, good, amount, OK.
    QTimer::singleShot(0, [] {
        TransferCargoWindow* w = TransferCargoWindow::find();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->MerchandiseRadio(1).isChecked());  // the last good held anywhere
        w->TransferRadio(1).click();
        press(*w, 2);
        EXPECT_EQ(page(*w), 1);
        press(*w, 2);
        drag(w->TransferSlider(), 12);
        press(*w, 1);
    });
    app._ChoosenCMdMenu_Action(4);
    EXPECT_EQ(wizards.shown, std::vector<Window>{Window::TransferCargoWindow});
    EXPECT_EQ(TransferCargoWindow::find(), nullptr);
    EXPECT_EQ(app.Statistik0(1), 0);
    EXPECT_EQ(app.Statistik1(1), 12);
    // The refresh after the move recomputed the free room.
    EXPECT_EQ(app.Zahlen(4), 19);
    EXPECT_EQ(app.Zahlen(5), 10000 - 19);
}

TEST_F(TransferFlow, AWizardWithoutAGoodIsNeverBuilt) {
    setStock({.aboard = {3, 0, 0, 0}});
    for (int64_t good : {4, -1}) {
        app.ToDealWith = good;
        EXPECT_THROW(shell::openModal(Window::TransferCargoWindow), platform::OutOfBoundsException);
        EXPECT_EQ(TransferCargoWindow::find(), nullptr);
        EXPECT_EQ(app.Statistik0(4), 0);
    }
}

}  // namespace
