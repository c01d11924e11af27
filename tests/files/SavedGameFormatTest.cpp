// The saved-game text: the line table, the writer, both readers and hostile files.

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "files/SavedGameFormat.h"
#include "files/TextLines.h"

namespace {

using files::parseSavedGame;
using files::Reading;
using files::SavedGame;
using Lines = std::vector<std::string>;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// A file as the line table lays it out, one line per row, every value different.
Lines sampleLines() {
    // Twenty-six lines, up to the flag line; debt and cash are negative to test the sign.
    return {
        "#1861-03-15#",      // 1 date
        "\"Jardine & Co\"",  // 2 firm
        "\"Batavia\"",       // 3 port
        "4",                 // 4 cannons
        "87",                // 5 ship condition
        "95",                // 6 used hold
        "120",               // 7 hold
        "10",
        "11",
        "12",
        "13",  // 8-11 cargo aboard
        "20",
        "21",
        "22",
        "23",  // 12-15 warehouse
        "3010",
        "160",
        "55",
        "9",       // 16-19 prices
        "7000",    // 20 bank
        "-250",    // 21 debt, negative as written
        "-12",     // 22 cash, negative as written
        "800",     // 23 cannon offer
        "15000",   // 24 ship offer
        "14",      // 25 pirate-lord counter
        "#TRUE#",  // 26 millionaire
    };
}

// The game the sample lines must read to: the date line gives year and month, port 5 is the third
// line's name, and the flag line sets Millionaire.
SavedGame sampleGame() {
    SavedGame g;
    g.Year = 1861;
    g.Month = 3;
    g.NameDerFirma = "Jardine & Co";
    g.Ort = 5;
    g.Kanonen = 4;
    g.ShipStatus = 87;
    g.ShipBelegt = 95;
    g.ShipsHold = 120;
    g.Statistik0 = {10, 11, 12, 13};
    g.Statistik1 = {20, 21, 22, 23};
    g.Preise = {3010, 160, 55, 9};
    g.Bank = 7000;
    g.Schulden = -250;
    g.Bargeld = -12;
    g.PriceForNewCannon = 800;
    g.PriceForNewShip = 15000;
    g.Sarokin = 14;
    g.Millionaire = true;
    return g;
}

// Ends every line with a newline, the last one included, as the writer does.
std::string joinedLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(SavedGameFormat, ReadsTheSampleLineByLine) {
    for (Reading reading : {Reading::Open, Reading::Import}) {
        const std::optional<SavedGame> game = parseSavedGame(sampleLines(), reading);
        ASSERT_TRUE(game);
        EXPECT_EQ(*game, sampleGame());
    }
}

TEST(SavedGameFormat, WritesTheSameLinesAndReadsItsOwnOutputBack) {
    std::string expected;
    // The writer's text is exactly the sample lines, so the writer and the line table agree.
    for (const std::string& line : sampleLines()) expected += line + "\n";
    EXPECT_EQ(files::formatSavedGame(sampleGame()), expected);

    SavedGame g = sampleGame();
    g.Month = 11;
    g.Millionaire = false;
    g.Ort = 6;
    // The extreme cash and bank values must survive writing and reading, month 11 shows in the
    // date line, and port 6 is written by its name.
    g.Bargeld = kMin;
    g.Bank = kMax;
    const std::string text = files::formatSavedGame(g);
    EXPECT_EQ(text.substr(0, text.find('\n')), "#1861-11-15#");
    EXPECT_NE(text.find("\n\"Manila\"\n"), std::string::npos);
    std::vector<std::string> lines;
    // Splits on newlines; the text ends in one, so no empty last line is added.
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    // The writer's line count is fixed, and its last line is the flag.
    ASSERT_EQ(lines.size(), files::kSavedGameLinesWritten);
    EXPECT_EQ(lines.back(), "#FALSE#");
    EXPECT_EQ(parseSavedGame(lines, Reading::Open), g);
}

// A file cut off after each line in turn: what is there is read, the rest reads
// empty (0, Hong Kong, an empty name, no flag).
TEST(SavedGameFormat, EveryMissingLineReadsEmpty) {
    const Lines full = sampleLines();
    // No lines means no first line, so the list is refused.
    EXPECT_EQ(parseSavedGame({}, Reading::Open), std::nullopt);
    for (std::size_t kept = 1; kept < full.size(); ++kept) {
        const Lines cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(kept));
        const std::optional<SavedGame> game = parseSavedGame(cut, Reading::Import);
        ASSERT_TRUE(game) << kept;
        EXPECT_EQ(game->NameDerFirma, kept >= 2 ? "Jardine & Co" : "") << kept;
        EXPECT_EQ(game->Ort, kept >= 3 ? 5 : 0) << kept;
        EXPECT_EQ(game->Kanonen, kept >= 4 ? 4 : 0) << kept;
        EXPECT_EQ(game->ShipStatus, kept >= 5 ? 87 : 0) << kept;
        EXPECT_EQ(game->ShipsHold, kept >= 7 ? 120 : 0) << kept;
        EXPECT_EQ(game->Statistik1[3], kept >= 15 ? 23 : 0) << kept;
        EXPECT_EQ(game->Preise[0], kept >= 16 ? 3010 : 0) << kept;
        EXPECT_EQ(game->Bargeld, kept >= 22 ? -12 : 0) << kept;
        EXPECT_EQ(game->Sarokin, kept >= 25 ? 14 : 0) << kept;
        EXPECT_FALSE(game->Millionaire) << kept;
    }
    // Three lines: the open raises the ship condition to 1.
    const std::optional<SavedGame> short3 =
        parseSavedGame({"#1860-01-15#", "\"A\"", "\"Nowhere\""}, Reading::Open);
    ASSERT_TRUE(short3);
    EXPECT_EQ(short3->Ort, 0);
    EXPECT_EQ(short3->ShipStatus, 1);
    EXPECT_EQ(short3->Bargeld, 0);
}

TEST(SavedGameFormat, OnlyTheFirstLineCanRefuseAFile) {
    for (const char* first : {"", "1860-01-15#", "#1860-01-15", "\"Firm\"", " #1860-01-15#"}) {
        Lines lines = sampleLines();
        lines[0] = first;
        EXPECT_EQ(parseSavedGame(lines, Reading::Open), std::nullopt) << first;
    }
    // "#" and "##" pass the test: dates of nothing.
    for (const char* first : {"#", "##"}) {
        const std::optional<SavedGame> bare = parseSavedGame({first}, Reading::Import);
        ASSERT_TRUE(bare) << first;
        // No year digits read as 0, and the absent month is raised to 1.
        EXPECT_EQ(bare->Year, 0);
        EXPECT_EQ(bare->Month, 1);
    }
}

// No game writes a line over the bound: a cut line would load a different value
// without a word (a cash line of blanks and 777 would load 0).
TEST(SavedGameFormat, ALineOverTheBoundRefusesTheFile) {
    const std::string blanks(files::kMaxLineBytes, ' ');
    const std::pair<std::size_t, std::string> cases[] = {
        {22, blanks + "777"},
        {1, "#1860-03-15" + blanks + "#"},
        {2, "\"" + std::string(files::kMaxLineBytes, 'J') + "\""},
        {43, std::string(files::kMaxLineBytes + 1, '#')},
    };
    for (const auto& [number, line] : cases) {
        Lines lines = sampleLines();
        lines.resize(files::kSavedGameLinesRead);
        lines[number - 1] = line;
        std::string text;
        // CRLF endings are fed in one piece to the splitter, which marks any overlong line.
        for (const std::string& each : lines) text += each + "\r\n";
        files::LineSplitter splitter(files::kSavedGameLinesRead);
        splitter.feed(text);
        files::FileLines file;
        file.overlong = splitter.overlong();
        file.lines = splitter.finish();
        EXPECT_TRUE(file.overlong) << number;
        for (Reading reading : {Reading::Open, Reading::Import})
            EXPECT_EQ(files::parseSavedGameFile(file, reading), std::nullopt) << number;
    }
    // A line of exactly the bound is a line.
    Lines lines = sampleLines();
    // kMaxLineBytes - 3 blanks plus 777 is exactly the bound, so the line is whole and the cash
    // reads 777 after the blanks.
    lines[21] = std::string(files::kMaxLineBytes - 3, ' ') + "777";
    files::FileLines file;
    file.lines = files::splitLines(joinedLines(lines), files::kSavedGameLinesRead);
    ASSERT_TRUE(files::parseSavedGameFile(file, Reading::Open));
    EXPECT_EQ(files::parseSavedGameFile(file, Reading::Open)->Bargeld, 777);
}

struct DateCase {
    const char* line;
    int64_t openYear, openMonth, importYear, importMonth;
};

TEST(SavedGameFormat, TheOpenRepairsTheDateAndBothKeepTheMonthAMonth) {
    // Open raises a year under 1859 to 1859, and Import keeps it; both clamp the month into 1 to
    // 12. The month is characters 7 and 8: in the -- line they are -5, clamped to 1. With é as
    // character 4, the year characters 2 to 5 read as 18.
    const DateCase cases[] = {
        {"#1860-03-15#", 1860, 3, 1860, 3},
        {"#1850-03-15#", 1859, 3, 1850, 3},
        {"#1860-00-15#", 1860, 1, 1860, 1},
        {"#1860-13-15#", 1860, 12, 1860, 12},
        {"#1860--5-15#", 1860, 1, 1860, 1},
        {"#1860-99-15#", 1860, 12, 1860, 12},
        {"#2031-12-15#", 2031, 12, 2031, 12},
        {"#18#", 1859, 1, 18, 1},
        {"#-999-07-15#", 1859, 7, -999, 7},
        {"#1860-+5-15#", 1860, 5, 1860, 5},
        {"#+860-03-15#", 1859, 3, 860, 3},
        // Characters, not bytes: the month stays in its place after a non-ASCII one.
        {"#18\u00e90-05-15#", 1859, 5, 18, 5},
    };
    for (const DateCase& c : cases) {
        const auto open = parseSavedGame({c.line}, Reading::Open);
        const auto import = parseSavedGame({c.line}, Reading::Import);
        ASSERT_TRUE(open && import) << c.line;
        EXPECT_EQ(open->Year, c.openYear) << c.line;
        EXPECT_EQ(open->Month, c.openMonth) << c.line;
        EXPECT_EQ(import->Year, c.importYear) << c.line;
        EXPECT_EQ(import->Month, c.importMonth) << c.line;
    }
}

TEST(SavedGameFormat, TheOpenRaisesAShipConditionOfZeroTheImportKeepsIt) {
    Lines lines = sampleLines();
    lines[4] = "0";
    EXPECT_EQ(parseSavedGame(lines, Reading::Open)->ShipStatus, 1);
    EXPECT_EQ(parseSavedGame(lines, Reading::Import)->ShipStatus, 0);
    lines[4] = "-5";
    EXPECT_EQ(parseSavedGame(lines, Reading::Open)->ShipStatus, -5);
}

struct NumberCase {
    const char* line;
    int64_t value;
};

TEST(SavedGameFormat, NumbersAreReadByOneRule) {
    // Leading blanks and tabs are skipped and one sign is taken, then digits run to the first
    // other character, so fractions, exponents and hex stop early. No digits give 0, and values
    // past the 64-bit range saturate at kMax or kMin.
    const NumberCase cases[] = {
        {"12.9", 12},
        {"-12.9", -12},
        {"  42", 42},
        {"\t7x", 7},
        {"#TRUE#", 0},
        {"", 0},
        {"+5", 5},
        {"+500", 500},
        {" +12.9", 12},
        {"+-5", 0},
        {"-+5", 0},
        {"1e5", 1},
        {"-", 0},
        {".5", 0},
        {"0x1F", 0},
        {"007", 7},
        {"99999999999999999999999", kMax},
        {"-99999999999999999999999", kMin},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
    };
    for (const NumberCase& c : cases) {
        Lines lines = sampleLines();
        lines[21] = c.line;  // cash
        EXPECT_EQ(parseSavedGame(lines, Reading::Open)->Bargeld, c.value) << c.line;
    }
}

TEST(SavedGameFormat, PortsByTheirFirstFourLettersAnyCase) {
    // Characters 2 to 5 are compared in any case with the first four letters of each port, so the
    // opening character may be anything. No match, a three-letter name followed by the closing
    // quote, or an empty line gives 0.
    const std::pair<const char*, int64_t> cases[] = {
        {"\"Hong Kong\"", 0}, {"\"Shanghai\"", 1}, {"\"Saigon\"", 2}, {"\"Nagasaki\"", 3},
        {"\"Singapore\"", 4}, {"\"Batavia\"", 5},  {"\"Manila\"", 6}, {"\"MANILA\"", 6},
        {"\"Manx\"", 0},      {"\"Sing\"", 4},     {"\"Sin\"", 0},    {"", 0},
        {"xManila", 6},       {"\"Bangkok\"", 0},
    };
    for (const auto& [line, port] : cases) EXPECT_EQ(files::portOfLine(line), port) << line;
    // A port index outside 0 to 6 is written as the name of port 0.
    EXPECT_EQ(files::portNameInFile(7), "Hong Kong");
    EXPECT_EQ(files::portNameInFile(-1), "Hong Kong");
}

TEST(SavedGameFormat, NamesKeepWhateverStandsBetweenTheFirstAndLastCharacter) {
    // quotedText drops exactly the first and last character, counted as characters not bytes, and
    // keeps everything between them, inner quotes included; one character alone, even a four-byte
    // one, gives empty.
    const std::pair<const char*, const char*> cases[] = {
        {"\"Say \"Hi\"\"", "Say \"Hi\""},
        {"\"\"", ""},
        {"\"", ""},
        {"", ""},
        {"Xabc", "ab"},
        {"\xC2\xABM\xC3\xBCller\xC2\xBB", "M\xC3\xBCller"},  // «Müller»
        {"\"a\xE2\x82\"", "a\xE2\x82"},                      // a broken sequence stays
        {"\"\xF0\x9F\x9A\xA2\"", "\xF0\x9F\x9A\xA2"},        // a ship
        {"\xF0\x9F\x9A\xA2", ""},
    };
    for (const auto& [line, name] : cases) EXPECT_EQ(files::quotedText(line), name) << line;
    for (const auto& [line, name] : cases) {
        Lines lines = sampleLines();
        lines[1] = "\"" + std::string(name) + "\"";
        EXPECT_EQ(parseSavedGame(lines, Reading::Open)->NameDerFirma, name);
    }
}

TEST(SavedGameFormat, TheFlagStandsOnLine26OrLine43) {
    Lines lines = sampleLines();
    // The flag between # signs is read in any case.
    lines[25] = "#true#";
    EXPECT_TRUE(parseSavedGame(lines, Reading::Open)->Millionaire);
    lines[25] = "#FALSE#";
    EXPECT_FALSE(parseSavedGame(lines, Reading::Open)->Millionaire);
    lines.resize(43);
    lines[42] = "#TRUE#";
    EXPECT_TRUE(parseSavedGame(lines, Reading::Open)->Millionaire);
    lines[42] = "TRUE";
    EXPECT_FALSE(parseSavedGame(lines, Reading::Open)->Millionaire);
}

TEST(SavedGameFormat, JunkLinesAreReadWithoutHarm) {
    // A fixed seed keeps the junk the same on every run.
    std::mt19937 bytes(1860);
    for (int round = 0; round < 200; ++round) {
        Lines lines;
        // The valid first line keeps the list from being refused, so all 50 random lines after it
        // are read.
        lines.push_back("#junk#");
        for (int i = 0; i < 50; ++i) {
            std::string line;
            const int length = static_cast<int>(bytes() % 40);
            for (int k = 0; k < length; ++k) {
                const auto c = static_cast<char>(bytes() & 0xFF);
                if (c != '\r' && c != '\n') line.push_back(c);  // a line holds no line end
            }
            lines.push_back(line);
        }
        const std::optional<SavedGame> game = parseSavedGame(lines, Reading::Import);
        ASSERT_TRUE(game);
        // Whatever the junk, the month and the port stay in their ranges.
        EXPECT_GE(game->Month, 1);
        EXPECT_LE(game->Month, 12);
        EXPECT_GE(game->Ort, 0);
        EXPECT_LE(game->Ort, 6);
        // Whatever was read is written (after the writer's repair of the year) and
        // read back unchanged.
        SavedGame written = *game;
        written.Year = std::max<int64_t>(written.Year, 1859);
        // An Open read raises a zero ship condition, so the written game is given 1 first in order
        // to compare equal.
        if (written.ShipStatus == 0) written.ShipStatus = 1;
        const std::string text = files::formatSavedGame(written);
        Lines again;
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos;
             at = end + 1)
            again.push_back(text.substr(at, end - at));
        EXPECT_EQ(parseSavedGame(again, Reading::Open), written);
    }
}

TEST(TextLines, CountsCharactersNotBytes) {
    // characters(text, start, count) counts from 1 in characters; a start of 0 or past the end
    // gives empty, and the count stops at the end.
    EXPECT_EQ(files::characters("#1860-03-15#", 2, 4), "1860");
    EXPECT_EQ(files::characters("#1860-03-15#", 7, 2), "03");
    // The opening mark is two bytes but one character, so position 2 is the M.
    EXPECT_EQ(files::characters("\xC2\xAB"
                                "Manila",
                                2, 4),
              "Mani");
    EXPECT_EQ(files::characters("ab", 2, 4), "b");
    EXPECT_EQ(files::characters("ab", 5, 4), "");
    EXPECT_EQ(files::characters("ab", 0, 4), "");
}

}  // namespace
