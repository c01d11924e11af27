// How the shell shows the cargo windows.

#include "cargo/CargoWindows.h"

#include "cargo/Rauswerfen.h"
#include "cargo/TransferCargoWindow.h"
#include "cargo/TransferRules.h"
#include "engine/App.h"
#include "shell/WindowOpeners.h"

void registerCargoWindows() {
    shell::setModalOpener(Window::TransferCargoWindow, [] {
        // The wizard names and moves the good it finds there: a caller that left no
        // good fails before the wizard is built.
        cargo::checkedGood(App::instance().ToDealWith);
        TransferCargoWindow::instance().showModal();
    });
    // Within the open encounter window (Rauswerfen's accessor finds it).
    shell::setModalOpener(Window::Rauswerfen, [] { Rauswerfen::instance().showModal(); });
}
