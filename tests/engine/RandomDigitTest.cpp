#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/Draws.h"
#include "platform/core/Numbers.h"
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

// The digits as the text form shows them, read the slow way.
int64_t digitsOfTheText(double r, std::size_t count) {
    const std::string text = platform::doubleText(r);
    return text.size() <= 2 ? 0 : platform::leadingNumber(std::string_view(text).substr(2, count));
}

// The digits are taken without forming the text wherever that is safe; they must be the
// text's digits for every draw, above all next to the steps of a tenth and a hundredth,
// where the shortest text may round across the step.
TEST(RandomDigits, AreTheDigitsOfTheTextForm) {
    std::vector<double> draws = {
        0.0, 5e-324, 1e-05, 1.5e-07, 0.001, 0.00999, 0.3, 0.29, 0.5, 0.999, 0x1.fffffffffffffp-1};
    for (int k = 1; k <= 100; ++k) {
        for (const double step : {k / 10.0, k / 100.0, k / 1000.0}) {
            if (step >= 1) continue;
            double below = step;
            double above = step;
            for (int i = 0; i < 3; ++i) {
                below = std::nextafter(below, 0.0);
                above = std::nextafter(above, 1.0);
                draws.insert(draws.end(), {below, above});
            }
            draws.push_back(step);
        }
    }
    std::mt19937_64 source(1860);
    for (int i = 0; i < 20000; ++i)
        draws.push_back(static_cast<double>(source() >> 11) * 0x1.0p-53);
    for (const double r : draws) {
        for (const std::size_t count : {std::size_t{1}, std::size_t{2}}) {
            platform::DoubleText text;
            ASSERT_EQ(randomDigitsOf(r, text, count), digitsOfTheText(r, count))
                << platform::doubleText(r) << " count " << count;
            ASSERT_EQ(text.str(), platform::doubleText(r));
        }
    }
}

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
