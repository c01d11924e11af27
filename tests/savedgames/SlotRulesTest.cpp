/*
 * Checks the rules under the browser without its window. These cover how slotHeaderOf reads and
 * normalises the first lines of a slot file, how port names map to indices, and how readSlotFile
 * tells a present file, a readable file and a parsable header apart. They also cover how
 * slotDescription and monthMessage build their texts, and how saveIntoSlot and loadFromSlot move
 * the game between the app and slot files. Header cases run as a parameterised table, while the
 * file and transfer checks use the fixture's private home and game() files.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SavedGamesFixture.h"
#include "engine/Names.h"
#include "files/LineReader.h"
#include "savedgames/SlotRules.h"
#include "texts/Localization.h"
#include "texts/quendaltexte.h"

namespace {

using savedgames::SlotHeader;
namespace fs = std::filesystem;
using savedgames_test::SavedGamesTest;

// Each case holds the file lines given and the expected header, or nullopt when the lines are not
// read as a slot file.
struct HeaderCase {
    const char* name;
    std::vector<std::string> lines;
    std::optional<SlotHeader> header;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class Headers : public ::testing::TestWithParam<HeaderCase> {};

// The month is read from the seventh character on, up to the first non-digit: "#18600-03-15#"
// gives -3, "#1860-+02-15#" gives 2, and "#18é0-05-15#" gives 5 because é counts as one character.
// A year that does not read, or lies before 1859, becomes 1859.
TEST_P(Headers, AreReadAndNormalisedAsTheBrowserShowsThem) {
    EXPECT_EQ(savedgames::slotHeaderOf(GetParam().lines), GetParam().header);
}

// Further worked values: month 13 becomes 12 and 00 becomes 1, while -3 is kept. A status below 1
// becomes 1 and 99.7 gives 99; the fourth line is not used. Unknown ports such as "Atlantis" give
// 0, and "Naga" and "Bata" give the same index as Nagasaki and Batavia.
INSTANTIATE_TEST_SUITE_P(
    Slots, Headers,
    ::testing::Values(HeaderCase{"plain",
                                 {"#1860-01-15#", "\"Jade\"", "\"Shanghai\"", "3", "87"},
                                 SlotHeader{1860, 1, "Jade", 1, 87}},
                      HeaderCase{"early year, late month",
                                 {"#1700-13-15#", "\"J\"", "\"Manila\"", "0", "100"},
                                 SlotHeader{1859, 12, "J", 6, 100}},
                      HeaderCase{"month 00",
                                 {"#1861-00-15#", "\"J\"", "\"Batavia\"", "0", "0"},
                                 SlotHeader{1861, 1, "J", 5, 1}},
                      // The month runs to the end of the line: a five-digit year makes it negative.
                      HeaderCase{"five-digit year",
                                 {"#18600-03-15#", "\"J\"", "\"Saigon\"", "0", "-5"},
                                 SlotHeader{1860, -3, "J", 2, 1}},
                      HeaderCase{"no numbers",
                                 {"#abcd-ef#", "\"\"", "\"Atlantis\"", "x", "99.7"},
                                 SlotHeader{1859, 1, "", 0, 99}},
                      HeaderCase{
                          "only the date line", {"#1862-11-15#"}, SlotHeader{1862, 11, "", 0, 1}},
                      HeaderCase{"signs as the numbers take them",
                                 {"#1860-+02-15#", "\"J\"", "\"Naga\"", "0", "+40"},
                                 SlotHeader{1860, 2, "J", 3, 40}},
                      // Characters, not bytes: the month is the loader's May.
                      HeaderCase{"a non-ASCII character in the date",
                                 {"#18\u00e90-05-15#", "\"J\"", "\"Bata\"", "0", "50"},
                                 SlotHeader{1859, 5, "J", 5, 50}},
                      HeaderCase{"no date line", {"1860-01-15", "\"Jade\""}, std::nullopt},
                      HeaderCase{"empty file", {}, std::nullopt}));

TEST(Ports, EachEnglishNameGivesItsIndexAndAnyOtherHongKong) {
    const char* names[] = {"Hong Kong", "Shanghai", "Saigon", "Nagasaki",
                           "Singapore", "Batavia",  "Manila", "Tokyo"};
    // The first seven names give their own index 0 to 6; "Tokyo", at the eighth place, is not one
    // of them and falls back to 0 like any other name.
    for (int64_t p = 0; p < 8; ++p) {
        const auto header = savedgames::slotHeaderOf(
            {"#1860-01-15#", "\"J\"", std::string("\"") + names[p] + "\"", "0", "1"});
        ASSERT_TRUE(header);
        EXPECT_EQ(header->NeuerOrt, p < 7 ? p : 0) << names[p];
    }
}

using SlotFiles = SavedGamesTest;

TEST_F(SlotFiles, PresentReadableAndHeaderAreToldApart) {
    const fs::path folder = appSupport();
    // Four kinds of slot: a valid game, a text without a header, a directory, and slot 3 with no
    // file at all.
    write(folder / "0.quendal", game("#1861-05-15#", "Jade"));
    write(folder / "1.quendal", "no saved game\n");
    fs::create_directories(folder / "2.quendal");

    const auto sound = savedgames::readSlotFile(folder / "0.quendal");
    EXPECT_TRUE(sound.present && sound.readable);
    ASSERT_TRUE(sound.header);
    EXPECT_EQ(sound.header->NameDerFirma, "Jade");

    const auto damaged = savedgames::readSlotFile(folder / "1.quendal");
    EXPECT_TRUE(damaged.present && damaged.readable);
    EXPECT_FALSE(damaged.header);

    // A folder of a slot's name is there but can never be read as a game.
    const auto folderSlot = savedgames::readSlotFile(folder / "2.quendal");
    EXPECT_TRUE(folderSlot.present);
    EXPECT_FALSE(folderSlot.readable);

    // A header line over the bound: the game would not load, so it has no header.
    write(folder / "4.quendal", "#1861-05-15#\n\"" + std::string(5000, 'J') + "\"\n");
    const auto overlong = savedgames::readSlotFile(folder / "4.quendal");
    EXPECT_TRUE(overlong.present && overlong.readable);
    EXPECT_FALSE(overlong.header);

    // With no file the slot is not present. Folder index 7 falls back to folder 0. Documents was
    // never created by the fixture, so it is not readable.
    EXPECT_FALSE(savedgames::readSlotFile(folder / "3.quendal").present);
    EXPECT_EQ(savedgames::slotFolder(7), savedgames::slotFolder(0));
    EXPECT_NE(savedgames::slotFolder(1), savedgames::slotFolder(0));
    EXPECT_TRUE(savedgames::isReadableFolder(folder));
    EXPECT_FALSE(savedgames::isReadableFolder(documents()));
}

using Descriptions = SavedGamesTest;

TEST_F(Descriptions, FollowTheGameLanguage) {
    const SlotHeader jade{1862, 3, "Jade Trading", 1, 87};
    // In English the lines are joined by \r, "Firm:" is followed by two spaces, and the date reads
    // "Mar 15,1862".
    EXPECT_EQ(savedgames::slotDescription(jade),
              "Firm:  Jade Trading\rLoc: Shanghai\rDate: Mar 15,1862\rShip's Status: 87%");

    // German texts are taken first and the language is switched back before the checks; the German
    // date reads "<Datumtext> 15. <month> 1862".
    texts::setActiveLanguage("german");
    const std::string german = savedgames::slotDescription(jade);
    const std::string march = shortMonthName(3);
    const std::string dateLabel = quendaltexte::Datumtext();
    texts::setActiveLanguage("english");
    EXPECT_NE(german.find("\r" + dateLabel + " 15. " + march + " 1862\r"), std::string::npos);
    EXPECT_EQ(german.find("Mar 15,"), std::string::npos);
}

TEST_F(Descriptions, EdgesOfTheSlotValues) {
    // An empty firm gives no description at all.
    EXPECT_EQ(savedgames::slotDescription({1862, 3, "", 1, 87}), "");
    // Year 0 and month 0 become January 1859 in the text, and the firm's leading spaces are kept.
    EXPECT_EQ(savedgames::slotDescription({0, 0, "  Lee", 6, 0}),
              "Firm:    Lee\rLoc: Manila\rDate: Jan 15,1859\rShip's Status: 0%");
    EXPECT_EQ(savedgames::slotDescription({1860, 12, "X", 0, 5}),
              "Firm:  X\rLoc: Hong Kong\rDate: Dec 15,1860\rShip's Status: 5%");
    // A month without a name ends the text after the location line.
    EXPECT_EQ(savedgames::slotDescription({1860, -3, "X", 0, 5}), "Firm:  X\rLoc: Hong Kong\r");
    // The report joins the six months with commas, negative ones included, and appends the second
    // argument as Thisis.
    EXPECT_EQ(savedgames::monthMessage({1, -3, 0, 0, 0, 12}, 1),
              "PrefsMonth=1,-3,0,0,0,12, Thisis=1");
}

using Transfers = SavedGamesTest;

TEST_F(Transfers, ASaveGoesIntoTheSlotAndAnEmptyFirmIsCalledQuendal) {
    // An empty firm name is saved as "Quendal" and written back into the app.
    runningGame("");
    app.PathtoSavedGmsVar = 1;
    EXPECT_TRUE(savedgames::saveIntoSlot(app, 4, 0));
    // A saved slot has 26 lines; the bound of 30 on the split lets an extra line show up in the
    // count.
    const auto lines = files::splitLines(read(appSupport() / "4.quendal"), 30);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "#1861-05-15#");
    EXPECT_EQ(lines[1], "\"Quendal\"");
    EXPECT_EQ(lines[2], "\"Shanghai\"");
    EXPECT_EQ(app.NameDerFirma, "Quendal");
    EXPECT_EQ(app.NameOfSavedGame, "Quendal");
    EXPECT_EQ(app.SelectedSlot, 4);
    // Saving into folder 0 stores that folder as the current one, replacing the 1 set before.
    EXPECT_EQ(app.PathtoSavedGmsVar, 0);
    EXPECT_TRUE(app.AboutToSaveaGame);
}

TEST_F(Transfers, AFailedSaveIsReportedOnceAndAnswersFalse) {
    runningGame();
    fs::create_directories(appSupport() / "2.quendal");  // no file can take its place
    EXPECT_FALSE(savedgames::saveIntoSlot(app, 2, 0));
    ASSERT_EQ(shell.messages.size(), 1u);
    // The single failure message names the slot's file.
    EXPECT_NE(shell.messages[0].find("2.quendal"), std::string::npos);
}

TEST_F(Transfers, ALoadTakesTheSlotOfTheChosenFolderAndStepsAMonth) {
    runningGame();
    // The file is written to Documents, so loading with folder 1 must read it from there.
    write(documents() / "3.quendal", game("#1861-12-15#", "Lee & Co", "Nagasaki"));
    savedgames::loadFromSlot(app, 3, 1);
    EXPECT_EQ(app.NameDerFirma, "Lee & Co");
    EXPECT_EQ(app.Year, 1862);
    EXPECT_EQ(app.Month, 1);
    // "Nagasaki" gives port index 3.
    EXPECT_EQ(app.AktuellerOrt, 3);
    EXPECT_EQ(app.PathtoSavedGmsVar, 1);
    EXPECT_EQ(app.SelectedSlot, 3);
    EXPECT_FALSE(app.AboutToSaveaGame);
    EXPECT_FALSE(app.DontAskForSavegame);
}

TEST_F(Transfers, AnEmptyOrDamagedSlotLoadsNothing) {
    runningGame();
    // An empty slot loads nothing and says nothing.
    savedgames::loadFromSlot(app, 0, 0);
    EXPECT_TRUE(shell.messages.empty());
    write(appSupport() / "1.quendal", "damaged\n");
    savedgames::loadFromSlot(app, 1, 0);
    // A damaged file gives one format message.
    EXPECT_EQ(shell.messages, std::vector<std::string>{"This file has no valid format."});
    // No month step, the game as it was.
    EXPECT_EQ(app.Year, 1861);
    EXPECT_EQ(app.Month, 5);
    EXPECT_EQ(app.NameDerFirma, "Jade Trading");
    EXPECT_FALSE(app.AboutToSaveaGame);
}

}  // namespace
