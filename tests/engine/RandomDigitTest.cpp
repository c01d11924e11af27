#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

struct DigitCase {
    double draw;
    int64_t digit;
    const char* text;
};

class RandomDigit : public EngineTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(RandomDigit, IsTheCharacterAfterTheDecimalPoint) {
    script({GetParam().draw});
    app.ZufallszahlErmitteln();
    EXPECT_EQ(app.n, GetParam().digit);
    EXPECT_EQ(app.d, GetParam().draw);
    EXPECT_EQ(app.nLocStr, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RandomDigit,
    ::testing::Values(DigitCase{0.4721, 4, "0.4721"}, DigitCase{0.09, 0, "0.09"},
                      DigitCase{0.999, 9, "0.999"}, DigitCase{0.0, 0, "0"},
                      // Just below 1 the text keeps its nines; it never becomes "1".
                      DigitCase{0x1.fffffffffffffp-1, 9, "0.9999999999999999"},
                      // A tiny draw is written with an exponent: its third character
                      // is no digit and reads as 0, or is a digit of the mantissa.
                      DigitCase{1e-05, 0, "1e-05"}, DigitCase{1.5e-07, 5, "1.5e-07"}));

TEST_F(EngineTest, SeededDigitsAreRoughlyEven) {
    platform::random().seed(99);
    int counts[10] = {};
    for (int i = 0; i < 10000; ++i) {
        app.ZufallszahlErmitteln();
        ASSERT_GE(app.n, 0);
        ASSERT_LE(app.n, 9);
        ++counts[app.n];
    }
    for (int c : counts) {
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
}

}  // namespace
