/*
 * Pins platform::pageStepFor band by band: the step grows with the slider maximum from 2 up to
 * 1000, and to 2000 above 100000. Any negative maximum also takes 2000. Each case sits on a band
 * edge, so shifting an edge by one fails a case.
 */
#include <gtest/gtest.h>

#include "platform/widgets/PageStep.h"

namespace {

struct Band {
    int64_t maximum;
    int64_t step;
};

inline void PrintTo(const Band& b, std::ostream* os) {
    *os << "maximum " << b.maximum;
}

class PageStep : public ::testing::TestWithParam<Band> {};

TEST_P(PageStep, FollowsTheBandOfTheMaximum) {
    EXPECT_EQ(platform::pageStepFor(GetParam().maximum), GetParam().step)
        << "maximum " << GetParam().maximum;
}

// Every band edge on both sides; the band from 10001 to 60000 takes 1000 like the band
// above it.
INSTANTIATE_TEST_SUITE_P(
    EveryEdge, PageStep,
    ::testing::Values(Band{-1, 2000}, Band{INT64_MIN, 2000}, Band{0, 2}, Band{1, 2}, Band{10, 2},
                      Band{11, 5}, Band{20, 5}, Band{21, 10}, Band{60, 10}, Band{61, 20},
                      Band{100, 20}, Band{101, 50}, Band{600, 50}, Band{601, 100}, Band{1000, 100},
                      Band{1001, 200}, Band{6000, 200}, Band{6001, 500}, Band{10000, 500},
                      Band{10001, 1000}, Band{60000, 1000}, Band{60001, 1000}, Band{100000, 1000},
                      Band{100001, 2000}, Band{int64_t{1} << 40, 2000}, Band{INT64_MAX, 2000}));

// pageStepFor is usable in a constant expression; 33 falls in the 21 to 60 band.
static_assert(platform::pageStepFor(33) == 10, "usable at compile time");

}  // namespace
