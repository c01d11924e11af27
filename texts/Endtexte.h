#pragma once

// Endtexte: the end-of-game window.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Endtexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Endtexte, FinalStatusText, "Quendal, your final status:") \
    QUENDAL_TEXT(Endtexte, NetCashText, "Net Cash:") \
    QUENDAL_TEXT(Endtexte, ShipSizeTextleft, "Ship size:") \
    QUENDAL_TEXT(Endtexte, ShipSizeTextRight, " units with #Zahlen cannons") \
    QUENDAL_TEXT(Endtexte, TradedForText2, "#PlayedYears years and #PlayedMonth months.") \
    QUENDAL_TEXT(Endtexte, TradedForText1, "You traded for ") \
    QUENDAL_TEXT(Endtexte, YourScoreIsText, "Your score is ") \
    QUENDAL_TEXT(Endtexte, YourRatingText, "Your Rating:") \
    QUENDAL_TEXT(Endtexte, PlayAgainText, "Play again?") \
    QUENDAL_TEXT(Endtexte, Einstufung0Text, "less than 500") \
    QUENDAL_TEXT(Endtexte, Einstufung1Text, "500 to 999") \
    QUENDAL_TEXT(Endtexte, Einstufung2Text, "1 000 to") \
    QUENDAL_TEXT(Endtexte, Einstufung3Text, "8 000 to") \
    QUENDAL_TEXT(Endtexte, Einstufung4Text, "50 000 and over") \
    QUENDAL_TEXT(Endtexte, LegendText, "Legend:") \

// clang-format on

QUENDAL_TEXT_MODULE(Endtexte)
