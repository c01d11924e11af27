#pragma once

#include <functional>

// The two ways the new-game dialog's Open Game hands over to the saved games: the
// system's open-file dialog (import) and the saved-games browser in load mode. The
// file and browser windows install them; each runs modally and returns when done,
// and when it obtains no game while the program starts it starts a new game itself.
namespace lifecycle {

struct SavedGameLoaders {
    std::function<void()> importGame;   // App.FileImportMethod
    std::function<void()> openBrowser;  // App.FileOpenPreMethod
};

void setSavedGameLoaders(SavedGameLoaders loaders);

// Runs the import; without one installed nothing is loaded, and at start-up a new
// game follows so that the program never runs without a game.
void importSavedGame();
// Runs the browser; the same when none is installed.
void openSavedGamesBrowser();

}  // namespace lifecycle
