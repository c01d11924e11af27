#pragma once

// ZuHoheSchuldenTexte: the too-high-debt event.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_ZuHoheSchuldenTexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(ZuHoheSchuldenTexte, ZuHoheSchulden1Anfang, "Elder Brother Morrek has sent ") \
    QUENDAL_TEXT(ZuHoheSchuldenTexte, zuHoheSchulden1Ende, " braves to escort you to the Morrek mansion, Quendal.") \
    QUENDAL_TEXT(ZuHoheSchuldenTexte, ZuHoheSchulden2Anfang, "Elder Brother Morrek reminds you of the confucian ideal of personal worthiness") \
    QUENDAL_TEXT(ZuHoheSchuldenTexte, ZuHoheSchulden2von1, ". Look, Hobrin, just pay the guy back! Shit!") \
    QUENDAL_TEXT(ZuHoheSchuldenTexte, ZuHoheSchulden2von2, ", and how this applies to paying one's debts.") \
    QUENDAL_TEXT(ZuHoheSchuldenTexte, ZuHoheSchulden3von1, "Is Pellam there? Pellam, tell Hobrin to pay Morrek back, cause he's pissed! I just hope that you'll take my advice, Quendal.") \
    QUENDAL_TEXT(ZuHoheSchuldenTexte, ZuHoheSchulden3von2, "He is reminded of a fabled barbarian who came to a bad end, after not caring for his obligations. He hopes no such fate awaits you, his friend, Quendal.") \

// clang-format on

QUENDAL_TEXT_MODULE(ZuHoheSchuldenTexte)
