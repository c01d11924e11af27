/*
 * Tests the floating command window: it has a fixed size and ten buttons in two rows of five, and
 * each press runs runCommandButton with the option key as it stands at that moment. While a modal
 * dialog is open a press does nothing. The window menu opens a single instance at the spot stored
 * in index 0 of FensterpositionenH and FensterpositionenV, and closing the window writes its
 * position back there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "shell/WindowOpeners.h"
#include "support/EngineFixture.h"
#include "tools/CommandsWindow.h"

// Called in the fixture's constructor, before any window is opened.
void registerToolsWindows();

namespace {

class CommandsWindowTest : public quendal_test::EngineTest {
  protected:
    CommandsWindowTest() {
        registerToolsWindows();
        // Where every start of the program puts the two floating windows.
        app.FensterpositionenH(0) = 100;
        app.FensterpositionenH(1) = 101;
        app.FensterpositionenV(0) = 150;
        app.FensterpositionenV(1) = 151;
    }
    // Closing and delivering the deferred deletions leaves find() empty for the next test.
    ~CommandsWindowTest() override {
        if (CommandsWindow* open = CommandsWindow::find()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(CommandsWindowTest, TenButtonsInTwoRowsWithoutTitleBarButtons) {
    CommandsWindow& w = CommandsWindow::instance();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Commands"));
    EXPECT_EQ(w.size(), QSize(588, 96));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    const char* captions[] = {"Buy",          "Sell",     "Visit Bank", "Transfer Cargo",
                              "Quit Trading", "Buy Ship", "Buy Cannon", "Repair Ship",
                              "Elder Morrek", "Retire"};
    for (int64_t i = 1; i <= 10; ++i) {
        QPushButton& b = w.CommandBtns(i);
        EXPECT_EQ(b.objectName(), QStringLiteral("CommandBtns(%1)").arg(i));
        EXPECT_EQ(b.text(), QString::fromUtf8(captions[i - 1]));
        // For button 7, (7 - 1) % 5 is 1 and (7 - 1) / 5 is 1, which gives QRect(132, 54, 100,
        // 22).
        const int column = static_cast<int>((i - 1) % 5);
        const int row = static_cast<int>((i - 1) / 5);
        EXPECT_EQ(b.geometry(), QRect(20 + 112 * column, 20 + 34 * row, 100, 22)) << i;
        EXPECT_TRUE(b.isEnabled());
    }
    // Buttons are numbered 1 to 10, and index 0 throws.
    EXPECT_THROW(w.CommandBtns(0), platform::NilObjectException);
}

TEST_F(CommandsWindowTest, APressRunsItsCommandWithTheOptionKeyReadThen) {
    CommandsWindow& w = CommandsWindow::instance();
    optionKey = true;
    w.CommandBtns(9).click();
    optionKey = false;
    w.CommandBtns(9).click();
    // The two presses show different windows, so the option key is read at each press, not when
    // the window is built.
    EXPECT_EQ(shell.shown, (std::vector<Window>{Window::ElderMorrekFenster2Slider,
                                                Window::ElderMorrekFenster1Slider}));
}

TEST_F(CommandsWindowTest, NoPressWhileAModalDialogIsOpen) {
    CommandsWindow& w = CommandsWindow::instance();
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    // The press is ignored while the modal dialog is active, and after the dialog closes it works.
    w.CommandBtns(6).click();
    EXPECT_TRUE(shell.shown.empty());
    dialog.close();
    w.CommandBtns(6).click();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::BuyShipWindow});
}

TEST_F(CommandsWindowTest, TheWindowMenuOpensOneAndRemembersWhereItStood) {
    EXPECT_EQ(CommandsWindow::find(), nullptr);
    ASSERT_TRUE(shell::openWindow(Window::CommandsWindow));
    CommandsWindow* first = CommandsWindow::find();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos(), QPoint(100, 150));
    // A second open finds the window already shown and opens no other.
    ASSERT_TRUE(shell::openWindow(Window::CommandsWindow));
    EXPECT_EQ(CommandsWindow::find(), first);

    first->move(321, 234);
    first->close();
    EXPECT_EQ(CommandsWindow::find(), nullptr);
    EXPECT_EQ(app.FensterpositionenH(0), 321);
    EXPECT_EQ(app.FensterpositionenV(0), 234);
    // Only index 0 changes, and index 1 keeps its 101.
    EXPECT_EQ(app.FensterpositionenH(1), 101);

    shell::openWindow(Window::CommandsWindow);
    EXPECT_EQ(CommandsWindow::find()->pos(), QPoint(321, 234));
}

}  // namespace
