#pragma once

// Monatsnamen: full and short month names; the short names stand in the order of their
// names taken as text.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Monatsnamen(QUENDAL_TEXT) \
    QUENDAL_TEXT(Monatsnamen, Monatsname1, "January") \
    QUENDAL_TEXT(Monatsnamen, Monatsname2, "February") \
    QUENDAL_TEXT(Monatsnamen, Monatsname3, "March") \
    QUENDAL_TEXT(Monatsnamen, Monatsname4, "April") \
    QUENDAL_TEXT(Monatsnamen, Monatsname5, "May") \
    QUENDAL_TEXT(Monatsnamen, Monatsname6, "June") \
    QUENDAL_TEXT(Monatsnamen, Monatsname7, "July") \
    QUENDAL_TEXT(Monatsnamen, Monatsname8, "August") \
    QUENDAL_TEXT(Monatsnamen, Monatsname9, "September") \
    QUENDAL_TEXT(Monatsnamen, Monatsname10, "October") \
    QUENDAL_TEXT(Monatsnamen, Monatsname11, "November") \
    QUENDAL_TEXT(Monatsnamen, Monatsname12, "December") \
    QUENDAL_TEXT(Monatsnamen, Monatsname1Short, "Jan") \
    QUENDAL_TEXT(Monatsnamen, Monatsname10Short, "Oct") \
    QUENDAL_TEXT(Monatsnamen, Monatsname11Short, "Nov") \
    QUENDAL_TEXT(Monatsnamen, Monatsname12Short, "Dec") \
    QUENDAL_TEXT(Monatsnamen, Monatsname2Short, "Feb") \
    QUENDAL_TEXT(Monatsnamen, Monatsname3Short, "Mar") \
    QUENDAL_TEXT(Monatsnamen, Monatsname4Short, "Apr") \
    QUENDAL_TEXT(Monatsnamen, Monatsname5Short, "May") \
    QUENDAL_TEXT(Monatsnamen, Monatsname6Short, "Jun") \
    QUENDAL_TEXT(Monatsnamen, Monatsname7Short, "Jul") \
    QUENDAL_TEXT(Monatsnamen, Monatsname8Short, "Aug") \
    QUENDAL_TEXT(Monatsnamen, Monatsname9Short, "Sep") \

// clang-format on

QUENDAL_TEXT_MODULE(Monatsnamen)
