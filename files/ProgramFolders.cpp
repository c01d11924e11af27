#include "files/ProgramFolders.h"

#include <QFileInfo>
#include <QString>
#include <system_error>

#include "engine/App.h"
#include "platform/core/Folders.h"

namespace fs = std::filesystem;

namespace files {

namespace {

constexpr const char* kSavedGames = "Saved Games";
constexpr const char* kOldSavedGames = "Quendal Remake";

bool isDirectory(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder, error);
}

bool isWritable(const fs::path& folder) {
    return QFileInfo(QString::fromStdString(folder.string())).isWritable();
}

bool isEmptyFolder(const fs::path& folder) {
    std::error_code error;
    return isDirectory(folder) && fs::is_empty(folder, error) && !error;
}

// Renames only when nothing stands at the target: moving a folder never replaces one.
void renameIfFree(const fs::path& from, const fs::path& to) {
    if (holds(to.parent_path(), to.filename().string())) return;
    std::error_code error;
    fs::rename(from, to, error);
}

}  // namespace

fs::path savedGamesFolder(int64_t location) {
    if (location == 1) {
        const fs::path documents = platform::documentsFolder();
        return documents.empty() ? fs::path() : documents / kOldSavedGames;
    }
    const fs::path program = platform::programFolder();
    return program.empty() ? fs::path() : program / kSavedGames;
}

std::string slotFileName(int64_t slot) {
    return std::to_string(slot) + ".quendal";
}

bool holds(const fs::path& folder, const std::string& name) {
    std::error_code error;
    return fs::exists(fs::symlink_status(folder / name, error));
}

}  // namespace files

// The folder work runs once per run, while the program starts; any later call (the
// saved-games browser's, before each slot) changes nothing, so it never undoes the
// browser's folder choice. No failure here stops the start: a folder that cannot be
// made leaves no saved-games folder recorded, and opening and saving stay disabled.
void App::CheckFoldersExternal() {
    const bool firstAtStart = Programmstart && !FldrsCheckedApp;
    FldrsCheckedApp = true;
    if (!firstAtStart) return;
    PathtoSavedGmsVar = 0;
    const fs::path program = platform::programFolder();
    app_f = program;
    if (program.empty()) return;
    std::error_code error;
    fs::create_directories(program, error);
    if (!files::isDirectory(program) || !files::isWritable(program)) return;
    MoveFileToMethod();
    const fs::path saved = program / files::kSavedGames;
    fs::create_directory(saved, error);
    if (files::isDirectory(saved)) PathtosavedGames = saved.string();
}

// An older version kept its saved games in "Quendal Remake" directly in the
// application-support folder; they move into the program folder and become its
// "Saved Games". On any clash of names both folders stay as they are.
void App::MoveFileToMethod() {
    const fs::path old = platform::applicationSupportFolder() / files::kOldSavedGames;
    if (!files::isDirectory(old)) return;
    const fs::path program = platform::programFolder();
    const fs::path moved = program / files::kOldSavedGames;
    files::renameIfFree(old, moved);
    const fs::path saved = program / files::kSavedGames;
    if (files::isEmptyFolder(saved)) {
        std::error_code error;
        fs::remove(saved, error);
    }
    if (files::isDirectory(moved)) files::renameIfFree(moved, saved);
}
