#include "files/SavedGameFormat.h"

#include <algorithm>

#include "engine/TextCompare.h"
#include "files/LineReader.h"
#include "files/TextLines.h"
#include "platform/core/Numbers.h"

namespace files {

namespace {

constexpr std::array<std::string_view, 7> kPorts = {"Hong Kong", "Shanghai", "Saigon", "Nagasaki",
                                                    "Singapore", "Batavia",  "Manila"};

// Lines 4 to 25, all whole numbers, in the order of the file. Writer and readers walk
// the same list, so they cannot disagree on the order.
template <typename Game>
auto numberLines(Game& g) {
    return std::array{&g.Kanonen,
                      &g.ShipStatus,
                      &g.ShipBelegt,
                      &g.ShipsHold,
                      &g.Statistik0[0],
                      &g.Statistik0[1],
                      &g.Statistik0[2],
                      &g.Statistik0[3],
                      &g.Statistik1[0],
                      &g.Statistik1[1],
                      &g.Statistik1[2],
                      &g.Statistik1[3],
                      &g.Preise[0],
                      &g.Preise[1],
                      &g.Preise[2],
                      &g.Preise[3],
                      &g.Bank,
                      &g.Schulden,
                      &g.Bargeld,
                      &g.PriceForNewCannon,
                      &g.PriceForNewShip,
                      &g.Sarokin};
}
constexpr std::size_t kFirstNumberLine = 4;

std::string twoDigits(int64_t month) {
    std::string text = std::to_string(month);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string formatSavedGame(const SavedGame& game) {
    std::string out;
    out.reserve(512 + game.NameDerFirma.size());
    const auto line = [&out](std::string_view text) {
        out.append(text);
        out.push_back('\n');
    };
    line("#" + std::to_string(game.Year) + "-" + twoDigits(game.Month) + "-15#");
    line("\"" + game.NameDerFirma + "\"");
    line("\"" + std::string(portNameInFile(game.Ort)) + "\"");
    for (const int64_t* value : numberLines(game)) line(std::to_string(*value));
    line(game.Millionaire ? "#TRUE#" : "#FALSE#");
    return out;
}

std::optional<SavedGame> parseSavedGame(const std::vector<std::string>& lines, Reading reading) {
    const std::string_view first = lineAt(lines, 1);
    if (!isDateLine(first)) return std::nullopt;
    SavedGame game;
    game.Year = yearOfDateLine(first);
    // The month names the month's entry in the name tables: it must stay within 1 to 12.
    game.Month = std::clamp<int64_t>(monthOfDateLine(first), 1, 12);
    if (reading == Reading::Open) game.Year = std::max<int64_t>(game.Year, 1859);
    game.NameDerFirma = quotedText(lineAt(lines, 2));
    game.Ort = portOfLine(lineAt(lines, 3));
    std::size_t number = kFirstNumberLine;
    for (int64_t* value : numberLines(game))
        *value = platform::numberOfText(lineAt(lines, number++));
    if (reading == Reading::Open && game.ShipStatus == 0) game.ShipStatus = 1;
    // Line 26 is where the writer puts the flag; line 43 is where the reading of the
    // tail used to leave it. Either one set counts.
    game.Millionaire = flagOfLine(lineAt(lines, kSavedGameLinesWritten)) ||
                       flagOfLine(lineAt(lines, kSavedGameLinesRead));
    return game;
}

std::optional<SavedGame> parseSavedGameFile(const FileLines& file, Reading reading) {
    if (file.overlong) return std::nullopt;
    return parseSavedGame(file.lines, reading);
}

std::optional<SlotHeader> slotHeaderOf(const std::vector<std::string>& lines) {
    const std::string_view first = lineAt(lines, 1);
    if (!isDateLine(first)) return std::nullopt;
    SlotHeader header;
    header.Year = std::max<int64_t>(yearOfDateLine(first), 1859);
    // The browser's month runs from the seventh character to the end of the line: a
    // five-digit year shifts its "-" there and makes the month negative.
    const int64_t month = platform::numberOfText(characters(first, 7, first.size()));
    header.Month = month == 0 ? 1 : std::min<int64_t>(month, 12);
    header.NameDerFirma = quotedText(lineAt(lines, 2));
    header.NeuerOrt = portOfLine(lineAt(lines, 3));
    header.ShipStatus = std::max<int64_t>(platform::numberOfText(lineAt(lines, 5)), 1);
    return header;
}

std::optional<SlotHeader> slotHeaderOfFile(const FileLines& file) {
    if (file.overlong) return std::nullopt;
    return slotHeaderOf(file.lines);
}

bool isDateLine(std::string_view line) {
    return !line.empty() && line.front() == '#' && line.back() == '#';
}

int64_t yearOfDateLine(std::string_view line) {
    return platform::numberOfText(characters(line, 2, 4));
}

int64_t monthOfDateLine(std::string_view line) {
    return platform::numberOfText(characters(line, 7, 2));
}

std::string quotedText(std::string_view line) {
    return std::string(withoutFirstAndLastCharacter(line));
}

int64_t portOfLine(std::string_view line) {
    const std::string four(characters(line, 2, 4));
    for (std::size_t port = 0; port < kPorts.size(); ++port)
        if (textcompare::equal(four, std::string(kPorts[port].substr(0, 4))))
            return static_cast<int64_t>(port);
    return 0;
}

std::string_view portNameInFile(int64_t port) {
    // The game is always in one of the seven ports when it can be saved; any other
    // place is written as the home port, where a reader would put it anyway.
    if (port < 0 || port >= static_cast<int64_t>(kPorts.size())) return kPorts[0];
    return kPorts[static_cast<std::size_t>(port)];
}

bool flagOfLine(std::string_view line) {
    return textcompare::equal(std::string(line), "#TRUE#");
}

}  // namespace files
