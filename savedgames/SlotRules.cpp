/*
 * Handles the browser's slot rules without widgets: reading a slot file's header lines, picking
 * the slot folder and checking that it can be read, building a slot's description text and the
 * month message, and handing a save or a load to App. The save and load helpers set the slot,
 * folder and flags in App before calling its file methods.
 */
#include "savedgames/SlotRules.h"

#include <QFileInfo>
#include <QString>
#include <system_error>

#include "engine/App.h"
#include "engine/Names.h"
#include "files/LineReader.h"
#include "files/ProgramFolders.h"
#include "files/SavedGameFormat.h"
#include "texts/Languages.h"
#include "texts/Schiffstexte.h"
#include "texts/quendaltexte.h"

namespace fs = std::filesystem;

namespace savedgames {

namespace {

constexpr char kCR = '\r';

QFileInfo infoOf(const fs::path& path) {
    return QFileInfo(QString::fromStdString(path.string()));
}

}  // namespace

SlotFile readSlotFile(const fs::path& file) {
    SlotFile slot;
    std::error_code error;
    // symlink_status keeps a link whose target is gone counted as present. A status error leaves
    // the file absent.
    slot.present = fs::exists(fs::symlink_status(file, error));
    if (!slot.present) return slot;
    // Only the header lines are read. A failed read leaves the file present and unreadable, with
    // no header.
    const files::FileLines lines = files::readLines(file, files::kSlotHeaderLines);
    if (!lines.read()) return slot;
    slot.readable = true;
    slot.header = files::slotHeaderOfFile(lines);
    return slot;
}

fs::path slotFolder(int64_t choice) {
    // Any choice other than 1 maps to 0; -1 or 2, for example, both give the program folder.
    return files::savedGamesFolder(choice == 1 ? 1 : 0);
}

bool isReadableFolder(const fs::path& folder) {
    if (folder.empty()) return false;
    const QFileInfo info = infoOf(folder);
    return info.isDir() && info.isReadable();
}

bool monthHasName(int64_t month) {
    return month >= 1 && month <= 12;
}

std::string slotDescription(const SlotHeader& slot) {
    if (slot.NameDerFirma.empty()) return {};
    std::string text = quendaltexte::FirmaWort() + "  " + slot.NameDerFirma + kCR +
                       quendaltexte::LocationShortText() + " ";
    // A location outside 0 to 6 adds no port name and no CR.
    if (slot.NeuerOrt >= 0 && slot.NeuerOrt <= 6) text += portName(slot.NeuerOrt) + kCR;
    // A zero month counts as 1 and a zero year as 1859, so an empty date still gets a date line.
    const int64_t month = slot.Month == 0 ? 1 : slot.Month;
    const int64_t year = slot.Year == 0 ? 1859 : slot.Year;
    if (!monthHasName(month)) return text;
    const std::string language = Languages::SpracheDesSpieles();
    // Under any other language there is no date line, but the ship status is still appended.
    if (language == "english") {
        text += quendaltexte::Datumtext() + " " + shortMonthName(month) + " 15," +
                std::to_string(year) + kCR;
    } else if (language == "german") {
        text += quendaltexte::Datumtext() + " 15. " + shortMonthName(month) + " " +
                std::to_string(year) + kCR;
    }
    text += Schiffstexte::ShipStatusShortText() + " " + std::to_string(slot.ShipStatus) + "%";
    return text;
}

std::string monthMessage(const std::vector<int64_t>& months, int64_t slot) {
    std::string list;
    for (int64_t month : months) {
        if (!list.empty()) list += ',';
        list += std::to_string(month);
    }
    // Months {1, 13} for slot 2 give "PrefsMonth=1,13, Thisis=2".
    return "PrefsMonth=" + list + ", Thisis=" + std::to_string(slot);
}

// The folder work comes first: during the start it would set the folder choice back to
// the program folder, after the browser had handed over the Documents one.
bool saveIntoSlot(App& app, int64_t slot, int64_t folder) {
    app.CheckFoldersExternal();
    app.SelectedSlot = slot;
    app.PathtoSavedGmsVar = folder;
    if (app.NameDerFirma.empty()) app.NameDerFirma = "Quendal";
    app.NameOfSavedGame = app.NameDerFirma;
    app.AboutToSaveaGame = true;
    return app.FileSaveMethod();
}

void loadFromSlot(App& app, int64_t slot, int64_t folder) {
    app.CheckFoldersExternal();
    app.SelectedSlot = slot;
    app.PathtoSavedGmsVar = folder;
    app.DontAskForSavegame = false;
    // The guard's destructor clears the save flag however the function is left, including when
    // FileOpenMethod throws.
    struct SlotTransfer {
        App& app;
        ~SlotTransfer() { app.AboutToSaveaGame = false; }
    } transfer{app};
    app.AboutToSaveaGame = true;
    app.FileOpenMethod();
}

}  // namespace savedgames
