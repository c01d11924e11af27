#pragma once

// Hilfetexte: the texts of the help windows. For now only the two titles that the
// Help and Window menus carry.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Hilfetexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Hilfetexte, Hilfebutton1, "Original Instructions") \
    QUENDAL_TEXT(Hilfetexte, Hilfebutton3, "Money Lender Bug") \

// clang-format on

QUENDAL_TEXT_MODULE(Hilfetexte)
