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
    const std::string fleet =
        texts::fillPlaceholder(Piratentexte::SarokinIntroMeldungMore(), "#NumberOfPirates", n);
    const std::string title = app.SarokinsPiraten ? fleet : SarokinTexte::Piratenfenstertitel();
    std::string line;
    if (app.SarokinsPiraten) {
        line = n == 1 ? Piratentexte::SarokinIntroMeldungOne() : fleet;
    } else {
        line = n == 1 ? Piratentexte::NumberOfShipsTextOne()
                      : texts::fillPlaceholder(Piratentexte::NumberOfShipsTextMore(),
                                               "#NumberOfPirates", n);
    }
    imFenster([&](EncounterView& w) { w.setTitle(title); });
    imFenster([&](EncounterView& w) { w.setPiratentext(0, line); });
    imFenster([&](EncounterView& w) { w.setPlusLabelVisible(plusMarkerShown(n)); });
}

void Pir_aktualisierung() {
    App& app = App::instance();
    if (app.Zahlen(1) < 1) app.Zahlen(1) = 0;
    const std::string cannons =
        texts::fillPlaceholder(Piratentexte::NumberOfCannonsText(), "#Zahlen", app.Zahlen(1));
    app.SchiffszustandErmitteln();
    const std::string seaworth =
        app.SchiffszustandStr + " (" + platform::intText(app.ShipStatus) + "%)";
    imFenster([&](EncounterView& w) { w.setPiratentext(2, cannons); });
    imFenster([&](EncounterView& w) { w.setSeaworth(1, seaworth); });
    if (app.Zahlen(1) == 0) {
        setButton(0, false);
        imFenster(
            [](EncounterView& w) { w.setPiratentext(1, Piratentexte::YourOrdersText() + " "); });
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
