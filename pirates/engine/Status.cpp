// What the open encounter window shows of the game: the attackers, the guns and the
// ship's condition; and the two ways the count falls outside a fight: ships that flee,
// and the loss of the ship.

#include <exception>

#include "engine/App.h"
#include "pirates/engine/Fleet.h"
#include "pirates/engine/Piratenmodul.h"
#include "pirates/engine/Steps.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "texts/Localization.h"
#include "texts/Piratentexte.h"
#include "texts/SarokinTexte.h"

namespace Piratenmodul {

using namespace steps;

void PiratenAnzahlMeldung() {
    const App& app = App::instance();
    const int64_t n = app.NumberOfPirates;
    if (n <= 0) return;
    // The fleet's title counts its ships, a single one included ("1 ships of …").
    static thread_local std::string fleet;  // see steps::formed
    static thread_local std::string ships;
    const platform::IntText count(n);
    if (app.SarokinsPiraten) {
        formed(fleet, texts::cached<Piratentexte::SarokinIntroMeldungMore>());
        texts::fillPlaceholderInPlace(fleet, "#NumberOfPirates", count);
    } else if (n != 1) {
        formed(ships, texts::cached<Piratentexte::NumberOfShipsTextMore>());
        texts::fillPlaceholderInPlace(ships, "#NumberOfPirates", count);
    }
    const std::string& title =
        app.SarokinsPiraten ? fleet : texts::cached<SarokinTexte::Piratenfenstertitel>();
    const std::string& line =
        app.SarokinsPiraten
            ? (n == 1 ? texts::cached<Piratentexte::SarokinIntroMeldungOne>() : fleet)
            : (n == 1 ? texts::cached<Piratentexte::NumberOfShipsTextOne>() : ships);
    imFenster([&](EncounterView& w) { w.setTitle(title); });
    imFenster([&](EncounterView& w) { w.setPiratentext(0, line); });
    imFenster([&](EncounterView& w) { w.setPlusLabelVisible(plusMarkerShown(n)); });
}

void Pir_aktualisierung() {
    App& app = App::instance();
    if (app.Zahlen(1) < 1) app.Zahlen(1) = 0;
    static thread_local std::string cannons;  // see steps::formed
    static thread_local std::string seaworth;
    static thread_local std::string orders;
    formed(cannons, texts::cached<Piratentexte::NumberOfCannonsText>());
    texts::fillPlaceholderInPlace(cannons, "#Zahlen", platform::IntText(app.Zahlen(1)));
    app.SchiffszustandErmitteln();
    formed(seaworth, app.SchiffszustandStr, " (", platform::IntText(app.ShipStatus), "%)");
    imFenster([&](EncounterView& w) { w.setPiratentext(2, cannons); });
    imFenster([&](EncounterView& w) { w.setSeaworth(1, seaworth); });
    if (app.Zahlen(1) == 0) {
        setButton(0, false);
        formed(orders, texts::cached<Piratentexte::YourOrdersText>(), " ");
        imFenster([&](EncounterView& w) { w.setPiratentext(1, orders); });
    }
    if (app.ShipStatus < 1) {
        Piratenfenster_CloseMethod();
        SchiffVerloren = true;
        app.Ende();
    }
}

void HidingPiratesMethode() {
    App& app = App::instance();
    try {
        AnzahlSchiffe = app.NumberOfPirates;
        requestRepaint();
        app.NumberOfPirates = sat::sub(app.NumberOfPirates, HidePirates >= 2 ? HidePirates : 1);
        if (app.NumberOfPirates < 1) {
            Piratenfenster_CloseMethod();
        } else {
            PiratenAnzahlMeldung();
        }
    } catch (const std::exception& e) {
        // A failure here is no event of the battle: the encounter ends without a word.
        Piratenfenster_CloseMethod();
        diagnostic("the flight of the attackers", e.what());
    }
}

}  // namespace Piratenmodul
