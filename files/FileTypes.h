#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's two kinds of document: saved games and its preferences file. The
// desktop learns them from the installed desktop entry and MIME types (named by the
// program's identifier); the program itself uses the saved-game type as the filter of
// its open dialog and to decide which dropped files it takes.
namespace FileTypes {

struct FileType {
    std::string kind;                     // the name shown to the player
    std::vector<std::string> extensions;  // with the dot, the short one first
    std::string typeCode;
    std::string creatorCode;
    std::string mimeType;  // as the installed MIME type declares it
    bool imported = false;
    std::string conformsTo;
    std::string uniformTypeIdentifier;

    // The name ends in one of the extensions; letter case is ignored.
    bool matches(std::string_view fileName) const;
};

// The name ends in `ending`, letter case ignored (".KEY" ends in ".key").
bool nameEndsWith(std::string_view fileName, std::string_view ending);

// Builds both types once, with the kind names in the game language. The accessors
// build them on first use when the start-up has not.
void _Initialize();

// The saved game: ".qdl" (the short form) and ".quendal".
const FileType& ApplicationText();
// The oldest preferences file, ".qd_prefs"; declared, offered nowhere.
const FileType& Preferences();
// Both, the saved game first.
const std::vector<FileType>& AllFileTypes();

}  // namespace FileTypes
