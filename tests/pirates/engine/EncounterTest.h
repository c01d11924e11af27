#pragma once

#include <string>
#include <vector>

#include "pirates/engine/Piratenmodul.h"
#include "platform/core/Environment.h"
#include "support/EncounterWindowDouble.h"
#include "support/EngineFixture.h"

namespace pirates_test {

// The draw whose random digit is d (0.75 gives 7).
inline double digit(int d) {
    return d / 10.0 + 0.05;
}

// Battle-log entries joined as the log holds them.
inline std::string lines(const std::vector<std::string>& entries) {
    std::string log;
    for (const std::string& entry : entries) log += (log.empty() ? "" : "\r") + entry;
    return log;
}

// A game at sea in the 640 layout with the module as the program starts, an hour of
// system ticks, and an encounter window that a test opens.
class EncounterTest : public quendal_test::EngineTest {
  protected:
    void SetUp() override {
        newQuietGame();
        resetModule();
        app.WndwSize = 0;
        app.Sarokin = 0;
        app.SarokinsPiraten = false;
        app.SarokinAgain = false;
        app.NumberOfPirates = 0;
        platform::setTickCountQuery([] { return int64_t{60 * 60 * 60}; });
        shell.messages.clear();
        shell.shown.clear();
    }
    void TearDown() override {
        platform::setTickCountQuery({});
        Piratenmodul::setFinder({});
    }

    static void resetModule() {
        using namespace Piratenmodul;
        Pir_z = 0;
        TryEscapingVariable = 0;
        AnzahlSchiffe = 0;
        HidePirates = 0;
        CloseThisWindow = false;
        Pir_getroffen = 0;
        theTicks.fill(0);
        Pir_Anfangszahl = 0;
        Pir_BildPosH.fill(0);
        Pir_BildPosV.fill(0);
        Befehlgegeben = false;
        SchiffVerloren = false;
    }

    // Opens the window on n attackers; the opening draws nothing.
    void openOn(int64_t n) {
        app.NumberOfPirates = n;
        window.open();
    }

    quendal_test::EncounterWindowDouble window{0};
};

}  // namespace pirates_test
