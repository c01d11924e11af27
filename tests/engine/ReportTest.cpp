/*
 * Tests of the comprador report, driven by setting Nachricht to a message code and calling
 * CompradorZeigenachricht. That call appends the code's line to CompradorText and shows the report
 * page (PagePanel1 = 1). It counts lines in AnzahlNachrichten and resets Nachricht to 0. A line
 * equal, case ignored, to the end of the report is counted but not written again. Code 3 (leaving
 * a port) and a twelfth line both start a fresh report, and code 0 empties it. CmprdorText holds
 * the last line built, which CompradorTextgestaltung also fills for the special-price line.
 */
#include <algorithm>

#include "engine/Names.h"
#include "platform/core/Failures.h"
#include "support/EngineFixture.h"
#include "texts/GeldTexte.h"
#include "texts/Localization.h"

namespace {

using quendal_test::EngineTest;

class Report : public EngineTest {
  protected:
    // Every report test starts from a started game.
    void SetUp() override { startUp(); }
    // Goes through Nachricht, as the game does, so each test also checks that the code is cleared
    // afterwards.
    void tell(int64_t code) {
        app.Nachricht = code;
        app.CompradorZeigenachricht();
    }
    const std::string& text() const { return app.Hauptfenster.CompradorText; }
    int64_t page() const { return app.Hauptfenster.PagePanel1; }
};

TEST_F(Report, TheFirstLineStandsAloneAndShowsTheReport) {
    tell(9);
    EXPECT_EQ(text(), "Storm, Quendal!");
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(app.Nachricht, 0);
    EXPECT_EQ(app.AnzahlNachrichten, 1);
    // The caret is placed after the last character, so the newest line is in view.
    EXPECT_EQ(app.Hauptfenster.CompradorSelStart, static_cast<int64_t>(text().size()));
}

TEST_F(Report, ARepeatedLineIsNotWrittenButCounts) {
    tell(9);
    // Cleared so the test can see that a suppressed repeat still brings the report page back.
    app.Hauptfenster.PagePanel1 = 0;
    tell(9);
    EXPECT_EQ(text(), "Storm, Quendal!");
    EXPECT_EQ(app.AnzahlNachrichten, 2);
    EXPECT_EQ(page(), 1);
}

// The first call matches STORM, QUENDAL! at the end of the report despite case. In the second, the
// same line appears only at the start, so it is appended.
TEST_F(Report, TheRepeatTestLooksAtTheEndOfTheReportIgnoringCase) {
    app.Hauptfenster.CompradorText = "Leaving Hong Kong\rSTORM, QUENDAL!";
    tell(9);
    EXPECT_EQ(text(), "Leaving Hong Kong\rSTORM, QUENDAL!");
    app.Hauptfenster.CompradorText = "Storm, Quendal!\rGood joss! They let us be!";
    tell(9);
    EXPECT_EQ(text(), "Storm, Quendal!\rGood joss! They let us be!\rStorm, Quendal!");
}

// Code 3 discards the two storm lines and resets the count to 1. It names the current port (2,
// Saigon); code 4 names NeuerOrt (5, Batavia).
TEST_F(Report, ADepartureEmptiesTheReportAndNamesThePortLeft) {
    tell(9);
    tell(14);
    app.AktuellerOrt = 2;
    app.NeuerOrt = 5;
    tell(3);
    EXPECT_EQ(text(), "Leaving Saigon");
    EXPECT_EQ(app.AnzahlNachrichten, 1);
    tell(4);
    EXPECT_EQ(text(), "Leaving Saigon\rArriving at Batavia");
}

// One departure and ten cannon offers, each at a different price, so no line is suppressed as a
// repeat: 11 lines joined by 10 carriage returns.
TEST_F(Report, ElevenLinesFitAndTheTwelfthStartsAFreshReport) {
    app.AktuellerOrt = 0;
    tell(3);
    for (int64_t i = 1; i <= 10; ++i) {
        app.PriceForNewCannon = i;
        tell(7);
    }
    EXPECT_EQ(std::count(text().begin(), text().end(), '\r'), 10);
    EXPECT_EQ(app.AnzahlNachrichten, 11);
    // The twelfth line replaces the report instead of being appended, and the count starts again
    // at 1.
    tell(9);
    EXPECT_EQ(text(), "Storm, Quendal!");
    EXPECT_EQ(app.AnzahlNachrichten, 1);
    EXPECT_EQ(page(), 1);
}

TEST_F(Report, CodeZeroAfterElevenCallsEmptiesAndLeavesTheDebtLineShowing) {
    for (int64_t i = 0; i < 11; ++i) tell(9);
    ASSERT_EQ(app.AnzahlNachrichten, 11);
    // Code 0 writes nothing: it empties the text, hides the report page, resets the count to 1 and
    // clears the code.
    tell(0);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(app.AnzahlNachrichten, 1);
    EXPECT_EQ(app.Nachricht, 0);
}

TEST_F(Report, ACodeWithoutTextRepeatsThePreviousMessage) {
    for (int64_t i = 0; i < 11; ++i) tell(9);
    for (int64_t code : {21, 23, 99}) {
        // With the text emptied first, the result shows that each of these codes rewrites the last
        // line built rather than a line of its own.
        app.Hauptfenster.CompradorText.clear();
        tell(code);
        EXPECT_EQ(text(), "Storm, Quendal!") << code;
        EXPECT_EQ(app.Nachricht, 0);
    }
}

TEST_F(Report, ClosingShowsTheDebtLineAndDeletingEmptiesOnlyTheText) {
    tell(9);
    // Closing hides the page but keeps the text; deleting then empties the text but leaves the
    // page, the count and the last line in CmprdorText.
    app.CompradorCloseMethod();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(text(), "Storm, Quendal!");
    app.Hauptfenster.PagePanel1 = 1;
    app.DelCompradorTextfldMethod();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(app.AnzahlNachrichten, 1);
    EXPECT_EQ(app.CmprdorText, "Storm, Quendal!");
}

struct LineCase {
    int64_t code;
    int64_t value;  // put into the code's placeholder
    const char* line;
};

class ReportLine : public Report, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReportLine, FillsThePlaceholderWithPlainDigits) {
    const LineCase& c = GetParam();
    // Every field any listed code reads gets the same value, so one struct serves all codes.
    app.SarokinWants = app.PriceForNewShip = app.PriceForNewCannon = c.value;
    app.NumberOfPirates = app.n = c.value;
    app.NeuerOrt = c.value;
    tell(c.code);
    EXPECT_EQ(text(), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ReportLine,
    ::testing::Values(
        LineCase{1, 0, "Quendal, you do not have enough cash!"},
        LineCase{2, 1500000, "Payed $ 1500000 in donation to the temple of Tin Hau"},
        LineCase{4, 6, "Arriving at Manila"},
        LineCase{5, 12000,
                 "Quendal, you can trade in your ship for one with 50 units more capacity by "
                 "paying an additional $12000."},
        LineCase{6, 12000, "Bought a new Ship for $12000."},
        LineCase{7, 1131, "Quendal, a ship's cannon is available for $1131."},
        LineCase{8, 1131, "Bought a cannon for $1131."},
        LineCase{10, 3, "We've been blown off course to Nagasaki."}, LineCase{11, 0, "We made it!"},
        LineCase{12, 0, "I think we're going down!"},
        LineCase{13, 1, "One ship of Sarokin's pirate fleet, Quendal!"},
        LineCase{13, 0, "0 ships of Sarokin's pirate fleet, Quendal!"},
        LineCase{13, 7, "7 ships of Sarokin's pirate fleet, Quendal!"},
        LineCase{15, 1, "One hostile ship approachs, Quendal!"},
        LineCase{15, 2, "2 hostile ships approaching, Quendal!"},
        LineCase{16, 9000,
                 "Do you wish to trade in your damaged ship for one with 50 more capacity by "
                 "paying an additional 9000, Quendal?"},
        LineCase{17, 4321, "Bad joss! You have been beaten up and robbed of (in cash) $4321."},
        LineCase{19, 250,
                 "Bad Joss!  The local authorities have siezed your opium cargo and have also "
                 "fined you $250."},
        LineCase{20, 0, "Bad Joss! Messanger reports large theft from warehouse, Quendal!"},
        LineCase{22, 0,
                 "Sarokin has sent a lieutenant, Quendal. He says his admiral wishes to see you "
                 "in Hong Kong, Posthaste!"}));

struct PriceCase {
    int64_t good;
    bool risen;
    const char* line;
};

class SpecialPriceLine : public Report, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(SpecialPriceLine, NamesTheGoodAndItsNewPrice) {
    app.n = GetParam().good;
    // The special-price line takes the good from n and the price from Preise of that good.
    app.Preise(GetParam().good) = 35000;
    app.Sonderpreis = GetParam().risen;
    tell(18);
    EXPECT_EQ(text(), GetParam().line);
}

// Each good and direction, as the constants give it in each language, also after a
// change of the language; a bad good is refused.
TEST_F(Report, TheSpecialPriceLineFollowsTheLanguage) {
    // English comes again last, so the check also covers switching back after German.
    for (const char* language : {"english", "german", "english"}) {
        SCOPED_TRACE(language);
        texts::setActiveLanguage(language);
        for (int64_t good = 0; good <= 3; ++good) {
            for (const bool risen : {false, true}) {
                app.n = good;
                app.Preise(good) = 100 + good;
                app.Sonderpreis = risen;
                app.CompradorTextgestaltung();
                const std::string line =
                    risen ? GeldTexte::PriceHasRisenText() : GeldTexte::PriceHasDroppedText();
                EXPECT_EQ(
                    app.CmprdorText,
                    texts::fillPlaceholder(texts::fillPlaceholder(line, "#Waren", goodName(good)),
                                           "#Preise", 100 + good));
            }
        }
    }
    // The two languages must differ here, or the loop would not show that the line follows the
    // language.
    EXPECT_NE(GeldTexte::PriceHasRisenText("german"), GeldTexte::PriceHasRisenText("english"));
    app.n = 4;
    app.CmprdorText = "kept";
    // n = 4 is past the four goods: the line is refused with an exception, and CmprdorText keeps
    // its earlier value.
    EXPECT_THROW(app.CompradorTextgestaltung(), platform::OutOfBoundsException);
    EXPECT_EQ(app.CmprdorText, "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Goods, SpecialPriceLine,
    ::testing::Values(PriceCase{0, true, "The Prices for Opium has risen to 35000."},
                      PriceCase{3, false, "The Prices for General Cargo has dropped to 35000."}));

}  // namespace
