// Saving the running game into a slot of the saved-games browser or, for the File
// menu's export, into a file the player names.

#include "engine/App.h"
#include "engine/TextCompare.h"
#include "files/FileMessages.h"
#include "files/ProgramFolders.h"
#include "files/SavedGameFiles.h"

namespace {

// Replaces one ending by the other, then makes sure the name carries the wanted one.
std::string withEnding(std::string name, const std::string& wanted, const std::string& other) {
    if (textcompare::endsWith(name, other)) name.erase(name.size() - other.size());
    if (!textcompare::endsWith(name, wanted)) name += wanted;
    return name;
}

void dropEnding(std::string& name, const std::string& ending) {
    if (textcompare::endsWith(name, ending)) name.erase(name.size() - ending.size());
}

}  // namespace

bool App::FileSaveMethod() {
    if (NameDerFirma.empty()) NameOfSavedGame = "Quendal";
    std::filesystem::path file;
    if (AboutToSaveaGame) {
        if (PathtoSavedGmsVar != 0 && PathtoSavedGmsVar != 1) PathtoSavedGmsVar = 0;
        const std::filesystem::path folder = files::savedGamesFolder(PathtoSavedGmsVar);
        file = folder / files::slotFileName(SelectedSlot);
    } else {
        const std::string name = NameOfSavedGame.empty() ? NameDerFirma : NameOfSavedGame;
        FileChoice choice;
        choice.purpose = FileChoice::Purpose::Save;
        choice.suggestedName = SaveLongExtension ? withEnding(name, ".quendal", ".qdl")
                                                 : withEnding(name, ".qdl", ".quendal");
        const std::optional<std::filesystem::path> chosen = shell().chooseFile(choice);
        if (!chosen || chosen->empty()) return false;
        file = *chosen;
    }
    const platform::WriteResult written =
        files::writeSavedGameFile(file, files::savedGameOf(*this));
    if (!written) {
        files::reportWriteFailure(*this, file, written.reason);
        return false;
    }
    dropEnding(NameOfSavedGame, ".quendal");
    dropEnding(NameOfSavedGame, ".qdl");
    return true;
}
