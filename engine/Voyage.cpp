#include <algorithm>
#include <string>

#include "engine/App.h"
#include "engine/Draws.h"
#include "pirates/engine/CountTexts.h"
#include "pirates/engine/Piratenmodul.h"
#include "platform/core/Failures.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "texts/Localization.h"
#include "texts/Ortsnamentexte.h"
#include "texts/Piratentexte.h"
#include "texts/Reisetexte.h"

namespace {
constexpr int64_t kMostPirates = 48;
}  // namespace

void App::HafenVerlassenMethod() {
    // A loaded game or a cheat may hand over any number: only a port is a destination
    // (7, at sea, is none), and nothing changes before that is known.
    if (NeuerOrt < 0 || NeuerOrt > 6)
        throw platform::OutOfBoundsException("destination " + std::to_string(NeuerOrt) +
                                             " is no port (0 to 6)");
    if (IsOverload) {
        // The destination was set by the caller; a refused departure must not let
        // the next location refresh move the ship without sailing.
        NeuerOrt = AktuellerOrt;
        meldung(Reisetexte::ShipIsOverloaded());
        return;
    }
    if (AktuellerOrt == NeuerOrt) {
        Nachricht = 21;
        zeigeNachricht();
        return;
    }
    ToolitemQTradDisableMethod();
    Nachricht = 3;
    CompradorZeigenachricht();
    AufSee();
}

const std::string& App::pirateIntroText(bool fleet) const {
    using Piratenmodul::countText;
    if (NumberOfPirates == 1) {
        return fleet ? texts::cached<Piratentexte::SarokinIntroMeldungOne>()
                     : texts::cached<Piratentexte::PiratenIntroMeldungOne>();
    }
    return fleet ? countText<Piratentexte::SarokinIntroMeldungMore, "#NumberOfPirates">(
                       NumberOfPirates)
                 : countText<Piratentexte::PiratenIntroMeldungMore, "#NumberOfPirates">(
                       NumberOfPirates);
}

void App::PiratenMethode() {
    SarokinsPiraten = false;
    if (Sarokin > 15) {
        ZufallszahlErmitteln();
        if (n > 6) SarokinsPiraten = true;
    }
    ZufallszahlErmitteln();
    if (n < 6 || SarokinsPiraten) {
        NumberOfPirates = ShipsHold / 12;
        ZufallszahlErmitteln();
        NumberOfPirates = sat::sub(NumberOfPirates, n > 5 ? 3 : n);
        PiratenAnzahlErmitteln();
    }
    if (Sarokin > 15) {
        ZufallszahlErmitteln();
        SarokinsPiraten = n >= 3;
    }
    if (NumberOfPirates >= 1) {
        meldung(pirateIntroText(SarokinsPiraten));
    }
    if (NumberOfPirates != 0) return;

    // No attack drawn and the last encounter left no ship: a recount, which may
    // still bring ships without an intro. The encounter starts with at most 48.
    NumberOfPirates = ShipsHold / 12;
    ZufallszahlErmitteln();
    NumberOfPirates = std::min(sat::sub(NumberOfPirates, n > 5 ? 3 : n), kMostPirates);
    ZufallszahlErmitteln();
    if (n > 2) return;
    if (Sarokin <= 15) {
        Nachricht = 13;
        CompradorZeigenachricht();
        Nachricht = 14;
        CompradorZeigenachricht();
    }
    Nachricht = 15;
    CompradorZeigenachricht();
}

void App::PiratenAnzahlErmitteln() {
    if (SarokinsPiraten) {
        const int64_t a = Sarokin / 5;
        n = a;
        if (a > 1) NumberOfPirates = sat::add(NumberOfPirates, a);
    }
    if (NumberOfPirates > kMostPirates) NumberOfPirates = kMostPirates;
    if (NumberOfPirates < 1) NumberOfPirates = 1;
}

void App::AufSee() {
    const GameMark voyage = mark();
    const int64_t game = GameSerial;
    // The ship was lost and no other game took its place (Play again, then Cancel): it
    // stays where it lay, so no later location refresh carries the wreck to the
    // destination.
    const auto abandon = [&] {
        if (GameSerial != game) return;
        NeuerOrt = AktuellerOrt;
        aktualisiereOrt();
    };
    WndwSizeAvailableMethod();
    reisenOrtAnzeigen(texts::cached<Ortsnamentexte::Ortsname7>());
    PiratenMethode();
    if (voyage.changed()) return;

    static constexpr Window encounterWindows[] = {
        Window::Piratenfenster, Window::Piratenfenster1024, Window::Piratenfenster1600};
    // Whether the game ended in the encounter: the engine's signal, or any other end.
    const auto encounter = [&] {
        Piratenmodul::SchiffVerloren = false;
        if (WndwSize >= 0 && WndwSize <= 2) zeigeFenster(encounterWindows[WndwSize]);
        return Piratenmodul::SchiffVerloren || voyage.changed();
    };
    if (NumberOfPirates >= 1 && encounter()) {
        abandon();
        return;
    }
    if (SarokinAgain) {
        PiratenAnzahlErmitteln();
        SarokinsPiraten = true;
        meldung(pirateIntroText(true));
        if (voyage.changed()) return;
        if (encounter()) {
            abandon();
            return;
        }
    }

    d = draws::fraction();
    if (d < 0.36) {
        Nachricht = 9;
        CompradorZeigenachricht();
    }
    if (d < 0.2) {
        Nachricht = 12;
        CompradorZeigenachricht();
    }
    if (d < 0.14) {
        nLoc = draws::fraction();
        int64_t drift = randomDigitsOf(nLoc, nLocStr, 1);
        if (drift == NeuerOrt) ++drift;
        if (drift > 6) drift = 6;
        nLoc = static_cast<double>(drift);
        NeuerOrt = drift;
        Nachricht = 10;
        zeigeNachricht();
        if (voyage.changed()) return;
    }
    if (ShipStatus < 1) {
        Ende();
        abandon();
    } else {
        HafenEinlauf();
    }
}
