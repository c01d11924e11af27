#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/LineReader.h"

// The saved game as text: one value per line, 26 lines written, 43 read. Dates are
// "#1860-03-15#", texts and ports stand between double quotes, flags are "#TRUE#" or
// "#FALSE#". The file carries no version and no count of lines.
namespace files {

inline constexpr std::size_t kSavedGameLinesWritten = 26;
inline constexpr std::size_t kSavedGameLinesRead = 43;

// Everything a saved game holds, by the names of the game state it comes from.
struct SavedGame {
    int64_t Year = 0;
    int64_t Month = 0;
    std::string NameDerFirma;
    int64_t Ort = 0;  // the port, 0 Hong Kong to 6 Manila
    int64_t Kanonen = 0;
    int64_t ShipStatus = 0;
    int64_t ShipBelegt = 0;
    int64_t ShipsHold = 0;
    std::array<int64_t, 4> Statistik0{};  // cargo aboard
    std::array<int64_t, 4> Statistik1{};  // Hong Kong warehouse
    std::array<int64_t, 4> Preise{};      // the prices as the main window lists them
    int64_t Bank = 0;
    int64_t Schulden = 0;
    int64_t Bargeld = 0;
    int64_t PriceForNewCannon = 0;
    int64_t PriceForNewShip = 0;
    int64_t Sarokin = 0;
    bool Millionaire = false;

    bool operator==(const SavedGame&) const = default;
};

// The two readers differ: the open repairs the date and a ship condition of 0, the
// import takes the numbers as they are.
enum class Reading { Open, Import };

// The 26 lines, each ended by "\n".
std::string formatSavedGame(const SavedGame& game);

// Reads the lines of a file (at most 43 are looked at). Nothing when the first line
// does not begin and end with "#": then the file is no saved game. Every other line
// is taken as it is: a missing line reads empty, a line without a number as 0, an
// unknown port as Hong Kong. Both readers keep the month within 1 to 12.
std::optional<SavedGame> parseSavedGame(const std::vector<std::string>& lines, Reading reading);

// A file as read from disk: also nothing when one of its lines passed the bound, which
// no game writes (a cut line would load a different value without a word).
std::optional<SavedGame> parseSavedGameFile(const FileLines& file, Reading reading);

// The first five lines of a saved game, normalised as the saved-games browser shows
// them.
struct SlotHeader {
    int64_t Year = 0;   // at least 1859
    int64_t Month = 0;  // 0 becomes 1, above 12 becomes 12; a negative one stays
    std::string NameDerFirma;
    int64_t NeuerOrt = 0;    // 0 Hong Kong to 6 Manila
    int64_t ShipStatus = 1;  // at least 1

    bool operator==(const SlotHeader&) const = default;
};
inline constexpr std::size_t kSlotHeaderLines = 5;

// Nothing when the first line is no date line.
std::optional<SlotHeader> slotHeaderOf(const std::vector<std::string>& lines);
// Nothing either when one of the five lines passed the bound: the game would not load.
std::optional<SlotHeader> slotHeaderOfFile(const FileLines& file);

// ---- The single lines, for every reader of saved games ----

// The first line test: begins and ends with "#" (an empty line does not).
bool isDateLine(std::string_view line);
// The year, characters 2 to 5 of the date line, and the month, characters 7 and 8.
int64_t yearOfDateLine(std::string_view line);
int64_t monthOfDateLine(std::string_view line);
// A quoted text: the line without its first and its last character (empty when the
// line is shorter than two characters).
std::string quotedText(std::string_view line);
// The port named by the four characters after the opening quote; 0 when none matches.
int64_t portOfLine(std::string_view line);
// The English port names the file uses, 0 Hong Kong to 6 Manila.
std::string_view portNameInFile(int64_t port);
// A flag line: true exactly for "#TRUE#", letter case ignored.
bool flagOfLine(std::string_view line);

}  // namespace files
