/*
 * Answers modal windows without showing them: the new-game window is confirmed, and the event
 * window is confirmed only when Frage is 4. Every other window returns with nothing set.
 */
#include "engine/StandInShell.h"

#include <cstdlib>

#include "engine/App.h"

void StandInShell::showModal(Window window) {
    switch (window) {
        case Window::NeuesSpielFenster640:
            confirmNewGame(app_);
            break;
        case Window::EreignisfensterDialog:
            if (app_.Frage == 4) app_.EreignisfrageBestaetigen();
            break;
        default:
            break;
    }
}

void StandInShell::confirmNewGame(App& app, const std::string& firm) {
    app.Startenmit = 0;
    app.NameDerFirma = firm;
    app.au = true;
    app.NeuesSpielErgebnis = NewGameResult::OK;
}

void StandInShell::endProcess(int status) {
    // std::exit does not unwind the stack, so the local destructors of the callers never run.
    std::exit(status);
}
