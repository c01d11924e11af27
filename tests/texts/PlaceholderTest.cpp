// texts::fillPlaceholder: the first whole occurrence of a token, letter case ignored.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "texts/Endtexte.h"
#include "texts/GeldTexte.h"
#include "texts/Localization.h"
#include "texts/Schiffsreparaturtexte.h"
#include "texts/Schiffstexte.h"

namespace {

using texts::fillPlaceholder;

// Chaining two calls fills two tokens of the same name in turn: the first call gives "7 and #n",
// and the second finds the remaining "#n" and gives "7 and 8".
TEST(FillPlaceholder, ReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(fillPlaceholder("#n and #n", "#n", "7"), "7 and #n");
    EXPECT_EQ(fillPlaceholder(fillPlaceholder("#n and #n", "#n", "7"), "#n", "8"), "7 and 8");
}

// Token and text are compared with ASCII letter case ignored, and the rest of the text keeps its
// own case.
TEST(FillPlaceholder, IgnoresAsciiLetterCase) {
    EXPECT_EQ(fillPlaceholder("Corn #ZebKornSpeicher.", "#ZebKornspeicher", "12"), "Corn 12.");
    EXPECT_EQ(fillPlaceholder("#VALUE", "#value", "3"), "3");
}

// A match must be a whole token, because a character that can continue a token, such as a letter
// or '*', right after the matched letters rules the match out.
TEST(FillPlaceholder, MatchesWholeTokensOnly) {
    // "#Kosten*100" and "#Min*Kosten" are names, not formulas.
    EXPECT_EQ(fillPlaceholder(Schiffsreparaturtexte::SRF3Text99(), "#Kosten*100", "2500"),
              "We can fix yer whole ship for 2500.");
    EXPECT_EQ(fillPlaceholder(Schiffsreparaturtexte::SRFMindestText(), "#Min*Kosten", "40"),
              "At least 40");
    // Here "#Kosten" is followed by '*', so there is no match and the text comes back unchanged.
    EXPECT_EQ(fillPlaceholder("for #Kosten*100.", "#Kosten", "9"), "for #Kosten*100.");
    EXPECT_EQ(fillPlaceholder("#Min*Kosten", "#Min", "9"), "#Min*Kosten");
    // "#n" is not the start of "#NumberOfPirates", even with the case ignored.
    EXPECT_EQ(fillPlaceholder("#NumberOfPirates ships, $#n", "#n", "5"),
              "#NumberOfPirates ships, $5");
    // "#Values" is skipped, since its 's' continues the token, and the fill lands on the later
    // "#Value".
    EXPECT_EQ(fillPlaceholder("#Values #Value", "#Value", "1"), "#Values 1");
}

// Punctuation such as '%', '.' or '?' ends a token and stays right after the value.
TEST(FillPlaceholder, KeepsWhatFollowsAToken) {
    EXPECT_EQ(fillPlaceholder(Schiffsreparaturtexte::SRF2Text(), "#ZuReparieren", "37"),
              "Och, \u00B4tis a pity to be 37% damaged.");
    EXPECT_EQ(fillPlaceholder(Schiffstexte::BuyShipQuestion(), "#PriceForNewShip", "12000"),
              "Quendal, you can trade in your ship for one with 50 units more capacity by paying "
              "an additional $12000.");
    EXPECT_EQ(fillPlaceholder(Schiffstexte::BuyShipIfDamaged(), "#PriceForNewShip", "900"),
              "Do you wish to trade in your damaged ship for one with 50 more capacity by paying "
              "an additional 900, Quendal?");
}

// Each token is filled by its own name, so the order of the calls need not follow the order of the
// tokens in the text.
TEST(FillPlaceholder, EachTokenByName) {
    const std::string available = fillPlaceholder(
        fillPlaceholder(GeldTexte::OfAvailableText(), "#Zahlen", "500"), "#Value", "20");
    EXPECT_EQ(available, "20 of 500 available.");
    // A translation with the tokens in the other order is filled the same way.
    EXPECT_EQ(fillPlaceholder(fillPlaceholder("#Zahlen: #Value", "#Zahlen", "500"), "#Value", "20"),
              "500: 20");
    const std::string traded =
        fillPlaceholder(fillPlaceholder(Endtexte::TradedForText2(), "#PlayedYears", int64_t{3}),
                        "#PlayedMonth", int64_t{27});
    EXPECT_EQ(traded, "3 years and 27 months.");
}

// Whole numbers are written in decimal with no grouping and no plus sign, and the smallest int64_t
// comes out in full.
TEST(FillPlaceholder, WholeNumbersAsPlainDigits) {
    EXPECT_EQ(fillPlaceholder("$#n", "#n", int64_t{1234567}), "$1234567");
    EXPECT_EQ(fillPlaceholder("#n", "#n", int64_t{-5}), "-5");
    EXPECT_EQ(fillPlaceholder("#n", "#n", std::numeric_limits<int64_t>::min()),
              "-9223372036854775808");
    // A plain int is accepted too, and the text starts with a blank, so a leading "60" reads "60
    // units with 5 cannons".
    EXPECT_EQ(std::to_string(60) + fillPlaceholder(Endtexte::ShipSizeTextRight(), "#Zahlen", 5),
              "60 units with 5 cannons");
}

// The search stops after one replacement, so a value that contains the token is not filled again
// and the second "#n" of the text stays as it was.
TEST(FillPlaceholder, TheValueIsNotSearchedAgain) {
    EXPECT_EQ(fillPlaceholder("#n / #n", "#n", "#n#n"), "#n#n / #n");
}

TEST(FillPlaceholder, LeavesTextWithoutTheTokenAlone) {
    EXPECT_EQ(fillPlaceholder("Storm, Quendal!", "#n", "1"), "Storm, Quendal!");
    // An empty token matches nothing, not the start of the text.
    EXPECT_EQ(fillPlaceholder("#n", "", "1"), "#n");
    EXPECT_EQ(fillPlaceholder("", "#n", "1"), "");
    // A text shorter than the token cannot hold it.
    EXPECT_EQ(fillPlaceholder("#", "#n", "1"), "#");
    // An empty value removes the token entirely.
    EXPECT_EQ(fillPlaceholder("#Ortsname", "#Ortsname", ""), "");
}

TEST(FillPlaceholder, LeavesOtherCharactersUntouched) {
    // Multibyte UTF-8 sequences are copied byte for byte, and only ASCII letters are folded when
    // "#N" is matched against "#n".
    EXPECT_EQ(fillPlaceholder("\xC3\x9C #n \xE2\x80\xA6", "#N", "1"), "\xC3\x9C 1 \xE2\x80\xA6");
}

// fillPlaceholderInPlace edits the string itself, and the data pointer stays put whether the value
// is shorter, empty or longer than "#Ortsname", as long as the reserved room holds the result.
TEST(FillPlaceholder, InPlaceKeepsTheBufferWhereTheValueFits) {
    struct Case {
        const char* value;
        const char* filled;
    };
    for (const Case& c :
         {Case{"Hong Kong", "Leaving Hong Kong now"}, Case{"Macao", "Leaving Macao now"},
          Case{"", "Leaving  now"},
          Case{"Victoria Harbour, Kowloon", "Leaving Victoria Harbour, Kowloon now"}}) {
        SCOPED_TRACE(c.value);
        std::string text = "Leaving #Ortsname now";
        // Reserving 40 covers the longest result: "Leaving " (8) plus "Victoria Harbour, Kowloon"
        // (25) plus " now" (4) is 37.
        text.reserve(40);
        const char* buffer = text.data();
        // The token is given in lower case and still matches "#Ortsname".
        texts::fillPlaceholderInPlace(text, "#ortsname", c.value);
        EXPECT_EQ(text, c.filled);
        EXPECT_EQ(text.data(), buffer);
    }
    // A value that outgrows the buffer, and a value that is part of the text itself.
    std::string small = "#n";
    // A 100-character value outgrows the two-byte string, so only the content is checked, not the
    // buffer.
    texts::fillPlaceholderInPlace(small, "#n", std::string(100, 'x'));
    EXPECT_EQ(small, std::string(100, 'x'));
    std::string self = "#n and more";
    // The value views the text's own bytes, "and more" from offset 3, and the result shows that
    // value as it read before the edit.
    texts::fillPlaceholderInPlace(self, "#n", std::string_view(self).substr(3));
    EXPECT_EQ(self, "and more and more");
    std::string none = "no token";
    texts::fillPlaceholderInPlace(none, "#n", "1");
    EXPECT_EQ(none, "no token");
}

}  // namespace
