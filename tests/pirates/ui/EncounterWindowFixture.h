#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "pirates/engine/Piratenmodul.h"
#include "pirates/ui/Piratenfenster.h"
#include "platform/core/Environment.h"
#include "support/EngineFixture.h"

void registerPirateWindows();

namespace pirates_ui_test {

// The draw whose random digit is d.
inline double digit(int d) {
    return d / 10.0 + 0.05;
}

// A game at sea with the real encounter windows registered, an hour of system ticks,
// the module as the program starts and the light appearance.
class EncounterWindowTest : public quendal_test::EngineTest {
  protected:
    void SetUp() override {
        newQuietGame();
        registerPirateWindows();
        using namespace Piratenmodul;
        CloseThisWindow = false;
        theTicks.fill(0);
        Pir_BildPosH.fill(0);
        Pir_BildPosV.fill(0);
        Befehlgegeben = false;
        SchiffVerloren = false;
        app.WndwSize = 0;
        app.Sarokin = 0;
        app.SarokinsPiraten = false;
        app.SarokinAgain = false;
        platform::setTickCountQuery([] { return int64_t{60 * 60 * 60}; });
        platform::setDarkAppearanceQuery([this] { return dark; });
        shell.messages.clear();
        shell.shown.clear();
    }
    void TearDown() override {
        for (int64_t size = 0; size <= 2; ++size)
            if (Piratenfenster* window = Piratenfenster::find(size)) window->close();
        releaseClosedWindows();
        platform::setTickCountQuery({});
        platform::setDarkAppearanceQuery({});
        Piratenmodul::setFinder({});
    }

    // Builds and opens the window of the size class on n attackers, as the voyage
    // does before it shows it.
    Piratenfenster* openOn(int64_t n, int64_t size = 0) {
        app.WndwSize = size;
        app.NumberOfPirates = n;
        return Piratenfenster::open(size);
    }
    // Deletes the windows closed so far (a window closed under a running handler of
    // its own goes by a queued call).
    static void releaseClosedWindows() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool dark = false;
};

}  // namespace pirates_ui_test
