#include "pirates/engine/Piratenmodul.h"
#include "pirates/ui/Piratenfenster.h"
#include "shell/WindowOpeners.h"

void registerPirateWindows() {
    shell::setModalOpener(Window::Piratenfenster, [] { Piratenfenster::showEncounter(0); });
    shell::setModalOpener(Window::Piratenfenster1024, [] { Piratenfenster::showEncounter(1); });
    shell::setModalOpener(Window::Piratenfenster1600, [] { Piratenfenster::showEncounter(2); });
    // The engine reaches only the open window, never one it would create.
    Piratenmodul::setFinder(
        [](int64_t wndwSize) -> EncounterView* { return Piratenfenster::find(wndwSize); });
}
