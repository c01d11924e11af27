/*
 * Checks the desktop queries, after installDesktopQueries, which each test calls first. Dark
 * appearance is derived from the lightness of the palette's Window colour. The main screen's size
 * comes from the primary screen. The tick counter runs in sixtieths of a second. The option key
 * reads as up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include "platform/core/Environment.h"
#include "platform/widgets/DesktopQueries.h"

namespace {

TEST(DesktopQueries, DarkAppearanceFollowsThePaletteWindowColour) {
    platform::installDesktopQueries();
    // The application palette is shared by every test, so the original is saved here and restored
    // at the end.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x33, 0x33, 0x33));
    QApplication::setPalette(dark);
    EXPECT_TRUE(platform::isDarkAppearance());
    QPalette light = saved;
    light.setColor(QPalette::Window, QColor(0xCC, 0xCC, 0xCC));
    QApplication::setPalette(light);
    EXPECT_FALSE(platform::isDarkAppearance());
    QPalette border = saved;  // lightness 128 is light, 127 dark
    border.setColor(QPalette::Window, QColor(128, 128, 128));
    QApplication::setPalette(border);
    EXPECT_FALSE(platform::isDarkAppearance());
    border.setColor(QPalette::Window, QColor(127, 127, 127));
    QApplication::setPalette(border);
    EXPECT_TRUE(platform::isDarkAppearance());
    QApplication::setPalette(saved);
}

TEST(DesktopQueries, MainScreenIsThePrimaryScreen) {
    platform::installDesktopQueries();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const platform::ScreenSize size = platform::mainScreen();
    EXPECT_EQ(size.width, screen->geometry().width());
    EXPECT_EQ(size.availableHeight, screen->availableGeometry().height());
}

TEST(DesktopQueries, TicksAreMonotonicSixtiethsOfASecond) {
    platform::installDesktopQueries();
    const int64_t before = platform::tickCount();
    // qWait keeps the event loop running for the whole wait.
    QTest::qWait(120);
    const int64_t after = platform::tickCount();
    EXPECT_GE(after - before, 6);   // 120 ms is 7.2 ticks
    EXPECT_LE(after - before, 60);  // and surely less than a second
}

TEST(DesktopQueries, OptionKeyIsUpWithoutInput) {
    platform::installDesktopQueries();
    // The test sends no key input, so the option key must read as up.
    EXPECT_FALSE(platform::optionKeyDown());
}

}  // namespace
