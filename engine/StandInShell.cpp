#include "engine/StandInShell.h"

#include <cstdlib>

#include "engine/App.h"

void StandInShell::showModal(Window window) {
    switch (window) {
        case Window::NeuesSpielFenster640:
            app_.Startenmit = 0;
            app_.NameDerFirma = "Quendal";
            app_.au = true;
            app_.NeuesSpielErgebnis = NewGameResult::OK;
            break;
        case Window::EreignisfensterDialog:
            if (app_.Frage == 4) app_.EreignisfrageBestaetigen();
            break;
        default:
            break;
    }
}

void StandInShell::endProcess(int status) {
    std::exit(status);
}
