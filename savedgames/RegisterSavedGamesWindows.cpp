/*
 * Registers the saved-games sheet as the opener for its modal window.
 */
#include "savedgames/SaveGamesWndw.h"
#include "shell/WindowOpeners.h"

void registerSavedGamesWindows() {
    shell::setModalOpener(Window::SaveGamesWndw, [] { SaveGamesWndw::instance().showModal(); });
}
