#pragma once

// What the engine's operations share: window steps through the find-only accessor,
// the battle log, draws, truncation and the stop rule. Not part of the engine's face.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/App.h"
#include "pirates/engine/Piratenmodul.h"

namespace Piratenmodul::steps {

// Fenster(), with the remembered window inline.
inline EncounterView* offenesFenster() {
    if (const App* app = App::find()) [[likely]] {
        if (EncounterView* window = detail::remembered(app->WndwSize)) [[likely]]
            return window;
    }
    return Fenster();
}

// A window step: done on the open window of App.WndwSize, dropped when there is none.
template <typename Step>
void imFenster(Step&& step) {
    if (EncounterView* window = offenesFenster()) step(*window);
}

// The battle log: to replace is to make the text the whole log, to append is to add
// a CR and the text.
void replaceLog(const std::string& text);
void appendLog(const std::string& text);
void setBusy(bool visible);
void setButton(int64_t index, bool enabled);
void requestRepaint();

// `into` becomes the pieces one after the other. The texts a step gives the window are
// formed in buffers of the step's own (function-local, thread_local), which keep their
// room from one encounter to the next, so a step allocates nothing once they have it.
// A step never runs inside itself, and the window copies what it is given.
template <typename... Pieces>
const std::string& formed(std::string& into, const Pieces&... pieces) {
    into.clear();
    (into.append(std::string_view(pieces)), ...);
    return into;
}

// A message box; the engine waits until the player has dismissed it.
void message(const std::string& text);

// A random digit 0 to 9 (App.ZufallszahlErmitteln, then App.n) and a fraction in [0, 1).
int64_t digit();
double fraction();
// Toward zero, held at the 64-bit bounds.
int64_t truncated(double value);
// Draws how many of `count` ships shoot, flee or are shaken off: 1 to count - 1, each
// about equally likely, never all; 1 for a count of 1 or 2.
int64_t oneToAllButOne(int64_t count);

// The encounter's game is gone: the ship was lost, or a modal step since the mark
// ended or replaced the game. The routine then stops.
bool vorbei(const App::GameMark& mark);

// A failure the encounter survives: reported on standard error, never to the player.
void diagnostic(const char* where, const char* what);

}  // namespace Piratenmodul::steps
