#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The desktop's special folders and the file operations that must not leave a
// half-done result. Qt Core only, so the engine and the file formats can use it.
namespace platform {

// The application-support folder: the XDG data home ($XDG_DATA_HOME, by default
// ~/.local/share). The game keeps its own folders below it.
std::filesystem::path applicationSupportFolder();

// The program's identifier, a reverse-domain name: it names the program's folder, its
// desktop entry, its icon and the MIME types of its documents.
std::string_view programIdentifier();

// The program's own folder in the application-support folder; empty when there is no
// application-support folder.
std::filesystem::path programFolder();

// The player's Documents folder.
std::filesystem::path documentsFolder();

// Where the Trash keeps the items moved into it: $XDG_DATA_HOME/Trash/files.
std::filesystem::path trashFilesFolder();

// Whether the Trash holds an item of this name (a plain name, not a path).
bool trashHolds(const std::string& name);

// Moves a file or folder to the Trash; false when it could not be moved.
bool moveToTrash(const std::filesystem::path& item);

// Writes the text (already UTF-8, written byte for byte) to a temporary file in the
// target's folder and renames it over the target only when everything was written.
// Returns false, and leaves any old file untouched, when any step fails.
bool writeFileAtomically(const std::filesystem::path& file, const std::string& utf8);

}  // namespace platform
