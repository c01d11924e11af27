// Bringing a saved game into the running game: from a slot of the saved-games browser,
// from a file the desktop hands over or that is dropped on the main window, or from
// the open dialog.

#include <system_error>

#include "engine/App.h"
#include "engine/TextCompare.h"
#include "files/FileMessages.h"
#include "files/ProgramFolders.h"
#include "files/SavedGameFiles.h"
#include "platform/core/Environment.h"
#include "texts/Localization.h"
#include "texts/quendaltexte.h"

namespace fs = std::filesystem;

namespace {

struct Found {
    std::optional<fs::path> file;
    bool slot = false;
};

Found findFile(App& app, files::Reading reading) {
    if (app.DontAskForSavegame) {
        if (app.DontAskForSavegameStr.empty()) return {};
        return {fs::path(app.DontAskForSavegameStr)};
    }
    if (reading == files::Reading::Open && app.AboutToSaveaGame) {
        if (app.PathtoSavedGmsVar != 0 && app.PathtoSavedGmsVar != 1) app.PathtoSavedGmsVar = 0;
        app.fname = files::slotFileName(app.SelectedSlot);
        return {files::savedGamesFolder(app.PathtoSavedGmsVar) / app.fname, true};
    }
    FileChoice choice;
    choice.anyFileType = platform::optionKeyDown();
    return {app.shell().chooseFile(choice)};
}

bool fileExists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

std::string notValidFormatText(const App& app, const fs::path& file) {
    if (!app.SeveralDocuments) return quendaltexte::NotValidFormatText();
    return texts::fillPlaceholder(quendaltexte::NotValidFormatNamedText(), "#FileName",
                                  files::shownName(file));
}

// The toolbar's ship and cannon items follow the loaded offers and ship condition.
void setShipAndCannonItems(App& app) {
    if (app.ShipStatus < 100) {
        app.ShipMenu = 3;
        app.ToolitemShipEnableMethod();
    }
    if (app.PriceForNewShip > 0) {
        app.ToolitemShipEnableMethod();
        app.ShipMenu = app.ShipMenu == 3 ? 2 : 1;
    }
    if (app.ShipStatus >= 100 && app.PriceForNewShip < 1) {
        // Nothing to buy or repair: no offer of the game before the load stays open.
        app.ShipMenu = 0;
        app.ToolitemShipDisableMethod();
    }
    if (app.PriceForNewCannon < 1) {
        app.ToolitemCannonDisableMethod();
    } else {
        app.ToolitemCannonEnableMethod();
    }
}

// The load, shared by the open and the import. A load that loads nothing changes
// nothing of the game (no month step, no new name); when no game has begun yet, the
// new-game window comes back, so the program never runs without a game. A slot of
// the browser is the browser's business: it closes and starts the game itself.
void load(App& app, files::Reading reading) {
    const Found found = findFile(app, reading);
    const auto nothingLoaded = [&app, &found] {
        if (!found.slot && app.Year == 0) app.NeuesSpiel();
    };
    // An empty slot is no file the player named: it loads nothing without a word.
    if (!found.file || found.file->empty() || (found.slot && !fileExists(*found.file)))
        return nothingLoaded();
    const std::string name = found.file->filename().string();
    if (const std::optional<std::string> refusal = files::refusalByName(name)) {
        app.shell().showMessage(*refusal);
        return nothingLoaded();
    }
    const files::SavedGameRead read = files::readSavedGameFile(*found.file, reading);
    if (read.outcome == files::ReadOutcome::Unreadable)
        app.shell().showMessage(files::readFailedText(*found.file, read.reason));
    if (read.outcome == files::ReadOutcome::NotValidFormat)
        app.shell().showMessage(notValidFormatText(app, *found.file));
    if (read.outcome != files::ReadOutcome::Read) return nothingLoaded();

    files::applySavedGame(read.game, reading, app);
    if (reading == files::Reading::Import) {
        app.NameOfSavedGame = name;
        if (!textcompare::endsWith(name, ".quendal") && !textcompare::endsWith(name, ".qdl"))
            app.NameOfSavedGame += ".quendal";
    }
    const App::GameMark loaded = app.mark();
    app.aktualisieren();
    // The refresh's message may end this game in turn; then nothing more is its.
    if (loaded.changed()) return;
    app.aktualisiereOrt();
    setShipAndCannonItems(app);
    app.SetWndwTitle();
    app.NeuerMonat();
}

}  // namespace

void App::FileOpenMethod() {
    load(*this, files::Reading::Open);
}

void App::FileImportMethod() {
    load(*this, files::Reading::Import);
}

void App::FileOpenPreMethod() {
    WndwSizeAvailableMethod();
    SaveGameWndType = "Load";
    ShowSaveGmsWndwMethod();
    // However the browser closed, the program never runs without a game.
    if (Year == 0) NeuesSpiel();
}

void App::Event_OpenDocument(const fs::path& item) {
    struct AskAgain {
        App& app;
        ~AskAgain() { app.DontAskForSavegame = false; }
    } askAgain{*this};
    DontAskForSavegame = true;
    DontAskForSavegameStr = item.string();
    if (const std::optional<std::string> refusal = files::refusalByName(item.filename().string())) {
        shell().showMessage(*refusal);
        return;
    }
    FileOpenMethod();
}
