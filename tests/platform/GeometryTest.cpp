/*
 * Checks the layout and font helpers. platform::make creates a named child at a given geometry,
 * and platform::memberName forms "name(index)" strings. platform::placeInWindow converts window
 * coordinates into the parent's, and the font helpers give pixel sizes and map some family names
 * onto system fonts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "platform/widgets/Geometry.h"

namespace {

TEST(Geometry, MakeCreatesANamedPlacedControl) {
    QWidget window;
    auto* ok =
        platform::make<QPushButton>(&window, QStringLiteral("NeuesSpiel(0)"), {247, 202, 69, 20});
    EXPECT_EQ(ok->parentWidget(), &window);
    EXPECT_EQ(ok->objectName(), QStringLiteral("NeuesSpiel(0)"));
    EXPECT_EQ(ok->geometry(), QRect(247, 202, 69, 20));
    platform::place(ok, QRect(1, 2, 3, 4));
    EXPECT_EQ(ok->geometry(), QRect(1, 2, 3, 4));
}

TEST(Geometry, MemberNames) {
    EXPECT_EQ(platform::memberName("Zahlentext", 3), QStringLiteral("Zahlentext(3)"));
    EXPECT_EQ(platform::memberName("Texte", -1), QStringLiteral("Texte(-1)"));
    // 1LL << 40 does not fit in 32 bits, so this shows the index printed in full as 1099511627776.
    EXPECT_EQ(platform::memberName("X", 1LL << 40), QStringLiteral("X(1099511627776)"));
}

TEST(Geometry, PlaceInWindowTakesWindowCoordinatesInsideAGroup) {
    QWidget window;
    auto* group =
        platform::make<QGroupBox>(&window, QStringLiteral("GroupBox1"), {13, 80, 303, 99});
    auto* radio = new QRadioButton(group);
    // The rectangle is given in window coordinates. The group sits at (13, 80), so the radio ends
    // up at (19 - 13, 97 - 80) = (6, 17) inside it.
    platform::placeInWindow(radio, QRect(19, 97, 288, 20));
    EXPECT_EQ(radio->geometry(), QRect(6, 17, 288, 20));
    EXPECT_EQ(radio->mapTo(&window, QPoint(0, 0)), QPoint(19, 97));
    auto* label = new QLabel(&window);
    platform::placeInWindow(label, QRect(35, 114, 146, 20));  // direct child: as given
    EXPECT_EQ(label->geometry(), QRect(35, 114, 146, 20));
}

TEST(Geometry, FontSizesArePixels) {
    const QFont normal = platform::systemFont();
    // Sizes are set in pixels rather than points, so the default 12 reads back exactly.
    EXPECT_EQ(normal.pixelSize(), 12);
    EXPECT_FALSE(normal.bold());
    EXPECT_EQ(normal.family(), QApplication::font().family());
    EXPECT_EQ(platform::smallSystemFont().pixelSize(), 11);
    const QFont big = platform::systemFont(18, true);
    EXPECT_EQ(big.pixelSize(), 18);
    EXPECT_TRUE(big.bold());
    // "System" resolves to the application's own font family rather than to a font of that name.
    EXPECT_EQ(platform::namedFont(QStringLiteral("System"), 14).family(),
              QApplication::font().family());
    EXPECT_EQ(platform::namedFont(QStringLiteral("DejaVu Serif"), 14).families().value(0),
              QStringLiteral("DejaVu Serif"));
    const QFont courier = platform::namedFont(QStringLiteral("Courier"), 16, true);
    // Courier maps to the system fixed-width font, and equal advances for "I" and "W" confirm it
    // is monospaced. Monaco below maps to the same family while keeping its own size.
    EXPECT_EQ(courier.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    const QFontMetrics metrics(courier);
    EXPECT_EQ(metrics.horizontalAdvance("I"), metrics.horizontalAdvance("W"));
    EXPECT_EQ(courier.pixelSize(), 16);
    EXPECT_TRUE(courier.bold());
    const QFont monaco = platform::namedFont(QStringLiteral("Monaco"), 12);
    EXPECT_EQ(monaco.family(), courier.family());
    EXPECT_EQ(monaco.pixelSize(), 12);
}

}  // namespace
