#pragma once

// SarokinTexte: the pirate lord's donation (the rest come with the donation window) and
// the encounter window's title.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_SarokinTexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(SarokinTexte, Sarokin3Text, "Sarokin has sent a lieutenant, Quendal. He says his admiral wishes to see you in Hong Kong, Posthaste!") \
    QUENDAL_TEXT(SarokinTexte, SarokinPayedText, "Payed $ #SarokinWants in donation to the temple of Tin Hau") \
    QUENDAL_TEXT(SarokinTexte, NeinText, "No") \
    QUENDAL_TEXT(SarokinTexte, Piratenfenstertitel, "Pirates, Quendal!") \

// clang-format on

QUENDAL_TEXT_MODULE(SarokinTexte)
