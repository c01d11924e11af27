#pragma once

// Piratentexte: the pirate encounter texts (those the turn engine shows; the rest come with
// the encounter engine).
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Piratentexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Piratentexte, SarokinIntroMeldungOne, "One ship of Sarokin's pirate fleet, Quendal!") \
    QUENDAL_TEXT(Piratentexte, SarokinIntroMeldungMore, "#NumberOfPirates ships of Sarokin's pirate fleet, Quendal!") \
    QUENDAL_TEXT(Piratentexte, PiratenIntroMeldungOne, "One hostile ship approachs, Quendal!") \
    QUENDAL_TEXT(Piratentexte, PiratenIntroMeldungMore, "#NumberOfPirates hostile ships approaching, Quendal!") \
    QUENDAL_TEXT(Piratentexte, TheyLetUsBeText, "Good joss! They let us be!") \
    QUENDAL_TEXT(Piratentexte, DroveThemOff, "Sarokin's fleet drove them off!") \

// clang-format on

QUENDAL_TEXT_MODULE(Piratentexte)
