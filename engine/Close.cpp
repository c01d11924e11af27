#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <filesystem>

#include "engine/App.h"
#include "engine/DmgWndwModule.h"
#include "platform/core/Failures.h"
#include "texts/Languages.h"

namespace {

namespace fs = std::filesystem;

fs::path applicationSupport() {
    return fs::path(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());
}

bool trashHolds(const std::string& name) {
    std::error_code ec;
    return fs::exists(applicationSupport() / "Trash" / "files" / name, ec);
}

bool toTrash(const fs::path& path) {
    return QFile::moveToTrash(QString::fromStdString(path.string()));
}

}  // namespace

void App::Event_Close() {
    try {
        bool moved = false;
        const fs::path oldFolder = applicationSupport() / "Vintrellis";
        app_f = oldFolder;
        std::error_code ec;
        const QFileInfo folderInfo(QString::fromStdString(oldFolder.string()));
        if (fs::is_directory(oldFolder, ec) && folderInfo.isReadable()) {
            for (const char* name : {"Quendal Prefs.qd_prefs", ".DS_Store"}) {
                const fs::path file = oldFolder / name;
                const QFileInfo info(QString::fromStdString(file.string()));
                if (info.exists() && info.isWritable() && !trashHolds(name) && toTrash(file))
                    moved = true;
            }
            if (fs::is_empty(oldFolder, ec) && !ec && !trashHolds("Vintrellis") &&
                toTrash(oldFolder))
                moved = true;
        }
        if (!DmgWndwModule::DmgWndwVar(1)) SavePreferences();
        if (moved) meldung(Languages::HasBeenMovedText());
    } catch (const platform::NilObjectException&) {
        // A missing folder item ends the tidying quietly; the program still closes.
    }
}
