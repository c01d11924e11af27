// libFuzzer target for the readers of saved games and preferences: any bytes, fed in
// pieces of any size, are read without harm, and whatever was read is written and
// read back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/LineReader.h"
#include "files/Preferences.h"
#include "files/SavedGameFormat.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string> linesOf(const std::string& text, std::size_t count) {
    return files::splitLines(text, count);
}

void savedGame(const std::vector<std::string>& lines) {
    for (files::Reading reading : {files::Reading::Open, files::Reading::Import}) {
        const std::optional<files::SavedGame> game = files::parseSavedGame(lines, reading);
        if (!game) continue;
        check(game->Month >= 1 && game->Month <= 12);
        check(game->Ort >= 0 && game->Ort <= 6);
        files::SavedGame written = *game;
        // The writer's own repairs, as the game state gets them before it is written.
        if (written.Year < 1859) written.Year = 1859;
        if (written.ShipStatus == 0) written.ShipStatus = 1;
        const std::string text = files::formatSavedGame(written);
        check(files::parseSavedGame(linesOf(text, files::kSavedGameLinesRead),
                                    files::Reading::Open) == written);
    }
}

void preferences(const std::vector<std::string>& lines) {
    for (auto version : {files::PreferencesVersion::V10, files::PreferencesVersion::V11}) {
        const files::Preferences read = files::parsePreferences(lines, version);
        files::Preferences again = files::parsePreferences(
            linesOf(files::formatPreferences(read), 9), files::PreferencesVersion::V11);
        // The version-11 file holds no window size.
        again.value("WndwSize") = read.value("WndwSize");
        check(again == read);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = files::splitLines(bytes, files::kSavedGameLinesRead);
    // The same bytes in pieces whose sizes the input itself chooses.
    files::LineSplitter splitter(files::kSavedGameLinesRead);
    std::size_t at = 0;
    std::size_t piece = size > 0 ? data[0] % 17 + 1 : 1;
    while (at < size && splitter.feed(bytes.substr(at, piece))) {
        at += piece;
        piece = data[at % size] % 31 + 1;
    }
    check(splitter.finish() == lines);
    for (const std::string& line : lines) check(line.size() <= files::kMaxLineBytes);
    savedGame(lines);
    preferences(lines);
    return 0;
}
