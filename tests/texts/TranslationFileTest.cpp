// The form of a translation file (texts/TranslationFile.h).

#include <gtest/gtest.h>

#include <vector>

#include "texts/TranslationFile.h"

namespace {

using texts::parseTranslationFile;

// Each line is "Module.Name=text", and the table maps the key to its text.
TEST(TranslationFile, ReadsKeyTextLines) {
    const auto table = parseTranslationFile("Warentexte.Waren1=Opium\nWarentexte.Waren2=Seide\n");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("Warentexte.Waren1"), "Opium");
    EXPECT_EQ(table.at("Warentexte.Waren2"), "Seide");
}

// Only "\r", "\n" and "\\" are escapes, and they are read left to right. In A.D the file holds two
// backslashes and an r, which decode to one backslash followed by a plain r.
TEST(TranslationFile, DecodesCrLfAndBackslash) {
    const auto table = parseTranslationFile(
        "Hilfetexte.Hilfe1=One\\rTwo\\r\\rThree\n"
        "A.B=back\\\\slash\n"
        "A.C=line\\nfeed\n"
        "A.D=\\\\r stays a backslash and an r\n");
    EXPECT_EQ(table.at("Hilfetexte.Hilfe1"), "One\rTwo\r\rThree");
    EXPECT_EQ(table.at("A.B"), "back\\slash");
    EXPECT_EQ(table.at("A.C"), "line\nfeed");
    EXPECT_EQ(table.at("A.D"), "\\r stays a backslash and an r");
}

// encodeTranslationText is the reverse of the decoding, so a text survives the round trip through
// a file line unchanged.
TEST(TranslationFile, EncodesWhatItDecodes) {
    const std::string text = "a\rb\\c\nd";
    EXPECT_EQ(texts::encodeTranslationText(text), "a\\rb\\\\c\\nd");
    const auto table = parseTranslationFile("X.Y=" + texts::encodeTranslationText(text));
    EXPECT_EQ(table.at("X.Y"), text);
}

// Only the first '=' splits the key from the text, and blanks at either end of the text are kept.
TEST(TranslationFile, KeepsBlanksAndEqualSignsOfTheText) {
    const auto table = parseTranslationFile(
        "Endtexte.ShipSizeTextRight= Einheiten mit #Zahlen Kanonen\n"
        "Endtexte.TradedForText1=Ihr habt gehandelt: \n"
        "A.Eq=a=b\n");
    EXPECT_EQ(table.at("Endtexte.ShipSizeTextRight"), " Einheiten mit #Zahlen Kanonen");
    EXPECT_EQ(table.at("Endtexte.TradedForText1"), "Ihr habt gehandelt: ");
    EXPECT_EQ(table.at("A.Eq"), "a=b");
}

// A line whose first non-blank character is '#' is a comment. Comments and blank lines are not
// reported as skipped; only malformed lines are.
TEST(TranslationFile, SkipsCommentsAndBlankLines) {
    std::vector<int> skipped;
    const auto table =
        parseTranslationFile("# comment\n\n   \n  # indented comment\nA.B=x\n#A.C=y\n", &skipped);
    EXPECT_TRUE(skipped.empty());
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("A.B"), "x");
}

// skipped collects the 1-based numbers of malformed lines. A key needs exactly two non-empty parts
// joined by one dot, with no blanks and no characters such as '-'. The text may use only the three
// known escapes, must not end in a lone backslash, and must be valid UTF-8 without overlong forms.
// A last line without a line break is still read.
TEST(TranslationFile, SkipsMalformedLines) {
    std::vector<int> skipped;
    const auto table = parseTranslationFile(
        "A.Good=1\n"              // 1
        "no equal sign\n"         // 2
        "NoDot=x\n"               // 3
        "A.B.C=x\n"               // 4
        " A.Lead=x\n"             // 5: blank before the key
        "A.Trail =x\n"            // 6: blank after the key
        "=x\n"                    // 7
        "A.=x\n"                  // 8
        ".B=x\n"                  // 9
        "A.Esc=bad \\q escape\n"  // 10
        "A.End=ends in \\\n"      // 11
        "A.Utf=\xC3\x28\n"        // 12: not UTF-8
        "A.Over=\xC0\xAF\n"       // 13: overlong
        "A-B.C=x\n"               // 14
        "A.Good2=2",              // 15, no final line break
        &skipped);
    EXPECT_EQ(skipped, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("A.Good"), "1");
    EXPECT_EQ(table.at("A.Good2"), "2");
}

// An empty text leaves the key out of the table without counting the line as skipped.
TEST(TranslationFile, EmptyTextGivesNoTranslation) {
    std::vector<int> skipped;
    const auto table = parseTranslationFile("A.B=\nA.C=c\n", &skipped);
    EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(table.count("A.B"), 0u);
    EXPECT_EQ(table.at("A.C"), "c");
}

// A leading UTF-8 byte order mark is dropped, and so is the CR of each CR LF line end.
TEST(TranslationFile, AcceptsCrLfLineEndsAndAByteOrderMark) {
    const auto table =
        parseTranslationFile("\xEF\xBB\xBFMonatsnamen.Monatsname3=M\xC3\xA4rz\r\nA.B=b\r\n");
    EXPECT_EQ(table.at("Monatsnamen.Monatsname3"), "M\xC3\xA4rz");
    EXPECT_EQ(table.at("A.B"), "b");
}

// For a duplicate key the later line replaces the earlier one.
TEST(TranslationFile, LaterLineWins) {
    const auto table = parseTranslationFile("A.B=first\nA.B=second\n");
    EXPECT_EQ(table.at("A.B"), "second");
}

TEST(TranslationFile, EmptyContent) {
    EXPECT_TRUE(parseTranslationFile("").empty());
    EXPECT_TRUE(parseTranslationFile("\n\n").empty());
}

TEST(TranslationFile, Keys) {
    // The first part of the key may start with a lower-case letter.
    EXPECT_TRUE(texts::isTranslationKey("quendaltexte.Frage4"));
    EXPECT_TRUE(texts::isTranslationKey("ZuHoheSchuldenTexte.zuHoheSchulden1Ende"));
    EXPECT_FALSE(texts::isTranslationKey("Frage4"));
    EXPECT_FALSE(texts::isTranslationKey("a.b.c"));
    EXPECT_FALSE(texts::isTranslationKey("a .b"));
}

}  // namespace
