#include <gtest/gtest.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>

#include "Desktop.h"
#include "platform/widgets/Application.h"

// The game started as the player starts it, on X11 under the window manager that
// run-under-window-manager.sh started, inside the program's own application class; the
// tests then drive it.
int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "test_window_manager: runs on X11 only (QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    if (!quendal_test::desktop::windowManagerRuns(std::chrono::seconds(10))) {
        std::fprintf(stderr, "test_window_manager: no window manager manages the screen\n");
        return 1;
    }
    quendal_test::desktop::startGame();
    return RUN_ALL_TESTS();
}
