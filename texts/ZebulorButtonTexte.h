#pragma once

// ZebulorButtonTexte: the two titles of the land-and-grain dialog.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_ZebulorButtonTexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(ZebulorButtonTexte, AcresLandText, "Acre's Of Land") \
    QUENDAL_TEXT(ZebulorButtonTexte, BushelsCornText, "Bushels of corn")

// clang-format on

QUENDAL_TEXT_MODULE(ZebulorButtonTexte)
