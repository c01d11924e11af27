#include "cargo/JettisonRules.h"

#include <algorithm>

#include "engine/App.h"
#include "pirates/engine/Piratenmodul.h"
#include "platform/core/Saturating.h"
#include "texts/Piratentexte.h"

namespace cargo {

JettisonRow jettisonRow(const App& app, int64_t good, bool atOnce) {
    const bool aboard = app.Statistik0(good) > 0;
    return {aboard, aboard && !atOnce};
}

bool throwOverboard(App& app, Amounts& amounts, bool atOnce) {
    // Amounts chosen earlier may exceed what is aboard now: no more goes than is there.
    for (int64_t good = 0; good < 4; ++good) {
        const int64_t aboard = std::max<int64_t>(app.Statistik0(good), 0);
        amounts(good) = atOnce ? aboard : std::clamp<int64_t>(amounts(good), 0, aboard);
    }
    int64_t total = 0;
    for (int64_t good = 0; good < 4; ++good) total = sat::add(total, amounts(good));
    if (total < 1) return false;
    for (int64_t good = 0; good < 4; ++good)
        app.Statistik0(good) = sat::sub(app.Statistik0(good), amounts(good));
    app.aktualisieren();
    const App::GameMark mark = app.mark();
    app.shell().showMessage(Piratentexte::ThrowCargoAntwort());
    // A game loaded meanwhile is no longer this encounter's.
    if (!mark.changed()) Piratenmodul::Pir_Beladungermitteln();
    return true;
}

}  // namespace cargo
