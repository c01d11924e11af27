#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class QUrl;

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

// The local file a URL names (a drop, a file URL on the command line), with the bytes
// its percent-encoding gives: a name that is no valid UTF-8 keeps them. Empty when the
// URL names no local file.
std::filesystem::path localFileOf(const QUrl& url);

// Whether a file was written, and when not, the system's reason for it.
struct WriteResult {
    bool written = false;
    std::string reason;
    explicit operator bool() const { return written; }
};

// Writes the text (already UTF-8, written byte for byte) to a temporary file in the
// target's folder and renames it over the target only when everything was written.
// Not written, and any old file untouched, when any step fails.
WriteResult writeFileAtomically(const std::filesystem::path& file, const std::string& utf8);

}  // namespace platform
