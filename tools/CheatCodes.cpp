/*
 * Decides which cheat codes a typed text matches and applies their effects to the App. cheatsOK
 * acts on each matched flag in a fixed order, shows a message when none matched, and opens the
 * antiquity game's start window last when the caller's zblr is set.
 */
#include "tools/CheatCodes.h"

#include <QList>
#include <algorithm>

#include "engine/App.h"
#include "engine/TextCompare.h"
#include "platform/core/Saturating.h"
#include "texts/Cheats.h"

namespace tools {

// Every flag is tested on its own, so a text equal to two codes sets both flags and both actions
// run.
CheatMatch matchCheat(const std::string& typed) {
    CheatMatch m;
    m.countChars = textcompare::equal(typed, Cheats::CountCharsCommand());
    m.crewMast = textcompare::equal(typed, Cheats::CrewMastCommand());
    m.ironMuscleOn = textcompare::equal(typed, Cheats::IronMuscleOnText());
    m.ironMuscleOff = textcompare::equal(typed, Cheats::IronMuscleOffText());
    m.luckyGlyph = textcompare::equal(typed, Cheats::ZufallswortTitel());
    m.sandglass = textcompare::equal(typed, kSandglass);
    return m;
}

void fillFreeHold(App& app) {
    // Counted now, so a stale figure cannot take cargo away from an overloaded ship.
    app.ShipBelegtMethode();
    // Saturating subtraction, then a clamp at zero: a hold of 100 with 130 aboard gives 0 free
    // room, never a negative amount.
    app.ShipFree = std::max<int64_t>(0, sat::sub(app.ShipsHold, app.ShipBelegt));
    // The add saturates, so a very large stock cannot wrap around.
    app.Statistik0(3) = sat::add(app.Statistik0(3), app.ShipFree);
    app.aktualisieren();
}

void cheatsOK(App& app, const std::string& typed, bool& zblr,
              const std::function<void()>& closeSheet) {
    const CheatMatch m = matchCheat(typed);
    if (m.countChars) {
        closeSheet();
        app.shell().showModal(Window::CountCharsWindow);
    }
    if (m.crewMast) {
        fillFreeHold(app);
        closeSheet();
    }
    if (m.ironMuscleOn) {
        app.Kraftprotz = true;
        closeSheet();
    }
    if (m.ironMuscleOff) {
        app.Kraftprotz = false;
        closeSheet();
    }
    if (m.luckyGlyph) {
        app.shell().showModal(Window::ZufallswortFenster);
        closeSheet();
    }
    // Only raised here; the sheet is closed and the start window shown in the zblr step below.
    if (m.sandglass) zblr = true;
    if (!m.any()) {
        closeSheet();
        app.shell().showMessage(Cheats::CheatNotRecognized());
    }
    if (zblr) {
        closeSheet();
        // Shown on the main window; nothing waits for it.
        app.shell().showWindow(Window::ZebulorStartfenster);
    }
}

QString countCharsAnswer(const QString& text) {
    // toUcs4 counts code points, so a character outside the basic plane counts once and not as two
    // UTF-16 units.
    const auto codePoints = static_cast<int64_t>(text.toUcs4().size());
    return QString::fromStdString(Cheats::EnterStringAnswer()) + QString::number(codePoints);
}

}  // namespace tools
