/*
 * Plays a modal window for tests. It records the window and runs the test's script for it if one
 * is set. Without a script, it confirms the new-game window and answers questions from the answers
 * table.
 */
#include "support/ScriptedShell.h"

#include "engine/StandInShell.h"

namespace quendal_test {

void ScriptedShell::showModal(Window window) {
    shown.push_back(window);
    if (auto it = onShow.find(window); it != onShow.end() && it->second) {
        it->second();
        // A script that only confirms the new-game window stands for its OK button.
        if (window == Window::NeuesSpielFenster640 && app_.au &&
            app_.NeuesSpielErgebnis == NewGameResult::Cancel)
            app_.NeuesSpielErgebnis = NewGameResult::OK;
        return;
    }
    switch (window) {
        case Window::NeuesSpielFenster640:
            StandInShell::confirmNewGame(app_);
            break;
        case Window::EreignisfensterDialog:
            questions.push_back(app_.Frage);
            // answers[Frage] inserts false for a question that is not listed, so that question
            // gets the second button.
            if (answers[app_.Frage]) app_.EreignisfrageBestaetigen();
            break;
        default:
            break;
    }
}

}  // namespace quendal_test
