/*
 * Checks the saturating helpers and the bounds-checked array. Sums, differences and products that
 * would overflow are held at sat::kMax or sat::kMin. Doubles are cut toward zero. Indices outside
 * the array throw OutOfBoundsException.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/CheckedArray.h"
#include "platform/core/Saturating.h"

namespace {

TEST(Saturating, ArithmeticStopsAtTheBounds) {
    EXPECT_EQ(sat::add(sat::kMax, 1), sat::kMax);
    EXPECT_EQ(sat::add(sat::kMin, -1), sat::kMin);
    EXPECT_EQ(sat::add(-5, 3), -2);
    EXPECT_EQ(sat::sub(sat::kMin, 1), sat::kMin);
    // Negating kMin has no representable result, so 0 minus kMin saturates upward to kMax.
    EXPECT_EQ(sat::sub(0, sat::kMin), sat::kMax);
    EXPECT_EQ(sat::mul(sat::kMax / 2, 3), sat::kMax);
    EXPECT_EQ(sat::mul(sat::kMax / 2, -3), sat::kMin);
    EXPECT_EQ(sat::mul(-4, -5), 20);
}

TEST(Saturating, DoubleConversionTruncatesTowardZero) {
    EXPECT_EQ(sat::fromDouble(19.95), 19);
    EXPECT_EQ(sat::fromDouble(-109.9), -109);
    EXPECT_EQ(sat::fromDouble(1e300), sat::kMax);
    EXPECT_EQ(sat::fromDouble(-1e300), sat::kMin);
    EXPECT_EQ(sat::fromDouble(9223372036854775808.0), sat::kMax);
    // NaN has no side to saturate toward, so it converts to 0.
    EXPECT_EQ(sat::fromDouble(std::nan("")), 0);
    EXPECT_EQ(sat::fromDouble(HUGE_VAL), sat::kMax);
}

TEST(CheckedArray, RejectsIndicesOutsideItsBounds) {
    platform::CheckedArray<int64_t, 4> a;
    a(3) = 7;
    EXPECT_EQ(a[3], 7);
    // Both call and subscript access check the bounds, and elements never written read as 0.
    EXPECT_EQ(a(0), 0);
    EXPECT_THROW(a(4), platform::OutOfBoundsException);
    EXPECT_THROW(a[-1], platform::OutOfBoundsException);
}

}  // namespace
