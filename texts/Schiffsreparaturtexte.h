#pragma once

// Schiffsreparaturtexte: the shipyard's repair offer, the repair windows and the destroy-ship
// dialog.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Schiffsreparaturtexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Schiffsreparaturtexte, SRF1Text, "Quendal, Mc Pellam from the Hong Kong Shipyards as arrived! He says, \"I see that yer ship has been blown to hell!! Will ye be wanting repairs?\"\"") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SRF2Text, "Och, \u00B4tis a pity to be #ZuReparieren% damaged.") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SRF3LesserText, "We can fix yer whole ship for #Kosten*100, or make partial repairs if you wish.") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SchiffsreparaturTitel, "Repair Ship") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SchiffDestroyingText, "Destroy Ship down to ") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SchiffDestroyingTitel, "Destroy Ship") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SchiffsreparaturGroupBoxTitel, "Quendal, how much will ye spend?") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SchiffsReparaturMitte, "%, costs ") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SRFMindestText, "At least #Min*Kosten") \
    QUENDAL_TEXT(Schiffsreparaturtexte, SRF3Text99, "We can fix yer whole ship for #Kosten*100.") \

// clang-format on

QUENDAL_TEXT_MODULE(Schiffsreparaturtexte)
