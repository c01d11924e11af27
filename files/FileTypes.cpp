/*
 * Builds the two document types on first need and keeps them in one function-local optional. Every
 * accessor goes through built(), which runs _Initialize when nothing is held yet. The MIME type
 * and identifier of each type come from the program identifier plus a suffix. For the saved game
 * that gives "application/x-" followed by the identifier, a dot and "savedgame". Extensions are
 * matched by comparing bytes from the end of the name through std::tolower.
 */
#include "files/FileTypes.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/Folders.h"
#include "texts/quendaltexte.h"

namespace FileTypes {

namespace {

struct Types {
    FileType pApplicationText;
    FileType pPreferences;
    std::vector<FileType> pAllFileTypes;
};

// A function-local static exists before any caller reaches it, whatever the order of static
// initialisation.
std::optional<Types>& types() {
    static std::optional<Types> built;
    return built;
}

FileType documentType(std::string kind, std::vector<std::string> extensions, std::string typeCode,
                      std::string_view suffix) {
    const std::string identifier =
        std::string(platform::programIdentifier()) + "." + std::string(suffix);
    return {std::move(kind),
            std::move(extensions),
            std::move(typeCode),
            "CQdl",
            "application/x-" + identifier,
            false,
            "public.content",
            identifier};
}

const Types& built() {
    if (!types()) _Initialize();
    return *types();
}

}  // namespace

bool nameEndsWith(std::string_view fileName, std::string_view ending) {
    // An ending longer than the name cannot match, and this check also keeps the iterator
    // arithmetic below inside the name.
    if (ending.size() > fileName.size()) return false;
    return std::equal(ending.begin(), ending.end(), fileName.end() - ending.size(),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

bool FileType::matches(std::string_view fileName) const {
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const std::string& ext) { return nameEndsWith(fileName, ext); });
}

void _Initialize() {
    Types t;
    t.pApplicationText =
        documentType(quendaltexte::SaveGameKindText(), {".qdl", ".quendal"}, "QDal", "savedgame");
    // Pushed first so that AllFileTypes lists the saved game first.
    t.pAllFileTypes.push_back(t.pApplicationText);
    t.pPreferences =
        documentType(quendaltexte::FiletypePrefsText(), {".qd_prefs"}, "qd_prefs", "qd_prefs");
    t.pAllFileTypes.push_back(t.pPreferences);
    // The types are built in a local and assigned only at the end, so types() holds a value only
    // once both types are complete.
    types() = std::move(t);
}

const FileType& ApplicationText() {
    return built().pApplicationText;
}

const FileType& Preferences() {
    return built().pPreferences;
}

const std::vector<FileType>& AllFileTypes() {
    return built().pAllFileTypes;
}

}  // namespace FileTypes
