#pragma once

// Jahresberichtsmodul: the annual report's own lines.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Jahresberichtsmodul(QUENDAL_TEXT) \
    QUENDAL_TEXT(Jahresberichtsmodul, BerichtsTitelText1, "I'm now telling from the year #ZebJahre") \
    QUENDAL_TEXT(Jahresberichtsmodul, BerichtsTitelText2, "of your lordship over the land at the Nil.") \
    QUENDAL_TEXT(Jahresberichtsmodul, jbErnteText1, "The harvest was #ZebErnte bushels each") \
    QUENDAL_TEXT(Jahresberichtsmodul, jbErnteText2, " acres, in all #Result bushels.") \
    QUENDAL_TEXT(Jahresberichtsmodul, jbRattenfrass, "#ZebRatten bushels was gorged by rats.") \
    QUENDAL_TEXT(Jahresberichtsmodul, jbZuwanderungText, "There immigrated #Zuagroaste mens into your town.") \
    QUENDAL_TEXT(Jahresberichtsmodul, jbZuwanderung3Text, "#ZebPestOpfer mens died by pestilence,") \
    QUENDAL_TEXT(Jahresberichtsmodul, jbZuwanderungVerhungertText, "and #ZebVerhungerte starved.")

// clang-format on

QUENDAL_TEXT_MODULE(Jahresberichtsmodul)
