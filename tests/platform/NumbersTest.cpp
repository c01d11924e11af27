/*
 * Tests the number helpers: leadingNumber reads the number at the start of a text, truncated
 * toward zero and clamped to the 64-bit range. readLeadingNumber also returns the double before
 * truncation. DoubleText and doubleText give the shortest text that reads back as the same double,
 * and IntText must match intText. The cases cover empty input, a bare sign or dot, exponents,
 * overflow and the words inf and nan.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Numbers.h"

using platform::doubleText;
using platform::leadingNumber;

namespace {

// One parameter row: the text and the whole number leadingNumber must return for it.
struct NumberCase {
    const char* text;
    int64_t expected;
};

class LeadingNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumber, ReadsTheLeadingNumberTruncatedAndSaturated) {
    EXPECT_EQ(leadingNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// Saturation bounds: a value beyond the 64-bit range, even the infinity that "1e99999" reads as,
// becomes one of these.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Worked rows: "2.5e3" gives 2500, and "1e" stops before the bare exponent mark and gives 1.
// "-3.99" truncates toward zero to -3, not -4. "inf" and "nan" are not read as numbers and give 0.
// "9223372036854775808", one past kMax, saturates to kMax.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumber,
    ::testing::Values(
        NumberCase{"", 0}, NumberCase{"abc", 0}, NumberCase{"42", 42}, NumberCase{"  42abc", 42},
        NumberCase{"-17", -17}, NumberCase{"+5", 5}, NumberCase{"3.99", 3}, NumberCase{"-3.99", -3},
        NumberCase{".5", 0}, NumberCase{"2.5e3", 2500}, NumberCase{"1e3x", 1000},
        NumberCase{"1e", 1}, NumberCase{"7.", 7}, NumberCase{"-", 0}, NumberCase{".", 0},
        NumberCase{"1e300", kMax}, NumberCase{"-1e300", kMin}, NumberCase{"1e-300", 0},
        NumberCase{"1e99999", kMax}, NumberCase{"inf", 0}, NumberCase{"nan", 0},
        NumberCase{"-inf", 0}, NumberCase{"9223372036854775807", kMax},
        NumberCase{"9223372036854775806", kMax - 1}, NumberCase{"9223372036854775808", kMax},
        NumberCase{"-9223372036854775808", kMin},
        NumberCase{"1234567890123456789012345678901234567890", kMax},
        NumberCase{"-1234567890123456789012345678901234567890", kMin},
        NumberCase{"123456789012345678", 123456789012345678}));

// DoubleText holds either a number or text set directly, and each assignment replaces what it held
// before.
TEST(DoubleText, IsFormedWhenReadAndMayBeSetAsText) {
    platform::DoubleText text;
    EXPECT_EQ(text.str(), "");
    text = 0.4721;
    EXPECT_EQ(text.str(), "0.4721");
    text = 1e-05;
    text = 0.25;  // only the last value counts
    EXPECT_EQ(text, "0.25");
    text = std::string("typed");
    EXPECT_EQ(text.str(), "typed");
    text = 0.0;
    // Converting to a const std::string reference gives the same text as str().
    const std::string& shown = text;
    EXPECT_EQ(shown, "0");
}

TEST(IntText, IsIntTextOnTheStack) {
    for (const int64_t value :
         {int64_t{0}, int64_t{7}, int64_t{-42}, int64_t{1234567890123}, kMin, kMax}) {
        // The stack form must equal intText for zero, both signs and both extremes, where kMin has
        // no positive counterpart.
        EXPECT_EQ(platform::IntText(value).view(), platform::intText(value));
    }
}

// The number before truncation keeps what the whole number loses: the sign of a
// fraction below one and the size of a number beyond the 64-bit range.
TEST(ReadLeadingNumber, KeepsTheValueBeforeTruncation) {
    struct Case {
        const char* text;
        double value;
        int64_t whole;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"-0.5", -0.5, 0},
        {"56.9x", 56.9, 56},
        {"12abc", 12, 12},
        {"1e300", 1e300, kMax},
        {"-1e300", -1e300, kMin},
        {"1e99999", inf, kMax},
        {"-1e99999", -inf, kMin},
        {"1e-99999", 0, 0},
        {"inf", 0, 0},
    };
    for (const Case& c : cases) {
        // whole must agree with leadingNumber in every case, so the two readers give one answer.
        const platform::LeadingNumber n = platform::readLeadingNumber(c.text);
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.whole, c.whole) << c.text;
        EXPECT_EQ(n.whole, leadingNumber(c.text)) << c.text;
    }
}

TEST(DoubleText, IsTheShortestRoundTripForm) {
    EXPECT_EQ(doubleText(0.4721), "0.4721");
    EXPECT_EQ(doubleText(0.09), "0.09");
    EXPECT_EQ(doubleText(0.0), "0");
    EXPECT_EQ(doubleText(1e-05), "1e-05");
    // The largest draw below 1 keeps all its digits and never becomes "1".
    const double belowOne = 0x1.fffffffffffffp-1;
    EXPECT_EQ(doubleText(belowOne), "0.9999999999999999");
}

}  // namespace
