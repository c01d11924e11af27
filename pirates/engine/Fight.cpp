// The player's Fight order and the pirates' volley.

#include <algorithm>

#include "engine/App.h"
#include "pirates/engine/CountTexts.h"
#include "pirates/engine/Piratenmodul.h"
#include "pirates/engine/Steps.h"
#include "platform/core/Numbers.h"
#include "platform/core/Saturating.h"
#include "texts/Localization.h"
#include "texts/Piratentexte.h"

namespace Piratenmodul {

using namespace steps;

namespace {

// Fires the player's guns. The shot count is drawn by oneToAllButOne from m, the smaller of
// firepower and pirates. Each shot hits when digit() exceeds 6, and the hits add to Pir_getroffen,
// which Pir_FightMethode zeroes before the call.
void feuern(App& app, int64_t feuerkraft) {
    AnzahlSchiffe = app.NumberOfPirates;
    // The minimum is taken in doubles and then truncated: 30 guns against 4 pirates give m = 4.
    const int64_t m =
        truncated(std::min(static_cast<double>(feuerkraft), static_cast<double>(AnzahlSchiffe)));
    // Drawn even without guns.
    const int64_t shots = oneToAllButOne(m);
    if (feuerkraft <= 0) {
        appendLog(texts::cached<Piratentexte::NoGunsQuendal>());
        return;
    }
    for (int64_t shot = 1; shot <= shots; ++shot) {
        if (digit() > 6) {
            // Only requested here; the repaint comes later and draws the fleet from the pirate
            // count at that time, after the subtraction below.
            requestRepaint();
            Pir_getroffen = sat::add(Pir_getroffen, 1);
        }
    }
    if (Pir_getroffen > 0) {
        appendLog(countText<Piratentexte::SunkThemText, "#Getroffen">(Pir_getroffen));
        // All hits are subtracted at once, saturating: 5 pirates with 2 hits leave 3, which is
        // written back to app.NumberOfPirates.
        AnzahlSchiffe = sat::sub(AnzahlSchiffe, Pir_getroffen);
        app.NumberOfPirates = AnzahlSchiffe;
        PiratenAnzahlMeldung();
    } else {
        appendLog(texts::cached<Piratentexte::SunkThemNot>());
    }
}

}  // namespace

void Pir_FightMethode() {
    App& app = App::instance();
    // Checked by vorbei(mark) after the steps that can end the encounter. When it reports true,
    // the method returns at once, skipping the booking and the button reset.
    const App::GameMark mark = app.mark();
    setBusy(true);
    setButton(0, false);
    replaceLog(texts::cached<Piratentexte::Fight2Text>());
    Pir_getroffen = 0;
    const int64_t guns = app.Zahlen(1);
    // With Kraftprotz the guns count tenfold, saturating: 3 guns fire as 30, though feuern still
    // caps m by the pirate count.
    feuern(app, app.Kraftprotz ? sat::mul(10, guns) : guns);

    // The flight roll is drawn on every Fight, even with two pirates or fewer.
    const int64_t flightRoll = digit();
    if (app.NumberOfPirates > 2 && flightRoll < 4) {
        HidePirates = oneToAllButOne(app.NumberOfPirates);
        static thread_local std::string flight;  // see steps::formed
        appendLog(formed(flight, platform::IntText(HidePirates),
                         texts::cached<Piratentexte::TheyRunAwayText>()));
        HidingPiratesMethode();
    }

    if (app.NumberOfPirates == 0) {
        appendLog(texts::cached<Piratentexte::SunkAllText>());
        // The booty is fraction() times the starting pirate count times 1000, truncated. A
        // fraction of 0.5 with 6 pirates gives 3000.
        const int64_t booty = truncated(fraction() * static_cast<double>(Pir_Anfangszahl) * 1000);
        message(Piratentexte::WehaveCaptured() + platform::intText(booty));
        if (vorbei(mark)) return;
        // Cash grows only when the game is still on after the message.
        app.Zahlen(0) = sat::add(app.Zahlen(0), booty);
        CloseThisWindow = true;
    } else {
        Pir_Piratenschiessen();
        if (vorbei(mark)) return;
    }
    setBusy(false);
    setButton(0, true);
    Pir_aktualisierung();
}

void Pir_Piratenschiessen() {
    App& app = App::instance();
    setBusy(true);
    replaceLog(texts::cached<Piratentexte::TheyAreFiring>());
    const int64_t shots = oneToAllButOne(app.NumberOfPirates);
    for (int64_t shot = 1; shot <= shots; ++shot) {
        if (digit() > 6) {
            appendLog(texts::cached<Piratentexte::GetroffenText>());
            app.ShipStatus = sat::sub(app.ShipStatus, 1);
        }
        // The status is refreshed after every shot. A lost ship ends the volley at once and leaves
        // the busy indicator on.
        Pir_aktualisierung();
        if (SchiffVerloren) return;
    }
    // Only with at least one gun: a digit above 8 takes one gun away.
    if (app.Zahlen(1) > 0 && digit() > 8) {
        app.Zahlen(1) = sat::sub(app.Zahlen(1), 1);
        appendLog(texts::cached<Piratentexte::BuggersText>());
        Pir_aktualisierung();
        if (SchiffVerloren) return;
    }
    // Only for pirates that are not Sarokin's: a digit above 7 sets SarokinAgain.
    if (!app.SarokinsPiraten && digit() > 7) app.SarokinAgain = true;
    setBusy(false);
    appendLog(texts::cached<Piratentexte::WhatShallWeDoText>());
}

}  // namespace Piratenmodul
