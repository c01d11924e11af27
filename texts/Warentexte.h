#pragma once

// Warentexte: the names of the goods (Waren1..Waren4 for goods 0..3), the warehouse and the
// trade windows' headings.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Warentexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Warentexte, WareHouseInUseText, "In Use:") \
    QUENDAL_TEXT(Warentexte, WareHouseVacantText, "Vacant:") \
    QUENDAL_TEXT(Warentexte, Waren1, "Opium") \
    QUENDAL_TEXT(Warentexte, Waren2, "Silk") \
    QUENDAL_TEXT(Warentexte, Waren3, "Arms") \
    QUENDAL_TEXT(Warentexte, Waren4, "General Cargo") \
    QUENDAL_TEXT(Warentexte, Warenhauswort, "Hong Kong Warehouse") \
    QUENDAL_TEXT(Warentexte, TransferCargoText, "You decide to transfer #Value") \
    QUENDAL_TEXT(Warentexte, WarenhausbeklautText, "Bad Joss! Messanger reports large theft from warehouse, Quendal!") \
    QUENDAL_TEXT(Warentexte, TransferCargoFragenText, "Quendal, do ya want to transfer cargo?") \
    QUENDAL_TEXT(Warentexte, BuyMerchandiseFragenText, "Quendal, do ya want to buy something?") \
    QUENDAL_TEXT(Warentexte, SellMerchandiseFragenText, "Quendal, do ya want to sell something?") \
    QUENDAL_TEXT(Warentexte, SellCompleteCargoText, "Sell the complete amount of cargo at once") \
    QUENDAL_TEXT(Warentexte, SellParticularCargoText, "Sell particular amount of cargo only:") \

// clang-format on

QUENDAL_TEXT_MODULE(Warentexte)
