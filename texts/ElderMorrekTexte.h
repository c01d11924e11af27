#pragma once

// ElderMorrekTexte: the moneylender Elder Brother Morrek.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_ElderMorrekTexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekAnfang, "Do you have business with Elder Brother Morrek, the moneylender?") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekRepay, "How much do you wish to repay him?") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekBorrow, "How much do you wish to borrow?") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekTitel, "Business with Elder Morrek") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekZuviel, "We won\u00B4t loan you so much, Quendal!") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekSarokinDifferenzFrage, "Do you want Elder Brother Morrek to make up the difference for you?") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekSarokinDifferenzAntwort, "Elder Brother has given Sarokin the difference between what he wanted and your cash on hand and added the same amount to your debt.") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekBorrowShortText, "Borrow money") \
    QUENDAL_TEXT(ElderMorrekTexte, ElderMorrekRepayShortText, "Repay money") \

// clang-format on

QUENDAL_TEXT_MODULE(ElderMorrekTexte)
