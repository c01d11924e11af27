#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "files/SavedGameFormat.h"
#include "platform/core/Folders.h"

class App;

// Saved games on disk and in the game state. A load reads the whole file into a
// SavedGame first and applies it only when the reading has finished, so a file that
// fails half way changes nothing; a save replaces the file in one step, so a failure
// leaves the older file whole.
namespace files {

enum class ReadOutcome {
    Read,           // the game is in `game`
    Unreadable,     // missing, no plain file, or the reading failed: nothing to apply
    NotValidFormat  // no date line first, or a line over the bound: "This file has no
                    // valid format."
};

struct SavedGameRead {
    ReadOutcome outcome = ReadOutcome::Unreadable;
    SavedGame game;
    std::string reason;  // why an unreadable file could not be read, in the system's words
};

SavedGameRead readSavedGameFile(const std::filesystem::path& file, Reading reading);

// Writes the game atomically; not written (and the old file untouched) when it failed.
platform::WriteResult writeSavedGameFile(const std::filesystem::path& file, const SavedGame& game);

// The running game as the writer stores it. Like the writer, it first repairs the
// game state itself: a month of 0 becomes 1, one above 12 becomes 12, a year before
// 1859 becomes 1859, and the used and free hold are counted afresh.
SavedGame savedGameOf(App& app);

// Puts a game that was read into the game state, nothing more: the refresh, the
// window title and the month step that follow a load are the caller's. The open also
// takes the firm name as the saved game's name. The game counts as a new one
// (App.GameSerial rises), so a voyage of the old game stops.
void applySavedGame(const SavedGame& game, Reading reading, App& app);

// Files handed over at once (a drop, the command line): while it lives,
// App.SeveralDocuments says whether there are more than one, so that each message
// names its file.
class HandedOver {
  public:
    HandedOver(App& app, std::size_t count);
    ~HandedOver();
    HandedOver(const HandedOver&) = delete;
    HandedOver& operator=(const HandedOver&) = delete;

  private:
    App& app_;
};

// The message a file handed to the program gets by its name alone: iWork documents
// and applications are refused (letter case ignored); nothing for any other name.
std::optional<std::string> refusalByName(const std::string& fileName);

}  // namespace files
