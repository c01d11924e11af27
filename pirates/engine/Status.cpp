// What the open encounter window shows of the game: the attackers, the guns and the
// ship's condition; and the two ways the count falls outside a fight: ships that flee,
// and the loss of the ship.

#include <exception>

#include "engine/App.h"
#include "pirates/engine/CountTexts.h"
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
    const std::string& title =
        app.SarokinsPiraten
            ? countText<Piratentexte::SarokinIntroMeldungMore, "#NumberOfPirates">(n)
            : texts::cached<SarokinTexte::Piratenfenstertitel>();
    const std::string& line =
        app.SarokinsPiraten
            ? (n == 1 ? texts::cached<Piratentexte::SarokinIntroMeldungOne>() : title)
            : (n == 1 ? texts::cached<Piratentexte::NumberOfShipsTextOne>()
                      : countText<Piratentexte::NumberOfShipsTextMore, "#NumberOfPirates">(n));
    imFenster([&](EncounterView& w) { w.setTitle(title); });
    imFenster([&](EncounterView& w) { w.setPiratentext(0, line); });
    imFenster([&](EncounterView& w) { w.setPlusLabelVisible(plusMarkerShown(n)); });
}

void Pir_aktualisierung() {
    App& app = App::instance();
    if (app.Zahlen(1) < 1) app.Zahlen(1) = 0;
    const std::string& cannons =
        countText<Piratentexte::NumberOfCannonsText, "#Zahlen">(app.Zahlen(1));
    app.SchiffszustandErmitteln();
    // The condition line changes with the condition only: formed when it did.
    static thread_local std::string seaworth;  // see steps::formed
    static thread_local std::string condition;
    static thread_local int64_t status = 0;
    if (seaworth.empty() || app.ShipStatus != status || app.SchiffszustandStr != condition) {
        status = app.ShipStatus;
        condition = app.SchiffszustandStr;
        formed(seaworth, condition, " (", platform::IntText(status), "%)");
    }
    imFenster([&](EncounterView& w) { w.setPiratentext(2, cannons); });
    imFenster([&](EncounterView& w) { w.setSeaworth(1, seaworth); });
    if (app.Zahlen(1) == 0) {
        setButton(0, false);
        static thread_local texts::CachedText orders;  // the line without an order
        if (const uint64_t now = texts::generation(); orders.generation != now) {
            formed(orders.text, texts::cached<Piratentexte::YourOrdersText>(), " ");
            orders.generation = now;
        }
        imFenster([&](EncounterView& w) { w.setPiratentext(1, orders.text); });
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
