#pragma once

// Schiffszustandstexte: the six words that rate the ship's condition; the digits in a name are
// the bound of its band.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Schiffszustandstexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Schiffszustandstexte, Schiffszustand98, "Perfect") \
    QUENDAL_TEXT(Schiffszustandstexte, Schiffszustand20, "Critical") \
    QUENDAL_TEXT(Schiffszustandstexte, Schiffszustand37, "Poor") \
    QUENDAL_TEXT(Schiffszustandstexte, Schiffszustand59, "Fair") \
    QUENDAL_TEXT(Schiffszustandstexte, Schiffszustand79, "Good") \
    QUENDAL_TEXT(Schiffszustandstexte, Schiffszustand97, "Prima") \

// clang-format on

QUENDAL_TEXT_MODULE(Schiffszustandstexte)
