#include <gtest/gtest.h>

#include <random>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Twister64.h"

namespace {

TEST(RandomSource, SeededDrawsAreReproducibleAndKnown) {
    platform::RandomSource a;
    platform::RandomSource b;
    a.seed(1860);
    b.seed(1860);
    for (int i = 0; i < 100; ++i) {
        const double d = a.next();
        EXPECT_EQ(d, b.next());
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    // Known outputs pin the generator and the 53-bit mapping: a change would
    // silently change every seeded game.
    platform::RandomSource c;
    c.seed(42);
    EXPECT_EQ(platform::RandomSource().draws(), 0u);
    const double first = c.next();
    const double second = c.next();
    c.seed(42);
    EXPECT_EQ(c.next(), first);
    EXPECT_EQ(c.next(), second);
    EXPECT_EQ(platform::doubleText(first), "0.755155532954539");
}

TEST(RandomSource, ScriptedDrawsComeFirstThenTheGenerator) {
    platform::RandomSource r;
    r.seed(7);
    platform::RandomSource reference;
    reference.seed(7);
    r.script({0.5, 0.25});
    EXPECT_EQ(r.scriptedLeft(), 2u);
    EXPECT_EQ(r.next(), 0.5);
    EXPECT_EQ(r.next(), 0.25);
    EXPECT_EQ(r.scriptedLeft(), 0u);
    EXPECT_EQ(r.next(), reference.next());
    EXPECT_EQ(r.draws(), 3u);
}

// The source's own generator must give the standard twister's sequence, across many
// refills and after reseeding: seeded games and recorded files depend on it.
TEST(Twister64, GivesTheStandardSequence) {
    for (const uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{1860}, ~uint64_t{0}}) {
        platform::Twister64 ours(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
        ours.seed(seed + 7);
        standard.seed(seed + 7);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(ours(), standard()) << "reseeded " << seed << ", draw " << i;
    }
}

}  // namespace
