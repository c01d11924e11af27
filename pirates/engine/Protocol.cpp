// The encounter window's handlers and the encounter's endings: how one encounter runs
// from the opening through the timer's volleys and the orders to its close.

#include <exception>
#include <optional>

#include "engine/App.h"
#include "pirates/engine/Fleet.h"
#include "pirates/engine/Piratenmodul.h"
#include "pirates/engine/Steps.h"
#include "platform/core/Environment.h"
#include "platform/core/Failures.h"
#include "platform/core/Saturating.h"
#include "texts/Localization.h"
#include "texts/Piratentexte.h"

EncounterView::~EncounterView() {
    if (Piratenmodul::detail::rememberedWindow == this) Piratenmodul::detail::forgetWindow();
}

namespace Piratenmodul {

using namespace steps;

namespace {

Finder& finder() {
    static Finder f;
    return f;
}

// The game the open window's encounter belongs to. A game loaded while the window
// waits for an order is not this encounter's: its handlers then only close it.
std::optional<App::GameMark>& begegnung() {
    static std::optional<App::GameMark> mark;
    return mark;
}

bool fremdesSpiel() {
    if (begegnung() && !begegnung()->changed()) return false;
    Piratenfenster_CloseMethod();
    return true;
}

// The reference tick is only ever 0, so the difference is the system's tick count
// itself: the attackers fire at every tick until the first order, never after.
constexpr int64_t kTicksBeforeVolley = 300;

void eroeffnen(App& app) {
    setBusy(true);
    SetBildPosMethod(app.WndwSize);
    theTicks(0) = 0;
    CloseThisWindow = false;
    app.SarokinAgain = false;
    PiratenAnzahlMeldung();
    Pir_aktualisierung();
    if (SchiffVerloren) return;
    Pir_Anfangszahl = app.NumberOfPirates;
    const bool plus = plusMarkerShown(app.NumberOfPirates);
    imFenster([&](EncounterView& w) { w.setPlusLabelVisible(plus); });
    if (app.Zahlen(1) == 0) setButton(0, false);
    Pir_Beladungermitteln();
    replaceLog(texts::cached<Piratentexte::WhatShallWeDoText>());
    // The largest variant draws its fleet at its first paint without being asked.
    if (app.WndwSize != 2) requestRepaint();
    setBusy(false);
}

}  // namespace

void setFinder(Finder f) {
    detail::forgetWindow();
    finder() = std::move(f);
}

EncounterView* Fenster() {
    const App* app = App::find();
    if (app == nullptr) return nullptr;
    const int64_t size = app->WndwSize;
    if (EncounterView* window = detail::remembered(size)) return window;
    if (size < 0 || size > 2 || !finder()) return nullptr;
    EncounterView* window = finder()(size);
    if (window != nullptr) {
        detail::rememberedWindow = window;
        detail::rememberedSize = size;
    }
    return window;
}

void Event_Open() {
    detail::forgetWindow();
    Befehlgegeben = false;
    SchiffVerloren = false;
    begegnung() = App::instance().mark();
    try {
        eroeffnen(App::instance());
    } catch (const platform::NilObjectException& e) {
        Piratenfenster_CloseMethod();
        diagnostic("opening the encounter", e.what());
    } catch (const platform::OutOfBoundsException& e) {
        Piratenfenster_CloseMethod();
        diagnostic("opening the encounter", e.what());
    }
}

void Timer1_Action() {
    App& app = App::instance();
    if (fremdesSpiel()) return;
    theTicks(1) = platform::tickCount();
    if (sat::sub(theTicks(1), theTicks(0)) > kTicksBeforeVolley && !Befehlgegeben) {
        Pir_Piratenschiessen();
        if (SchiffVerloren) return;
    }
    if (app.NumberOfPirates < 1) Piratenfenster_CloseMethod();
}

void PiratenButton_Action(int64_t index) {
    App& app = App::instance();
    if (fremdesSpiel()) return;
    const App::GameMark mark = app.mark();
    imFenster([&](EncounterView& w) {
        // The line keeps its first words from one order to the next; the caption is read
        // anew, since the window may change it.
        static thread_local texts::CachedText line;  // see steps::formed
        static thread_local std::size_t words = 0;
        if (const uint64_t now = texts::generation(); line.generation != now) {
            formed(line.text, texts::cached<Piratentexte::YourOrdersText>(), " ");
            words = line.text.size();
            line.generation = now;
        }
        line.text.resize(words);
        w.appendPiratenButtonCaption(index, line.text);
        w.setPiratentext(1, line.text);
    });
    theTicks(0) = 0;
    theTicks(1) = 0;
    Befehlgegeben = true;
    switch (index) {
        case 0:
            Pir_FightMethode();
            break;
        case 1:
            Pir_TryEscapingMethode();
            break;
        case 2:
            app.shell().showModal(Window::Rauswerfen);
            // An order given as the dialog closed may have ended the encounter meanwhile.
            if (!vorbei(mark) && app.NumberOfPirates >= 1) Pir_TryEscapingMethode();
            break;
        default:
            break;
    }
    // A lost or replaced game is not this encounter's any more: nothing of it runs on,
    // and the pirate lord's follow-up never comes after a sinking.
    if (vorbei(mark)) {
        Piratenfenster_CloseMethod();
        return;
    }
    if (app.SarokinAgain) {
        Pir_SarokinAgainMethod();
        if (vorbei(mark)) {
            Piratenfenster_CloseMethod();
            return;
        }
    }
    if (CloseThisWindow) Piratenfenster_CloseMethod();
}

void Event_Close() {
    detail::forgetWindow();
    App& app = App::instance();
    if (app.Zahlen(1) < 0) app.Zahlen(1) = 0;
}

void Pir_SarokinAgainMethod() {
    App& app = App::instance();
    CloseThisWindow = true;
    app.NumberOfPirates = 0;
    if (app.Sarokin > 15) {
        // SarokinAgain stays: his own fleet attacks once the window has closed.
        message(Piratentexte::DroveThemOff());
    } else {
        app.SarokinAgain = false;
        message(Piratentexte::DroveThemOff() + '\r' + Piratentexte::TheyLetUsBeText());
    }
}

void Piratenfenster_CloseMethod() {
    imFenster([](EncounterView& w) { w.close(); });
}

}  // namespace Piratenmodul
