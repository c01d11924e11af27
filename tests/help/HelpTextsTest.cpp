// The help texts: the short constants exactly, the form of the two long ones, and the
// shape of the instructions text, which no translation touches.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "texts/Hilfetexte.h"
#include "texts/Languages.h"
#include "texts/Localization.h"
#include "texts/OriginalInstructions.h"

namespace {

// split cuts text at every occurrence of separator and keeps empty pieces: a text without the
// separator gives one part, and a trailing separator gives an empty last part. For example,
// split("a\r\rb", "\r\r") gives {"a", "b"} and split("a\r", "\r") gives {"a", ""}.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // On the last piece, at is npos and at - start wraps to a huge count, which substr clamps,
        // so the piece runs to the end of the text.
        parts.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return parts;
        start = at + separator.size();
    }
}

// The exact English strings compared below hold only because every test of this fixture starts
// with English active.
class HelpTexts : public ::testing::Test {
  protected:
    HelpTexts() { texts::setActiveLanguage("english"); }
};

TEST_F(HelpTexts, TitlesAndTheOptionLineAreExact) {
    EXPECT_EQ(Hilfetexte::Hilfebutton1(), "Original Instructions");
    EXPECT_EQ(Hilfetexte::Hilfebutton3(), "Money Lender Bug");
    EXPECT_EQ(Hilfetexte::HilfeText31(), "Allows to overpay your dept.");
    EXPECT_EQ(Languages::HelpQuendalText(), "Hints about Quendal");
}

// One row per long help text: key names the test instance, text is the function to call,
// characters is the exact byte length, paragraphs is the number of pieces between "\r\r", and
// opening is the required start.
struct LongText {
    const char* key;
    std::string (*text)(std::string_view);
    std::size_t characters;
    std::size_t paragraphs;
    const char* opening;
};

class LongTexts : public HelpTexts, public ::testing::WithParamInterface<LongText> {};

TEST_P(LongTexts, HaveTheirFormAndLength) {
    const LongText& c = GetParam();
    const std::string text = c.text({});
    EXPECT_EQ(text.size(), c.characters);
    EXPECT_TRUE(text.starts_with(c.opening));
    // Line breaks are a lone CR, never LF, and the text may not end on one.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_FALSE(text.ends_with('\r'));
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) {
        return static_cast<unsigned char>(ch) < 0x80 && (ch == '\r' || ch >= ' ');
    }));
    // An empty line, two CRs in a row, separates paragraphs; the check below catches any single CR
    // left inside a piece.
    const std::vector<std::string> paragraphs = split(text, "\r\r");
    ASSERT_EQ(paragraphs.size(), c.paragraphs);
    for (const std::string& p : paragraphs) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(p.empty());
        EXPECT_EQ(p.find('\r'), std::string::npos);  // no line breaks inside a paragraph
        EXPECT_FALSE(p.starts_with(' ') || p.ends_with(' '));
        EXPECT_TRUE(p.ends_with('.'));
        // Sentences are separated by two spaces.
        EXPECT_FALSE(std::regex_search(p, std::regex("[.!?] [A-Z]")));
        // At most two pieces means at most one period followed by two spaces in a paragraph. For
        // example, "A.  B." splits into {"A", "B."}.
        const auto sentences = split(p, ".  ");
        EXPECT_LE(sentences.size(), 2u);
    }
}

// The Lender opening ends in two spaces, so it also checks the separator right after the first
// sentence.
INSTANTIATE_TEST_SUITE_P(
    Both, LongTexts,
    ::testing::Values(LongText{"Hints", &Hilfetexte::Hilfetext2, 562, 6,
                               "Start with 5 cannons instead of cash."},
                      LongText{"Lender", &Hilfetexte::Hilfetext3, 252, 2,
                               "The money lender bug is a mistake in the original version of "
                               "Quendal that allowed you to overpay your debt.  "}),
    [](const auto& test) { return std::string(test.param.key); });

// ---- The instructions ----

std::vector<std::string> instructionLines() {
    // Splitting at every CR gives one piece per display line, and a doubled CR yields an empty
    // line.
    return split(texts::originalInstructions(), "\r");
}

// A line counts as blank when it is empty or holds only spaces.
bool blank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

TEST(OriginalInstructions, AreLinesOfFortyColumnsSeparatedByCr) {
    const std::string_view text = texts::originalInstructions();
    EXPECT_EQ(text.size(), 10555u);
    EXPECT_EQ(text.find('\n'), std::string_view::npos);
    EXPECT_FALSE(text.ends_with('\r'));
    const std::vector<std::string> lines = instructionLines();
    ASSERT_EQ(lines.size(), 261u);
    std::size_t fullWidth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t number = i + 1;
        const std::size_t length = lines[i].size();
        SCOPED_TRACE(number);
        if (length == 40) {
            ++fullWidth;
        } else if (number >= 2 && number <= 8) {
            EXPECT_GE(length, 11u);
            EXPECT_LE(length, 38u);
        } else {
            EXPECT_TRUE(number == 260 || number == 261) << lines[i];
        }
    }
    EXPECT_EQ(fullWidth, 252u);
    EXPECT_EQ(lines[259], "");
    EXPECT_EQ(lines[260].size(), 36u);
}

// Each character must be below 0x80 and must not be a lowercase letter. The only characters
// allowed are CR and printable ASCII from space to tilde.
TEST(OriginalInstructions, AreCapitalsInSevenBits) {
    for (const char ch : texts::originalInstructions()) {
        const auto c = static_cast<unsigned char>(ch);
        EXPECT_LT(c, 0x80);
        EXPECT_FALSE(c >= 'a' && c <= 'z') << ch;
        EXPECT_TRUE(c == '\r' || (c >= ' ' && c < 0x7F)) << int(c);  // no tab, no control
    }
}

TEST(OriginalInstructions, BannerHasADoubleBarAndTheSpacedName) {
    const std::vector<std::string> lines = instructionLines();
    for (std::size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(lines[i].substr(0, 11), "         ||");  // columns 10 and 11
    }
    // Two rules of equals signs between angle marks around the name and the word.
    std::vector<std::size_t> rules;
    for (std::size_t i = 1; i < 8; ++i)
        if (std::regex_search(lines[i], std::regex("<=+>"))) rules.push_back(i);
    ASSERT_EQ(rules.size(), 2u);
    std::string inside;
    for (std::size_t i = rules[0] + 1; i < rules[1]; ++i) inside += lines[i];
    EXPECT_NE(inside.find("Q U E N D A L"), std::string::npos);
    EXPECT_NE(inside.find("(INSTRUCTIONS)"), std::string::npos);
}

// One-based first and last line of a section, and phrases that must appear once its lines are
// joined.
struct Section {
    std::size_t first, last;
    std::vector<const char*> words;
};

TEST(OriginalInstructions, SectionsStandOnTheirLines) {
    const std::vector<std::string> lines = instructionLines();
    const std::vector<Section> sections = {
        {23, 33, {"QUEN-DAL", "COMPRADOR"}},
        {36, 52, {"HONGKONG", "MONEYLENDER", "CHEAP"}},
        {54, 107, {"OPIUM", "FINE", "SAROKIN", "SARO ", "TRIBUTE", "TEN UNITS", "LARGER SHIP"}},
        {109,
         139,
         {"BANK", "LENDS NO MONEY", "ONE MONTH", "10,000 UNITS", "HOARD", "CANNOT PUT TO SEA"}},
        {141, 151, {"ELDER BROTHER MORREK", "TWICE THE CASH"}},
        {153, 172, {"STORMS", "ROBBERS", "OPIUM, SILK, ARMS AND GENERAL CARGO"}},
        {174, 186, {"TYPE THE NUMBER", "LETTER M"}},
        {188, 205, {"Q U E N D A L", "MILLION", "HONGKONG", "NET WORTH", "RETIRE"}},
        {207,
         257,
         {"NOTES ON THE TERMINAL EDITION", "(CONT.)", "R TO RUN", "F TO FIGHT", "T TO THROW",
          "ASTERISK (*)"}},
        {259, 261, {"CHINESE CURSE"}},
    };
    std::set<std::size_t> inSection;
    for (std::size_t n = 1; n <= 20; ++n) inSection.insert(n);
    for (const Section& s : sections) {
        SCOPED_TRACE(s.first);
        // Both ends must be non-blank, so the numbers mark each section's exact edges.
        EXPECT_FALSE(blank(lines[s.first - 1]));
        EXPECT_FALSE(blank(lines[s.last - 1]));
        std::string joined;
        for (std::size_t n = s.first; n <= s.last; ++n) {
            // Lines are joined with a space and runs of spaces are collapsed. A phrase broken
            // across lines or padded to 40 columns is still found: "TWICE THE" at a line end
            // followed by "CASH" becomes "TWICE THE CASH".
            joined += lines[n - 1] + ' ';
            inSection.insert(n);
        }
        joined = std::regex_replace(joined, std::regex(" +"), " ");
        for (const char* word : s.words) EXPECT_NE(joined.find(word), std::string::npos) << word;
    }
    // The lines between the sections are empty (blank to the full width).
    for (std::size_t n = 1; n <= lines.size(); ++n)
        if (!inSection.contains(n)) {
            EXPECT_TRUE(blank(lines[n - 1])) << n;
        }
    // The notes stand in three blocks under one heading, the later two continued.
    std::size_t headings = 0, continued = 0;
    for (std::size_t n = 207; n <= 257; ++n) {
        if (lines[n - 1].starts_with("NOTES ON THE TERMINAL EDITION")) {
            ++headings;
            if (lines[n - 1].find("(CONT.)") != std::string::npos) ++continued;
            EXPECT_TRUE(lines[n].starts_with("-----")) << n + 1;
        }
    }
    EXPECT_EQ(headings, 3u);
    EXPECT_EQ(continued, 2u);
    EXPECT_TRUE(lines[206].starts_with("NOTES ON THE TERMINAL EDITION"));
}

TEST(OriginalInstructions, NameHongkongAsOneWord) {
    const std::string text(texts::originalInstructions());
    EXPECT_EQ(text.find("HONG KONG"), std::string::npos);
    EXPECT_NE(text.find("HONGKONG"), std::string::npos);
    EXPECT_NE(text.find("QUEN-DAL"), std::string::npos);
}

}  // namespace
