// libFuzzer target for every reader of a file the player can name: the reading from
// disk itself, saved games (open and import), the saved-games browser's slot headers
// and both preferences files with their defaults. Any bytes, fed in pieces of any
// size, are read without harm and within the bounds; whatever was read is written and
// read back unchanged; no preferences file leaves the game without a saved-games path.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "files/LineReader.h"
#include "files/Preferences.h"
#include "files/SavedGameFormat.h"

namespace {

namespace fs = std::filesystem;

void check(bool condition) {
    if (!condition) std::abort();
}

// A folder of this run's own for the file the reading from disk reads; gone at exit.
class ScratchFolder {
  public:
    ScratchFolder()
        : folder_(fs::temp_directory_path() / ("quendal-fuzz-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    fs::path file() const { return folder_ / "input.quendal"; }

  private:
    fs::path folder_;
};

const fs::path& scratchFile() {
    static const ScratchFolder folder;
    static const fs::path file = folder.file();
    return file;
}

// The same bytes in pieces whose sizes the input itself chooses.
files::FileLines splitInPieces(std::string_view bytes, std::size_t maxLines) {
    files::LineSplitter splitter(maxLines);
    std::size_t at = 0;
    std::size_t piece = bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) % 17 + 1;
    while (at < bytes.size() && splitter.feed(bytes.substr(at, piece))) {
        at += piece;
        piece = static_cast<unsigned char>(bytes[at % bytes.size()]) % 31 + 1;
    }
    files::FileLines read;
    read.overlong = splitter.overlong();
    read.lines = splitter.finish();
    return read;
}

// The reading from disk gives what the splitting in memory gives, and a first line
// that fails its test ends the reading with that line alone.
void fromDisk(std::string_view bytes, const files::FileLines& inMemory) {
    const int out = ::open(scratchFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(out >= 0 &&
          ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    ::close(out);
    const files::FileLines read = files::readLines(scratchFile(), files::kSavedGameLinesRead);
    check(read.read() && read.lines == inMemory.lines && read.overlong == inMemory.overlong);
    const files::FileLines tested =
        files::readLines(scratchFile(), files::kSavedGameLinesRead, &files::isDateLine);
    check(tested.read());
    if (!inMemory.lines.empty() && !files::isDateLine(inMemory.lines[0]))
        check(tested.lines == std::vector<std::string>{inMemory.lines[0]});
    else
        check(tested.lines == inMemory.lines && tested.overlong == inMemory.overlong);
}

void savedGame(const files::FileLines& file) {
    for (files::Reading reading : {files::Reading::Open, files::Reading::Import}) {
        const std::optional<files::SavedGame> game = files::parseSavedGameFile(file, reading);
        check(!file.overlong || !game);
        if (!game) continue;
        check(game->Month >= 1 && game->Month <= 12);
        check(game->Ort >= 0 && game->Ort <= 6);
        files::SavedGame written = *game;
        // The writer's own repairs, as the game state gets them before it is written.
        if (written.Year < 1859) written.Year = 1859;
        if (written.ShipStatus == 0) written.ShipStatus = 1;
        const std::string text = files::formatSavedGame(written);
        check(files::parseSavedGame(files::splitLines(text, files::kSavedGameLinesRead),
                                    files::Reading::Open) == written);
    }
}

// The browser reads the first five lines only, by the loader's own line rules.
void slotHeader(const files::FileLines& file) {
    files::FileLines header = file;
    if (header.lines.size() >= files::kSlotHeaderLines) {
        header.lines.resize(files::kSlotHeaderLines);
        header.overlong = false;
    }
    const std::optional<files::SlotHeader> slot = files::slotHeaderOfFile(header);
    if (!slot) return;
    check(slot->Year >= 1859 && slot->Month != 0 && slot->Month <= 12);
    check(slot->NeuerOrt >= 0 && slot->NeuerOrt <= 6 && slot->ShipStatus >= 1);
    if (const std::optional<files::SavedGame> game =
            files::parseSavedGameFile(file, files::Reading::Open)) {
        check(game->NameDerFirma == slot->NameDerFirma && game->Ort == slot->NeuerOrt);
        check(game->Year == slot->Year);
    }
}

void preferences(const files::FileLines& file) {
    for (auto version : {files::PreferencesVersion::V10, files::PreferencesVersion::V11}) {
        const files::Preferences read = files::parsePreferences(file.lines, version);
        // What the game holds after the start: the file's values over the defaults,
        // the saved-games path from the folder check.
        files::Preferences held = files::Preferences::startValues();
        held.value("PathtosavedGames") = std::string("/home/q/Saved Games");
        for (std::size_t i = 0; i < held.values.size(); ++i)
            if (read.values[i]) held.values[i] = read.values[i];
        const auto& path = std::get<std::string>(*held.value("PathtosavedGames"));
        check(!path.empty() && path.front() == '/');
        // The file written from it is whole: every setting of it reads back.
        files::Preferences again = files::parsePreferences(
            files::splitLines(files::formatPreferences(held), files::kPreferencesLinesRead),
            files::PreferencesVersion::V11);
        // The version-11 file holds no window size.
        again.value("WndwSize") = held.value("WndwSize");
        check(again == held);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    files::LineSplitter whole(files::kSavedGameLinesRead);
    whole.feed(bytes);
    files::FileLines file;
    file.overlong = whole.overlong();
    file.lines = whole.finish();
    const files::FileLines pieces = splitInPieces(bytes, files::kSavedGameLinesRead);
    check(pieces.lines == file.lines && pieces.overlong == file.overlong);
    check(file.lines.size() <= files::kSavedGameLinesRead);
    for (const std::string& line : file.lines) {
        check(line.size() <= files::kMaxLineBytes);
        check(line.find_first_of("\r\n") == std::string::npos);
    }
    fromDisk(bytes, file);
    savedGame(file);
    slotHeader(file);
    preferences(file);
    return 0;
}
