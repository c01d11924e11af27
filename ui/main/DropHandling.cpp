#include "ui/main/DropHandling.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/App.h"
#include "texts/Languages.h"
#include "ui/main/FileTypes.h"

namespace mainwindow {

namespace {

bool isIWorkDocument(const std::string& name) {
    return FileTypes::nameEndsWith(name, ".pages") || FileTypes::nameEndsWith(name, ".numbers") ||
           FileTypes::nameEndsWith(name, ".key");
}

}  // namespace

bool acceptsDrop(const std::vector<std::filesystem::path>& files) {
    const FileTypes::FileType savedGame = FileTypes::ApplicationText();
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
    for (const std::filesystem::path& file : files) {
        if (file.empty()) continue;
        app.app_f = file;
        std::error_code error;
        if (!std::filesystem::exists(file, error)) continue;
        const std::string name = file.filename().string();
        if (isIWorkDocument(name)) {
            app.shell().showMessage(Languages::CantHandleiWorkFilesText());
            continue;
        }
        if (FileTypes::nameEndsWith(name, ".app")) {
            app.shell().showMessage(Languages::CantHandleAppFilesText());
            continue;
        }
        app.AboutToSaveaGame = false;
        app.DontAskForSavegame = true;
        app.DontAskForSavegameStr = file.string();
        if (open) open();
    }
}

}  // namespace mainwindow
