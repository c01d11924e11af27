#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's document types. Linux keeps no registry of them in the program; the
// main window uses the saved-game type to decide which dropped files it takes.
namespace FileTypes {

struct FileType {
    std::string kind;                     // the name shown to the player
    std::vector<std::string> extensions;  // with the dot
    std::string typeCode;
    std::string creatorCode;
    std::string conformsTo;

    // The name ends in one of the extensions; letter case is ignored.
    bool matches(std::string_view fileName) const;
};

// The name ends in `ending`, letter case ignored (".KEY" ends in ".key").
bool nameEndsWith(std::string_view fileName, std::string_view ending);

// The saved game: ".qdl" (the short form) and ".quendal".
FileType ApplicationText();

}  // namespace FileTypes
