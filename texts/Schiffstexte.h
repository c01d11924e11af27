#pragma once

// Schiffstexte: ship labels, the offers of a larger ship and of a cannon.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_Schiffstexte(QUENDAL_TEXT) \
    QUENDAL_TEXT(Schiffstexte, Schiffswort, "Ship") \
    QUENDAL_TEXT(Schiffstexte, ShipsHold, "Hold:") \
    QUENDAL_TEXT(Schiffstexte, ShipStatusText, "Current ship\u00B4s status:") \
    QUENDAL_TEXT(Schiffstexte, OverloadText, "Overload") \
    QUENDAL_TEXT(Schiffstexte, BuyShipQuestion, "Quendal, you can trade in your ship for one with 50 units more capacity by paying an additional $#PriceForNewShip.") \
    QUENDAL_TEXT(Schiffstexte, BuyCannonQuestion, "Quendal, a ship's cannon is available for $#PriceForNewCannon.") \
    QUENDAL_TEXT(Schiffstexte, BuyShipDone, "Bought a new Ship for $#PriceForNewShip.") \
    QUENDAL_TEXT(Schiffstexte, BuyCannonDone, "Bought a cannon for $#PriceForNewCannon.") \
    QUENDAL_TEXT(Schiffstexte, BuyCannonLessHold, "Your ship would be overburdened, Quendal!") \
    QUENDAL_TEXT(Schiffstexte, BuyShipIfDamaged, "Do you wish to trade in your damaged ship for one with 50 more capacity by paying an additional #PriceForNewShip, Quendal?") \
    QUENDAL_TEXT(Schiffstexte, ShipStatusShortText, "Ship's Status:") \

// clang-format on

QUENDAL_TEXT_MODULE(Schiffstexte)
