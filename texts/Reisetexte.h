#pragma once

// Reisetexte: leaving and reaching a port, storm, events on arrival, loss of the ship.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Reisetexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Reisetexte, HafenverlassenText, "Leaving #Ortsname") \
    QUENDAL_TEXT(Reisetexte, HafenEinlaufText, "Arriving at #Ortsname") \
    QUENDAL_TEXT(Reisetexte, ShipIsOverloaded, "Your ship is overloaded, Quendal!") \
    QUENDAL_TEXT(Reisetexte, StormIntroMsg, "Storm, Quendal!") \
    QUENDAL_TEXT(Reisetexte, StormWeMadeItMsg, "We made it!") \
    QUENDAL_TEXT(Reisetexte, StormBlownOffMsg, "We've been blown off course to #Ortsname.") \
    QUENDAL_TEXT(Reisetexte, GoingDownText, "I think we're going down!") \
    QUENDAL_TEXT(Reisetexte, YouHaveBeatenUpText, "Bad joss! You have been beaten up and robbed of (in cash) $#n.") \
    QUENDAL_TEXT(Reisetexte, Siezedtext, "Bad Joss!  The local authorities have siezed your opium cargo and have also fined you $#n.") \
    QUENDAL_TEXT(Reisetexte, EndMsg, "The buggers got us, Quendal! It's all over, now!!!") \
    QUENDAL_TEXT(Reisetexte, LandBasedText, "I think we're going down!") \
    QUENDAL_TEXT(Reisetexte, StayOnShoreText, "The crew has requested that you stay on shore for their safety!!") \
    QUENDAL_TEXT(Reisetexte, CapturedBootyText, "We've captured some  booty! It's worth $#n.") \

// clang-format on

QUENDAL_TEXT_MODULE(Reisetexte)
