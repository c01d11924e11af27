#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Where the game keeps its files: the program folder in the application-support folder
// (the preferences and "Saved Games"), and "Quendal Remake" in the Documents folder,
// which the game uses only when the player made it.
namespace files {

// PathtosavedGames when no saved-games folder could be made.
inline constexpr std::string_view kNotAvailableYet = "Not available yet";

// Saved-games location 0: "Saved Games" in the program folder; 1: "Quendal Remake" in
// Documents. Empty when the special folder is unknown.
std::filesystem::path savedGamesFolder(int64_t location);

// A slot's file: its number followed by ".quendal".
std::string slotFileName(int64_t slot);

// Whether the folder holds an item of this name (a dangling link counts).
bool holds(const std::filesystem::path& folder, const std::string& name);

}  // namespace files
