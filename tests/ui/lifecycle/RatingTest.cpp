/*
 * Tests the rating functions: the score from net worth and months played, its band and title, and
 * the two localized status lines. The score cases check band edges, truncation toward zero, a zero
 * or negative month count, and saturation at the int64 limits. The status-line cases show that
 * counts are inserted into the English texts as given.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Rating.h"
#include "texts/Localization.h"

namespace {

struct ScoreCase {
    int64_t netWorth, playedMonth, score;
    const char* title;
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

// The score is netWorth divided by 100 × playedMonth, truncated toward zero. For example, 149999
// over 3 months is 149999 / 300 = 499.99, which scores 499 and is still the lowest band.
TEST_P(Score, IsNetWorthPerHundredMonthsTruncatedAndRatedByBand) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(rating::score(c.netWorth, c.playedMonth), c.score);
    EXPECT_EQ(rating::title(rating::score(c.netWorth, c.playedMonth)), c.title);
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// With kMax months, 100 × kMax saturates to kMax, so the score is kMax / kMax = 1. With kMax over
// one month the division is done in double, so the score is 92233720368547760 rather than the
// exact integer quotient.
INSTANTIATE_TEST_SUITE_P(
    Cases, Score,
    ::testing::Values(
        // Every band edge, one month played.
        ScoreCase{49999, 1, 499, "Galley Hand"}, ScoreCase{50000, 1, 500, "Compradore"},
        ScoreCase{99999, 1, 999, "Compradore"}, ScoreCase{100000, 1, 1000, "Quendal"},
        ScoreCase{799999, 1, 7999, "Quendal"}, ScoreCase{800000, 1, 8000, "Master Quendal"},
        ScoreCase{4999999, 1, 49999, "Master Quendal"}, ScoreCase{5000000, 1, 50000, "Ma Tsu"},
        // Truncation toward zero, never rounding.
        ScoreCase{149999, 3, 499, "Galley Hand"}, ScoreCase{-150, 1, -1, "Galley Hand"},
        ScoreCase{-50, 1, 0, "Galley Hand"},
        // No month played: nothing to divide by.
        ScoreCase{1000000, 0, 0, "Galley Hand"}, ScoreCase{1000000, -3, 0, "Galley Hand"},
        // The divisor saturates instead of wrapping to a negative number; the
        // division is in double precision.
        ScoreCase{kMax, kMax, 1, "Galley Hand"}, ScoreCase{-1000000, kMax, 0, "Galley Hand"},
        ScoreCase{kMax, 1, 92233720368547760, "Ma Tsu"},
        ScoreCase{kMin, 1, -92233720368547760, "Galley Hand"}));

// The band index runs from 0 to 4, and even the int64 limits land in the first and last bands.
TEST(RatingBand, TheExtremeScoresFallInTheOuterBands) {
    EXPECT_EQ(rating::band(kMin), 0);
    EXPECT_EQ(rating::band(kMax), 4);
    EXPECT_EQ(rating::title(kMax), "Ma Tsu");
}

struct LineCase {
    int64_t first, second;
    const char* shipSize;
    const char* tradedFor;
};

class StatusLines : public ::testing::TestWithParam<LineCase> {
  protected:
    // The expected lines are English text, so that language is made active before each case.
    void SetUp() override { texts::setActiveLanguage("english"); }
};

// No singular form and no range check: "1 units", "14 months" and negative counts appear exactly
// as passed.
TEST_P(StatusLines, InsertTheCountsUnchanged) {
    const LineCase& c = GetParam();
    EXPECT_EQ(rating::shipSizeLine(c.first, c.second), c.shipSize);
    EXPECT_EQ(rating::tradedForLine(c.first, c.second), c.tradedFor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusLines,
    ::testing::Values(LineCase{60, 5, "60 units with 5 cannons", "60 years and 5 months."},
                      LineCase{60, 0, "60 units with 0 cannons", "60 years and 0 months."},
                      LineCase{1, 5, "1 units with 5 cannons", "1 years and 5 months."},
                      LineCase{2, 14, "2 units with 14 cannons", "2 years and 14 months."},
                      LineCase{-3, 1234567, "-3 units with 1234567 cannons",
                               "-3 years and 1234567 months."}));

}  // namespace
