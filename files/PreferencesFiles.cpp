// Reading the preferences at start and writing them on OK and at close.

#include <QFileInfo>
#include <QString>
#include <system_error>

#include "engine/App.h"
#include "files/FileMessages.h"
#include "files/LineReader.h"
#include "files/Preferences.h"
#include "platform/core/Folders.h"

namespace fs = std::filesystem;

namespace {

std::optional<files::Preferences> readPreferencesFile(const fs::path& file,
                                                      files::PreferencesVersion version) {
    // A line over the bound ends the reading: the settings from it on take their defaults.
    const files::FileLines read = files::readLines(file, files::kPreferencesLinesRead);
    if (!read.read()) return std::nullopt;
    return files::parsePreferences(read.lines, version);
}

// Reads one version's file into the game's properties; a file that cannot be read
// counts as absent and changes nothing. Returns whether it was read.
bool readPreferences(App& app, std::string_view fileName, files::PreferencesVersion version) {
    app.app_f = platform::programFolder();
    if (app.app_f.empty()) return false;
    app.f_prefs = app.app_f / std::string(fileName);
    const std::optional<files::Preferences> read = readPreferencesFile(app.f_prefs, version);
    if (!read) return false;
    read->applyTo(app);
    return true;
}

bool isReadableFolder(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder, error) &&
           QFileInfo(QString::fromStdString(folder.string())).isReadable();
}

}  // namespace

void App::ReadPreferencesPre() {
    app_f = platform::programFolder();
    // The newer file wins; one that cannot be read lets the older one be read.
    if (isReadableFolder(app_f) &&
        !readPreferences(*this, files::kPreferencesFile11, files::PreferencesVersion::V11))
        readPreferences(*this, files::kPreferencesFile10, files::PreferencesVersion::V10);
    LastPrefsTbVar = files::normalisedPreferencesPage(LastPrefsTbVar);
}

void App::ReadPreferences11() {
    readPreferences(*this, files::kPreferencesFile11, files::PreferencesVersion::V11);
}

void App::ReadPreferences100() {
    readPreferences(*this, files::kPreferencesFile10, files::PreferencesVersion::V10);
}

void App::SavePreferences() {
    LastPrefsTbVar = files::normalisedPreferencesPage(LastPrefsTbVar);
    app_f = platform::programFolder();
    f_prefs = app_f.empty() ? fs::path(files::kPreferencesFile11)
                            : app_f / std::string(files::kPreferencesFile11);
    if (app_f.empty()) return files::reportWriteFailure(*this, f_prefs, {});
    std::error_code error;
    fs::create_directories(app_f, error);
    const platform::WriteResult written = platform::writeFileAtomically(
        f_prefs, files::formatPreferences(files::Preferences::of(*this)));
    if (!written) files::reportWriteFailure(*this, f_prefs, written.reason);
}
