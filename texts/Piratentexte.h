#pragma once

// Piratentexte: the texts of a pirate encounter: the encounter window's captions, the
// battle log, the encounter's message boxes and the announcements of an attack.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Piratentexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Piratentexte, NumberOfShipsTextMore, "#NumberOfPirates ships attacking, Quendal!") \
    QUENDAL_TEXT(Piratentexte, YourOrdersText, "Your orders are to:") \
    QUENDAL_TEXT(Piratentexte, NumberOfCannonsText, "We have #Zahlen cannons") \
    QUENDAL_TEXT(Piratentexte, Kampfbefehl, "Fight") \
    QUENDAL_TEXT(Piratentexte, AbhauBefehl, "Run Away") \
    QUENDAL_TEXT(Piratentexte, OverBoardBefehl, "Throw Cargo\u2026") \
    QUENDAL_TEXT(Piratentexte, WhatShallWeDoText, "What shall we do, Quendal?") \
    QUENDAL_TEXT(Piratentexte, PiratenIntroMeldungMore, "#NumberOfPirates hostile ships approaching, Quendal!") \
    QUENDAL_TEXT(Piratentexte, GetroffenText, "We have been hit, Quendal!") \
    QUENDAL_TEXT(Piratentexte, RunText1, "Aye, we will run, Quendal!") \
    QUENDAL_TEXT(Piratentexte, RunText2, "Can't lose them!") \
    QUENDAL_TEXT(Piratentexte, SarokinIntroMeldungMore, "#NumberOfPirates ships of Sarokin's pirate fleet, Quendal!") \
    QUENDAL_TEXT(Piratentexte, TheyLetUsBeText, "Good joss! They let us be!") \
    QUENDAL_TEXT(Piratentexte, BuggersText, "The buggers hit a gun, Quendal") \
    QUENDAL_TEXT(Piratentexte, TheyAreFiring, "They are firing on us, Quendal!") \
    QUENDAL_TEXT(Piratentexte, Fight2Text, "We're firing on 'em, Quendal!") \
    QUENDAL_TEXT(Piratentexte, TheyRunAwayText, " of the buggers ran away, Quendal!") \
    QUENDAL_TEXT(Piratentexte, RunText3, "We got away from 'em, Quendal!") \
    QUENDAL_TEXT(Piratentexte, EscapeFewText, "But we escaped from #HidePirates of 'em, Quendal!") \
    QUENDAL_TEXT(Piratentexte, NoGunsQuendal, "We have no guns, Quendal!") \
    QUENDAL_TEXT(Piratentexte, SunkAllText, "We got 'em all, Quendal!") \
    QUENDAL_TEXT(Piratentexte, WehaveCaptured, "We have captured some booty. it's worth $") \
    QUENDAL_TEXT(Piratentexte, SunkThemNot, "Hit 'em, but didn't sink 'em, Quendal!") \
    QUENDAL_TEXT(Piratentexte, SeaworthText1, "Current seaworthiness:") \
    QUENDAL_TEXT(Piratentexte, ThrowCargoAntwort, "Let's hope we lose 'em, Quendal!") \
    QUENDAL_TEXT(Piratentexte, DroveThemOff, "Sarokin's fleet drove them off!") \
    QUENDAL_TEXT(Piratentexte, NumberOfShipsTextOne, "One ship attacks, Quendal!") \
    QUENDAL_TEXT(Piratentexte, SarokinIntroMeldungOne, "One ship of Sarokin's pirate fleet, Quendal!") \
    QUENDAL_TEXT(Piratentexte, PiratenIntroMeldungOne, "One hostile ship approachs, Quendal!") \
    QUENDAL_TEXT(Piratentexte, SunkThemText, "Sunk #Getroffen of the buggers, Quendal!") \
    QUENDAL_TEXT(Piratentexte, NumberOfShipsTextNone, "No ship is near, Quendal!") \

// clang-format on

QUENDAL_TEXT_MODULE(Piratentexte)
