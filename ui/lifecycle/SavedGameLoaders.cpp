/*
 * Holds one installed pair of loader functions and runs the requested one; when that one is empty,
 * it starts a new game instead, but only while the program is starting.
 */
#include "ui/lifecycle/SavedGameLoaders.h"

#include "engine/App.h"

namespace lifecycle {

namespace {

SavedGameLoaders& loaders() {
    static SavedGameLoaders installed;
    return installed;
}

void run(const std::function<void()>& loader) {
    if (loader) {
        // Copied first, so that replacing the loaders while this one runs keeps the running
        // function alive.
        const std::function<void()> running = loader;  // may be replaced while it runs
        running();
        return;
    }
    App& app = App::instance();
    if (app.Programmstart) app.NeuesSpiel();
}

}  // namespace

void setSavedGameLoaders(SavedGameLoaders replacement) {
    loaders() = std::move(replacement);
}

void importSavedGame() {
    run(loaders().importGame);
}

void openSavedGamesBrowser() {
    run(loaders().openBrowser);
}

}  // namespace lifecycle
