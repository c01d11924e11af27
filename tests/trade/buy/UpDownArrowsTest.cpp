/*
 * Checks the up-down arrow control by clicking it with QTest and counting its up and down signals
 * with QSignalSpy. A left click in the upper half gives one up and no down, and a click in the
 * lower half gives the reverse. A disabled control, or a button other than the left one, gives no
 * up signal, and the control never takes focus.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/UpDownArrows.h"

namespace {

using platform::UpDownArrows;

// One click case: y is the click's height inside the 13 by 23 control, and ups and downs are the
// signal counts it must give.
struct Press {
    int y;
    int ups;
    int downs;
};

// Names each case by its y alone in gtest output.
inline void PrintTo(const Press& p, std::ostream* os) {
    *os << "y " << p.y;
}

class ArrowHalves : public ::testing::TestWithParam<Press> {};

TEST_P(ArrowHalves, OnePressIsOneStepOfItsHalf) {
    UpDownArrows arrows;
    arrows.resize(13, 23);
    QSignalSpy up(&arrows, &UpDownArrows::up);
    QSignalSpy down(&arrows, &UpDownArrows::down);
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(6, GetParam().y));
    EXPECT_EQ(up.count(), GetParam().ups);
    EXPECT_EQ(down.count(), GetParam().downs);
}

// With the control 23 pixels high, clicks at y 1 and 10 land above the middle and count as up,
// while 12 and 22 land below it and count as down.
INSTANTIATE_TEST_SUITE_P(Halves, ArrowHalves,
                         ::testing::Values(Press{1, 1, 0}, Press{10, 1, 0}, Press{12, 0, 1},
                                           Press{22, 0, 1}));

TEST(UpDownArrows, TakesNoFocusAndIgnoresPressesWhileDisabled) {
    UpDownArrows arrows;
    arrows.resize(13, 23);
    EXPECT_EQ(arrows.focusPolicy(), Qt::NoFocus);
    arrows.setEnabled(false);
    QSignalSpy up(&arrows, &UpDownArrows::up);
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(6, 3));
    EXPECT_EQ(up.count(), 0);
}

TEST(UpDownArrows, OtherButtonsStepNothing) {
    UpDownArrows arrows;
    arrows.resize(13, 23);
    QSignalSpy up(&arrows, &UpDownArrows::up);
    QTest::mouseClick(&arrows, Qt::RightButton, {}, QPoint(6, 3));
    EXPECT_EQ(up.count(), 0);
}

}  // namespace
