/*
 * These tests cover AmountSlider, which holds int64_t values over an int-based QSlider reached
 * through track(). Values and ranges set by code are clamped to the range and never emit moved.
 * Drags, keys and page clicks on the track are mapped to exact 64-bit values and emit moved once
 * for each change that happens. A maximum below the minimum is kept as given and pins the value to
 * the minimum.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <limits>

#include "platform/widgets/AmountSlider.h"

namespace {

using platform::AmountSlider;

// 2^31 lies just past the int range and 2^40 far past it, so these values cannot be held by the
// track's own positions.
constexpr int64_t kTwo31 = int64_t{1} << 31;
constexpr int64_t kTwo40 = int64_t{1} << 40;

// What the player does; Qt reports each of these as a player action.
void drag(AmountSlider& slider, int position) {
    slider.track()->setSliderPosition(position);
}
void key(AmountSlider& slider, Qt::Key k) {
    QTest::keyClick(slider.track(), k);
}

TEST(AmountSlider, MaximumBelowMinimumIsKeptAndHoldsTheValueAtTheMinimum) {
    AmountSlider slider;
    slider.setRange(1, -5);
    // Each value is clamped to the minimum of 1, and keys cannot move it, so moved never fires.
    slider.setValue(7);
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.maximum(), -5);
    EXPECT_EQ(slider.value(), 1);
    slider.setValue(-100);
    EXPECT_EQ(slider.value(), 1);

    QSignalSpy moved(&slider, &AmountSlider::moved);
    key(slider, Qt::Key_PageUp);
    key(slider, Qt::Key_End);
    key(slider, Qt::Key_Left);
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(moved.count(), 0);
}

TEST(AmountSlider, LoweringTheMaximumBringsTheValueDown) {
    AmountSlider slider;
    slider.setRange(0, 100);
    slider.setValue(80);
    // Lowering the maximum pulls 80 down to 25. Raising the minimum past the maximum then lifts
    // the value to 30 while the maximum stays 25.
    slider.setMaximum(25);
    EXPECT_EQ(slider.value(), 25);
    slider.setMinimum(30);
    EXPECT_EQ(slider.value(), 30);
    EXPECT_EQ(slider.maximum(), 25);
}

TEST(AmountSlider, ValuesAndRangesSetByCodeReportNothing) {
    AmountSlider slider;
    QSignalSpy moved(&slider, &AmountSlider::moved);
    slider.setRange(0, 1000);
    slider.setValue(500);
    slider.setMaximum(10);
    slider.setPageStep(7);
    EXPECT_EQ(moved.count(), 0);
}

TEST(AmountSlider, HoldsExactValuesBeyondThirtyTwoBits) {
    AmountSlider slider;
    slider.setRange(0, kTwo40);
    slider.setValue(kTwo31 + 7);
    EXPECT_EQ(slider.value(), kTwo31 + 7);

    slider.setPageStep(2000);
    QSignalSpy moved(&slider, &AmountSlider::moved);
    key(slider, Qt::Key_PageUp);
    // PageUp adds the page step of 2000 exactly, Right adds 1, and PageDown takes 2000 away, all
    // above 2^31.
    EXPECT_EQ(slider.value(), kTwo31 + 2007);
    key(slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), kTwo31 + 2008);
    key(slider, Qt::Key_PageDown);
    EXPECT_EQ(slider.value(), kTwo31 + 8);
    ASSERT_EQ(moved.count(), 3);
    EXPECT_EQ(moved.at(0).at(0).value<int64_t>(), kTwo31 + 2007);
}

TEST(AmountSlider, DraggingAWideRangeReachesBothEndsExactly) {
    AmountSlider slider;
    slider.setRange(0, kTwo40 + 3);
    const int last = slider.track()->maximum();
    // The track never spans more than 2^30 positions, so a wider range is scaled. Both ends map
    // exactly, and the middle lands within 2048 of half the range.
    EXPECT_LE(last, 1 << 30);
    drag(slider, last);
    EXPECT_EQ(slider.value(), kTwo40 + 3);
    drag(slider, last / 2);
    EXPECT_NEAR(static_cast<double>(slider.value()), static_cast<double>(kTwo40) / 2, 2048.0);
    drag(slider, 0);
    EXPECT_EQ(slider.value(), 0);
}

TEST(AmountSlider, TheWholeSixtyFourBitRangeMapsWithoutOverflow) {
    AmountSlider slider;
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    const int64_t highest = std::numeric_limits<int64_t>::max();
    slider.setRange(lowest, highest);
    slider.setPageStep(highest);
    // With the full int64_t range, the track's last position maps to the highest value without
    // overflow.
    drag(slider, slider.track()->maximum());
    EXPECT_EQ(slider.value(), highest);
    key(slider, Qt::Key_PageUp);  // saturates instead of wrapping
    EXPECT_EQ(slider.value(), highest);
    key(slider, Qt::Key_Home);
    EXPECT_EQ(slider.value(), lowest);
}

TEST(AmountSlider, DraggingANarrowRangeIsExactAndReportedWhileMoving) {
    AmountSlider slider;
    slider.setRange(0, 33);
    QSignalSpy moved(&slider, &AmountSlider::moved);
    // With a range of 0 to 33, each track position is one value, and every drag that changes the
    // value emits.
    for (int p : {5, 6, 33}) drag(slider, p);
    ASSERT_EQ(moved.count(), 3);
    EXPECT_EQ(moved.at(1).at(0).value<int64_t>(), 6);
    EXPECT_EQ(slider.value(), 33);
}

TEST(AmountSlider, APageClickOnTheTrackMovesByThePageStep) {
    AmountSlider slider;
    slider.resize(300, 23);
    slider.setRange(0, 1000);
    slider.setPageStep(100);
    slider.show();
    QSignalSpy moved(&slider, &AmountSlider::moved);
    // A click at x 290 on a 300-wide track lies right of the handle at 0, so it pages up by 100
    // once.
    QTest::mouseClick(slider.track(), Qt::LeftButton, {},
                      QPoint(290, slider.track()->height() / 2));
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(moved.count(), 1);
}

TEST(AmountSlider, AMoveThatChangesNothingIsNotReported) {
    AmountSlider slider;
    slider.setRange(0, 10);
    slider.setValue(10);
    QSignalSpy moved(&slider, &AmountSlider::moved);
    // At the maximum of 10, PageUp and End change nothing, so nothing is reported.
    key(slider, Qt::Key_PageUp);
    key(slider, Qt::Key_End);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(slider.value(), 10);
}

}  // namespace
