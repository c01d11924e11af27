#pragma once

// Hilfetexte: the texts of the help windows: the hints and the money lender bug help,
// the titles by which the shell finds the help windows, and the preferences window's
// line on the money lender bug. Paragraphs are separated by CR CR.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Hilfetexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Hilfetexte, Hilfetext2, \
        "Start with 5 cannons instead of cash.  It is a slow start until the first pirates come, but it usually pays off.\r\r" \
        "Don't waste the room in your hold on cheap goods when you can afford the dearer ones.\r\r" \
        "Don't fill your hold with cannons.  Your money is made by trading, not by fighting pirates.\r\r" \
        "Keep enough cash to buy a full hold of opium and put the rest in the bank.  That lessens fines and robberies and earns you interest.\r\r" \
        "Don't be afraid to cut your losses when a valuable cargo stands at a great price.\r\r" \
        "Buy a larger ship every time one is offered to you.") \
    QUENDAL_TEXT(Hilfetexte, Hilfetext3, \
        "The money lender bug is a mistake in the original version of Quendal that allowed you to overpay your debt.  The negative debt then grew at 10% interest.\r\r" \
        "Many players found it a charm of the game, so now you can switch it on in the preferences window.") \
    QUENDAL_TEXT(Hilfetexte, Hilfebutton1, "Original Instructions") \
    QUENDAL_TEXT(Hilfetexte, Hilfebutton3, "Money Lender Bug") \
    QUENDAL_TEXT(Hilfetexte, HilfeText31, "Allows to overpay your dept.")

// clang-format on

QUENDAL_TEXT_MODULE(Hilfetexte)
