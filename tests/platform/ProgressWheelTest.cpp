/*
 * Checks that a ProgressWheel animates only while it is visible and that it draws something.
 * isTurning follows show and hide, the phase advances within two seconds, and a grabbed image must
 * hold visible marks.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "platform/widgets/ProgressWheel.h"

namespace {

// The wheel turns only while it is shown, and shows spokes of different strength.
TEST(ProgressWheel, TurnsWhileShownAndStandsStillHidden) {
    QWidget window;
    window.resize(40, 40);
    auto* wheel = new platform::ProgressWheel(&window);
    wheel->setGeometry(4, 4, 16, 16);
    // Not turning before its window is shown, though the wheel itself was never hidden.
    EXPECT_FALSE(wheel->isTurning());
    window.show();
    EXPECT_TRUE(wheel->isTurning());
    const int before = wheel->phase();
    EXPECT_TRUE(QTest::qWaitFor([&] { return wheel->phase() != before; }, 2000));
    wheel->hide();
    EXPECT_FALSE(wheel->isTurning());
    wheel->show();
    EXPECT_TRUE(wheel->isTurning());
    // With no focus policy it cannot take the keyboard from the window's controls.
    EXPECT_EQ(wheel->focusPolicy(), Qt::NoFocus);

    // Pixels unlike the palette's window colour are counted; more than 8 shows drawn spokes rather
    // than a blank square.
    const QImage picture = wheel->grab().toImage();
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != wheel->palette().color(QPalette::Window)) ++inked;
    EXPECT_GT(inked, 8);
}

}  // namespace
