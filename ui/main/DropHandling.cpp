/*
 * Decides whether a drag carries a saved game and, on a drop, passes each dropped file to a
 * caller-supplied open step through App's "open without asking" fields. acceptsDrop only looks at
 * file names. For each file, dropSavedGames sets App.app_f, DontAskForSavegame and
 * DontAskForSavegameStr before calling the step. A guard clears DontAskForSavegame on every exit,
 * including an exception thrown by the step.
 */
#include "ui/main/DropHandling.h"

#include <algorithm>
#include <string>

#include "engine/App.h"
#include "files/FileTypes.h"
#include "files/SavedGameFiles.h"

namespace mainwindow {

// A single matching name is enough, so a drag of a picture and a saved game is taken; an empty
// list is refused.
bool acceptsDrop(const std::vector<std::filesystem::path>& files) {
    const FileTypes::FileType& savedGame = FileTypes::ApplicationText();
    return std::any_of(files.begin(), files.end(), [&](const std::filesystem::path& file) {
        return savedGame.matches(file.filename().string());
    });
}

void dropSavedGames(App& app, const std::vector<std::filesystem::path>& files,
                    const OpenStep& open) {
    // Whatever happens to the files, later opens must ask again.
    struct AskAgain {
        App& app;
        ~AskAgain() { app.DontAskForSavegame = false; }
    } askAgain{app};
    // HandedOver gets the count of non-empty entries: three entries, one of them an empty path,
    // give 2.
    const files::HandedOver handedOver(
        app, static_cast<std::size_t>(std::count_if(
                 files.begin(), files.end(), [](const auto& file) { return !file.empty(); })));
    for (const std::filesystem::path& file : files) {
        if (file.empty()) continue;
        // app_f is set before the refusal check, so it names a refused file as well.
        app.app_f = file;
        if (const std::optional<std::string> refusal =
                files::refusalByName(file.filename().string())) {
            app.shell().showMessage(*refusal);
            continue;
        }
        app.AboutToSaveaGame = false;
        app.DontAskForSavegame = true;
        app.DontAskForSavegameStr = file.string();
        if (open) open();
    }
}

}  // namespace mainwindow
