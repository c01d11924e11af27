#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "files/SavedGameFormat.h"

class App;

// Saved games on disk and in the game state. A load reads the whole file into a
// SavedGame first and applies it only when the reading has finished, so a file that
// fails half way changes nothing; a save replaces the file in one step, so a failure
// leaves the older file whole.
namespace files {

enum class ReadOutcome {
    Read,           // the game is in `game`
    Unreadable,     // missing, no plain file, or the reading failed: nothing to apply
    NotValidFormat  // the first line is no date line: "This file has no valid format."
};

struct SavedGameRead {
    ReadOutcome outcome = ReadOutcome::Unreadable;
    SavedGame game;
};

SavedGameRead readSavedGameFile(const std::filesystem::path& file, Reading reading);

// Writes the game atomically; false (and the old file untouched) when it failed.
bool writeSavedGameFile(const std::filesystem::path& file, const SavedGame& game);

// The running game as the writer stores it. Like the writer, it first repairs the
// game state itself: a month of 0 becomes 1, one above 12 becomes 12, a year before
// 1859 becomes 1859, and the used and free hold are counted afresh.
SavedGame savedGameOf(App& app);

// Puts a game that was read into the game state, nothing more: the refresh, the
// window title and the month step that follow a load are the caller's. The open also
// takes the firm name as the saved game's name. The game counts as a new one
// (App.GameSerial rises), so a voyage of the old game stops.
void applySavedGame(const SavedGame& game, Reading reading, App& app);

// The message a file handed to the program gets by its name alone: iWork documents
// and applications are refused (letter case ignored); nothing for any other name.
std::optional<std::string> refusalByName(const std::string& fileName);

}  // namespace files
