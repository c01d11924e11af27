// What the antiquity game's windows say: the report lines, the annual report's pages,
// the messages, the end summary and the advice, filled from App.

#include <gtest/gtest.h>

#include "AntiquityFixture.h"
#include "antiquity/ZebulorTexts.h"
#include "texts/ZebulorBerichtsModul.h"
#include "texts/ZebulorKonstanten.h"

namespace {

using antiquity_test::AntiquityTest;

// The fixture adds nothing, so the expected lines show App's defaults of 100 citizens and 1000
// acres.
class ZebulorTexts : public AntiquityTest {};

// reportLines fills the store, citizen count, land and price from App, and prints a negative price
// as it stands.
TEST_F(ZebulorTexts, ReportLinesFillTheGranaryDespiteItsCapitalS) {
    app.ZebKornspeicher = 512;
    app.ZebMorgenLandPreis = -3;
    const auto lines = zebulor::reportLines(app);
    EXPECT_EQ(lines[0], "There are currently 512 bushels of corn in the granaries.");
    EXPECT_EQ(lines[1], "The town has 100 citizens now.");
    EXPECT_EQ(lines[2], "You're owning 1000 acre's of land.");
    EXPECT_EQ(lines[3], "One acre of land costs -3 bushels of corn.");
}

// Page one multiplies the yield by all owned acres (3 * 1000 = 3000), ignoring ZebToSow's 17. A
// '\r' inside a string breaks it into two displayed lines.
TEST_F(ZebulorTexts, AnnualReportPages) {
    app.ZebJahre = 1;
    app.ZebErnte = 3;
    app.ZebToSow = 17;  // the harvest counts every acre owned
    app.ZebRatten = 8250;
    app.ZebKornspeicher = 24750;
    app.ZebZuagroaste = 4;
    app.ZebPestOpfer = 0;
    app.ZebVerhungerte = 20;
    app.ZebEinwohner = 84;
    app.ZebMorgenLandPreis = 21;
    const auto one = zebulor::annualReportPage(app, 1);
    EXPECT_EQ(one[0],
              "I'm now telling from the year 1\rof your lordship over the land at the Nil.");
    EXPECT_EQ(one[1], "The harvest was 3 bushels each\r acres, in all 3000 bushels.");
    EXPECT_EQ(one[2], "8250 bushels was gorged by rats.");
    EXPECT_EQ(one[3], "There are currently 24750 bushels of corn in the granaries.");
    const auto two = zebulor::annualReportPage(app, 2);
    EXPECT_EQ(two[0], "There immigrated 4 mens into your town.");
    EXPECT_EQ(two[1], "0 mens died by pestilence,\rand 20 starved.");
    EXPECT_EQ(two[2], "The town has 84 citizens now.");
    EXPECT_EQ(two[3],
              "You're owning 1000 acre's of land.\rOne acre of land costs 21 bushels of corn.");
}

// A zero yield shows 0 in both places. Yield 7 times kMax acres gives a total that saturates at
// kMax rather than wrapping.
TEST_F(ZebulorTexts, HarvestTotalSaturatesAndZeroHarvestShowsZeros) {
    app.ZebErnte = 0;
    EXPECT_EQ(zebulor::annualReportPage(app, 1)[1],
              "The harvest was 0 bushels each\r acres, in all 0 bushels.");
    app.ZebErnte = 7;
    app.ZebMorgenLandMenge = sat::kMax;
    EXPECT_NE(zebulor::annualReportPage(app, 1)[1].find("in all 9223372036854775807 bushels"),
              std::string::npos);
}

// Code 3 fills in ZebJahre, 5 the store, 6 the land and 7 the citizens. Codes 0, 4, 8 and -1 all
// fall back to the first sentence of code 1's text.
TEST_F(ZebulorTexts, Messages) {
    app.ZebJahre = 85;
    app.ZebKornspeicher = 48;
    struct Case {
        int64_t code;
        std::string text;
    };
    for (const Case& c : {
             Case{1,
                  "You've managed it!\rYour tribe has been exterminated completely!\rThat is "
                  "your end."},
             Case{2,
                  "I've to warn you now, o Master: You'll not linger forever on this world "
                  "like our gods can do.\rExpect your dead every year from now on!!!"},
             Case{3, "Your fate occured in the year 85 of your lordship!"},
             Case{5, "There are currently 48 bushels of corn in the granaries."},
             Case{6, "You're owning 1000 acre's of land."},
             Case{7, "Keep in mind again, O master, you have only 100 subjects."},
             Case{0, "You've managed it!"},
             Case{4, "You've managed it!"},
             Case{8, "You've managed it!"},
             Case{-1, "You've managed it!"},
         }) {
        EXPECT_EQ(zebulor::messageText(app, c.code), c.text) << c.code;
    }
}

// endSummaryText compares against 30000 bushels and 1000 acres. Equal stock drops the stock
// sentence and equal land says "owned". Otherwise it picks increased or reduced and bought or
// sold, with the absolute difference: 0 bushels against 30000 gives a reduction of 30000.
TEST_F(ZebulorTexts, EndSummary) {
    struct Case {
        int64_t korn;
        int64_t land;
        std::string summary;
    };
    const std::string tail =
        " 0 peoples decide to move to your town.\r 0 mens starved and  0 died "
        "by pestilence.";
    for (const Case& c : {
             Case{30000, 1000, "You owned 1000 acre's of land.\r" + tail},
             Case{30001, 1500,
                  "You increased the corn stock of your town by 1 bushels of corn.\rYou bought "
                  "500 acre's of land.\r" +
                      tail},
             Case{0, 400,
                  "You reduced the corn stock of your town by 30000 bushels of corn.\rYou sold "
                  "600 acre's of land.\r" +
                      tail},
         }) {
        app.ZebKornspeicher = c.korn;
        app.ZebMorgenLandMenge = c.land;
        EXPECT_EQ(zebulor::endSummaryText(app), c.summary) << c.korn << " " << c.land;
    }
    // The closing sentences take ZebZO, ZebHO and ZebPO, and endYearsText takes ZebJahre.
    app.ZebZO = 12;
    app.ZebHO = 3;
    app.ZebPO = 40;
    app.ZebJahre = 85;
    EXPECT_TRUE(zebulor::endSummaryText(app).ends_with(
        "\r 12 peoples decide to move to your town.\r 3 mens starved and  40 died by pestilence."));
    EXPECT_EQ(zebulor::endYearsText(app),
              "Your lordship goes over 85 years.\rLet's see if you was a good master...");
}

// The advice splits only on '\r' into fifteen lines. Every second line is a single blank, and the
// text contains no '\n'.
TEST_F(ZebulorTexts, AdviceHasFifteenLines) {
    const std::string text = zebulor::adviceText();
    std::vector<std::string> lines;
    size_t start = 0;
    // Each carriage return closes a line; the text after the last one is pushed once the loop
    // ends.
    for (size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
        lines.push_back(text.substr(start, cr - start));
        start = cr + 1;
    }
    lines.push_back(text.substr(start));
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines.front(), "Want you to increase your realm, buy land.");
    for (size_t i = 1; i < lines.size(); i += 2) EXPECT_EQ(lines[i], " ");
    EXPECT_TRUE(lines.back().ends_with("resounds to distant milleniums."));
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

// Codes 1 and 3 share the land title and 4 has the grain title; code 0 gets the generic one. An
// unknown question code such as 9 gets the share question.
TEST_F(ZebulorTexts, DialogTitlesAndQuestions) {
    EXPECT_EQ(zebulor::dialogTitle(1), "Acre's Of Land");
    EXPECT_EQ(zebulor::dialogTitle(3), "Acre's Of Land");
    EXPECT_EQ(zebulor::dialogTitle(4), "Bushels of corn");
    EXPECT_EQ(zebulor::dialogTitle(0), "Zebulor Dialog");
    EXPECT_EQ(zebulor::dialogQuestion(2), "How many acre's of land want you to sell?");
    EXPECT_EQ(zebulor::dialogQuestion(9), ZebulorKonstanten::HowManyBushelsToShare());
}

// ContText is eight letters plus a three-byte UTF-8 ellipsis, 11 bytes in all. fillPlaceholder
// keeps the surrounding blanks, hence the two blanks before 0.
TEST_F(ZebulorTexts, TextsKeepTheirBlanksAndEllipsis) {
    EXPECT_EQ(ZebulorKonstanten::ContText().size(), 11u);
    EXPECT_EQ(ZebulorKonstanten::ContText(), "Continue\xE2\x80\xA6");
    EXPECT_EQ(texts::fillPlaceholder(
                  texts::fillPlaceholder(ZebulorBerichtsModul::EndLetzterSatzText(), "#ZebHO", 3),
                  "#ZebPO", 0),
              " 3 mens starved and  0 died by pestilence.");
}

}  // namespace
