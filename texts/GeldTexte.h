#pragma once

// GeldTexte: money and trading amounts.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_GeldTexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(GeldTexte, CashAndDept1, "with Cash and Dept") \
    QUENDAL_TEXT(GeldTexte, CashAndDept2, "with five guns and no cash") \
    QUENDAL_TEXT(GeldTexte, CashAndDept3, "(But without cannons)") \
    QUENDAL_TEXT(GeldTexte, CashAndDept4, "(and without debt!)") \
    QUENDAL_TEXT(GeldTexte, BankBesuchenDeposit, "How much money will you deposit?") \
    QUENDAL_TEXT(GeldTexte, BankBesuchenWithdraw, "How much money will you withdraw?") \
    QUENDAL_TEXT(GeldTexte, BankBesuchenNoCash, "You have no cash, Quendal.") \
    QUENDAL_TEXT(GeldTexte, GenugGeldText, "Quendal, you do not have enough cash!") \
    QUENDAL_TEXT(GeldTexte, Bankkontowort, "Bank:") \
    QUENDAL_TEXT(GeldTexte, Bargeldwort, "Cash:") \
    QUENDAL_TEXT(GeldTexte, PriceHasDroppedText, "The Prices for #Waren has dropped to #Preise.") \
    QUENDAL_TEXT(GeldTexte, PriceHasRisenText, "The Prices for #Waren has risen to #Preise.") \
    QUENDAL_TEXT(GeldTexte, KaufTextMitte, "Attempt to buy #Value") \
    QUENDAL_TEXT(GeldTexte, VerkaufTextMitte, "Attempt to sell #Value") \
    QUENDAL_TEXT(GeldTexte, BuyNoCash, "You can afford nothing.") \
    QUENDAL_TEXT(GeldTexte, ToSellNothing, "You've noth' to sell.") \
    QUENDAL_TEXT(GeldTexte, RetireText, "Would you really quit Quendal?") \
    QUENDAL_TEXT(GeldTexte, MillionaireText, "You are a millionaire!") \
    QUENDAL_TEXT(GeldTexte, PlacePurchaseText, "Place purchase direct in warehouse") \
    QUENDAL_TEXT(GeldTexte, PlaceSellText, "Sell out of warehouse") \
    QUENDAL_TEXT(GeldTexte, BankBesuchenDepositShortText, "Deposit money") \
    QUENDAL_TEXT(GeldTexte, BankBesuchenWithdrawShortText, "Withdraw money") \
    QUENDAL_TEXT(GeldTexte, NoCashAtBankText, "You didn't deposited money on the bank before, Quendal!") \
    QUENDAL_TEXT(GeldTexte, OfAvailableText, "#Value of #Zahlen available.") \

// clang-format on

QUENDAL_TEXT_MODULE(GeldTexte)
