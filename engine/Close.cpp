/*
 * On closing, moves the two named files of the application-support folder "Vintrellis" to the
 * trash. A file is moved only if it exists, is writable and no item of its name is already in the
 * trash. The folder itself follows once it is empty. Preferences are then saved unless
 * DmgWndwVar(1) is set, and one message reports anything that was moved.
 */
#include <QFileInfo>
#include <QString>
#include <filesystem>

#include "engine/App.h"
#include "engine/DmgWndwModule.h"
#include "platform/core/Failures.h"
#include "platform/core/Folders.h"
#include "texts/Languages.h"

namespace fs = std::filesystem;

void App::Event_Close() {
    try {
        bool moved = false;
        const fs::path oldFolder = platform::applicationSupportFolder() / "Vintrellis";
        app_f = oldFolder;
        std::error_code ec;
        const QFileInfo folderInfo(QString::fromStdString(oldFolder.string()));
        if (fs::is_directory(oldFolder, ec) && folderInfo.isReadable()) {
            for (const char* name : {"Quendal Prefs.qd_prefs", ".DS_Store"}) {
                const fs::path file = oldFolder / name;
                const QFileInfo info(QString::fromStdString(file.string()));
                if (info.exists() && info.isWritable() && !platform::trashHolds(name) &&
                    platform::moveToTrash(file))
                    moved = true;
            }
            // The files go first, so the folder may be empty by now. A failed emptiness check sets
            // ec, and then nothing is moved.
            if (fs::is_empty(oldFolder, ec) && !ec && !platform::trashHolds("Vintrellis") &&
                platform::moveToTrash(oldFolder))
                moved = true;
        }
        // This runs after the tidying, so a NilObjectException raised there also skips saving the
        // preferences.
        if (!DmgWndwModule::DmgWndwVar(1)) SavePreferences();
        if (moved) meldung(Languages::HasBeenMovedText());
    } catch (const platform::NilObjectException&) {
        // A missing folder item ends the tidying quietly; the program still closes.
    }
}
