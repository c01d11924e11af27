// Report lines and titles are compared with the letter case ignored in every language.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>

#include "engine/TextCompare.h"

namespace {

struct EndCase {
    const char* text;
    const char* tail;
    bool ends;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" ends with \"" << c.tail << '"';
}

class TextEnds : public ::testing::TestWithParam<EndCase> {};

// Byte by byte where the bytes are plain, by Qt's rule where they are not: always as
// Qt's whole-text comparison decides.
TEST_P(TextEnds, AsQtDecidesForTheWholeTexts) {
    const EndCase& c = GetParam();
    EXPECT_EQ(textcompare::endsWith(c.text, c.tail), c.ends);
    const bool qt = QString::fromStdString(c.text).endsWith(QString::fromStdString(c.tail),
                                                            Qt::CaseInsensitive);
    EXPECT_EQ(qt, c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextEnds,
    ::testing::Values(
        EndCase{"Leaving Hong Kong\rArriving at Shanghai", "ARRIVING AT SHANGHAI", true},
        EndCase{"Arriving at Shanghai", "Arriving at Saigon", false},
        EndCase{"Storm!", "a longer tail than the text", false}, EndCase{"", "x", false},
        EndCase{"anything", "", true}, EndCase{"x", "x", true},
        // Letters beyond ASCII, in either case, and a tail that starts mid-text.
        EndCase{"Ankunft in Nagasaki\rSt\u00fcrme voraus", "ST\u00dcRME VORAUS", true},
        EndCase{"Sturm \u00fcber Manila", "\u00dcBER MANILA", true},
        EndCase{"Sturm \u00fcber Manila", "uber Manila", false},
        EndCase{"\u00c9t\u00e9", "\u00e9T\u00c9", true},
        // The Kelvin sign folds to k: not by its bytes, but by Qt's rule.
        EndCase{"5 \u212a", "5 k", true},
        // Characters beyond the BMP (two UTF-16 units), folded and not.
        EndCase{"Deseret \U00010400", "deseret \U00010428", true},
        EndCase{"ship \U0001F6A2", "SHIP \U0001F6A2", true},
        EndCase{"\U0001F6A2", "a\U0001F6A2", false},
        // Bytes that are no UTF-8: Qt's replacement characters decide.
        EndCase{"abc\xff", "C\xff", true}, EndCase{"abc\xc3", "BC\xc3", true},
        EndCase{"\xe2\x80", "\x80", true},
        // The same bytes at the end (a repeated message) are not always the same
        // characters: a tail that starts inside a character of the text is none of them.
        EndCase{"Arriving at Saigon\rArriving at Saigon", "Arriving at Saigon", true},
        EndCase{"Sturm \u00fcber M\u00fcnchen", "\u00fcber M\u00fcnchen", true},
        EndCase{"K\xc3\xa4se", "\xa4se", false}));

}  // namespace
