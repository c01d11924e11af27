/*
 * Checks that platform::makeFloating turns a top-level widget into a parentless tool window that
 * keeps its close button. It also checks that platform::floatingWindowsOver, given an ordinary
 * window of the program, lists only the floating windows that are shown and not minimized.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "platform/widgets/FloatingWindow.h"

namespace {

// Builds a top-level window that asks for a close button and makes it floating before it is
// optionally shown, so each test owns and deletes its own windows.
std::unique_ptr<QWidget> floatingWindow(bool show) {
    auto window = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    platform::makeFloating(window.get());
    if (show) window->show();
    return window;
}

TEST(FloatingWindow, IsAToolWindowWithItsOwnTitleBarButtons) {
    const auto window = floatingWindow(false);
    EXPECT_TRUE(platform::isFloating(window.get()));
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window->parentWidget(), nullptr);
    QWidget plain;
    EXPECT_FALSE(platform::isFloating(&plain));
}

TEST(FloatingWindow, OpenOnesRiseOverAnotherWindowOfTheProgram) {
    QWidget main;
    main.show();
    const auto open = floatingWindow(true);
    const auto hidden = floatingWindow(false);
    // Shown first and then minimized, so the window exists on screen yet must still be left out of
    // the list.
    const auto minimized = floatingWindow(true);
    minimized->showMinimized();
    EXPECT_EQ(platform::floatingWindowsOver(main.windowHandle()),
              std::vector<QWidget*>{open.get()});
    // Not over a floating window itself, nor when no window or a foreign one is active.
    EXPECT_TRUE(platform::floatingWindowsOver(open->windowHandle()).empty());
    EXPECT_TRUE(platform::floatingWindowsOver(nullptr).empty());
    // A QWindow with no widget behind it stands for a window that is not the program's.
    QWindow foreign;
    EXPECT_TRUE(platform::floatingWindowsOver(&foreign).empty());
}

}  // namespace
