#pragma once

// SarokinTexte: the pirate lord, his donation and his fleet: all nine in module order.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_SarokinTexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(SarokinTexte, SarokinAsksText1, "Sarokin asks #SarokinWants in donation to the temple of Tin Hau, the Sea Goddess.") \
    QUENDAL_TEXT(SarokinTexte, Sarokin3Text, "Sarokin has sent a lieutenant, Quendal. He says his admiral wishes to see you in Hong Kong, Posthaste!") \
    QUENDAL_TEXT(SarokinTexte, NeinText, "No") \
    QUENDAL_TEXT(SarokinTexte, ThrowCargoOverboardTitel, "Throw Cargo Overboard") \
    QUENDAL_TEXT(SarokinTexte, SarokinPayedText, "Payed $ #SarokinWants in donation to the temple of Tin Hau") \
    QUENDAL_TEXT(SarokinTexte, Spendenfenstertitel, "Donate To Tin Hau") \
    QUENDAL_TEXT(SarokinTexte, Piratenfenstertitel, "Pirates, Quendal!") \
    QUENDAL_TEXT(SarokinTexte, ThrowCargoAllText, "Throw all cargo overboard, at once") \
    QUENDAL_TEXT(SarokinTexte, SarokinAsksText2, "Will you pay?") \

// clang-format on

QUENDAL_TEXT_MODULE(SarokinTexte)
