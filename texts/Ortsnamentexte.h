#pragma once

// Ortsnamentexte: the ports 0..6, place 7 "At Sea" and the departure texts.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Ortsnamentexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Ortsnamentexte, OrtsnamenFrage, "Quendal, where do you want to go?") \
    QUENDAL_TEXT(Ortsnamentexte, OrtsnamenGruppe, "Please choose a destination port:") \
    QUENDAL_TEXT(Ortsnamentexte, Ortsname0, "Hong Kong") \
    QUENDAL_TEXT(Ortsnamentexte, Ortsname1, "Shanghai") \
    QUENDAL_TEXT(Ortsnamentexte, Ortsname2, "Saigon") \
    QUENDAL_TEXT(Ortsnamentexte, Ortsname3, "Nagasaki") \
    QUENDAL_TEXT(Ortsnamentexte, Ortsname4, "Singapore") \
    QUENDAL_TEXT(Ortsnamentexte, Ortsname5, "Batavia") \
    QUENDAL_TEXT(Ortsnamentexte, Ortsname6, "Manila") \
    QUENDAL_TEXT(Ortsnamentexte, Ortsname7, "At Sea") \
    QUENDAL_TEXT(Ortsnamentexte, AlreadyHereText, "You're already in #Ortsname, Quendal.") \

// clang-format on

QUENDAL_TEXT_MODULE(Ortsnamentexte)
