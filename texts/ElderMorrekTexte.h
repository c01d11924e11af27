#pragma once

// ElderMorrekTexte: the moneylender (the rest come with the moneylender's windows).
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_ElderMorrekTexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekAnfang, "Do you have business with Elder Brother Morrek, the moneylender?") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekBorrowShortText, "Borrow money") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekRepayShortText, "Repay money") \

// clang-format on

QUENDAL_TEXT_MODULE(ElderMorrekTexte)
