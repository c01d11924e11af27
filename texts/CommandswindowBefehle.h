#pragma once

// CommandswindowBefehle: the names of the trade commands, the Commands menu and the commands
// window.
// One line per constant, in module order; see texts/TextConstant.h.

#include "texts/TextConstant.h"

// clang-format off
#define QUENDAL_TEXTS_CommandswindowBefehle(QUENDAL_TEXT) \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl1, "Buy") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl2, "Sell") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl3, "Visit Bank") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl4, "Transfer Cargo") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl5, "Quit Trading") \
    QUENDAL_TEXT(CommandswindowBefehle, TransferNoCargo, "You have no cargo, Quendal.") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl6, "Buy Ship") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl7, "Buy Cannon") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl8, "Repair Ship") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl0, "Retire") \
    QUENDAL_TEXT(CommandswindowBefehle, CmdMenuText, "Commands") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl1MenuText, "Buy Merchandise...") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl2MenuText, "Sell Merchandise....") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl4MenuText, "Transfer Cargo...") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl5MenuText, "Quit Trading...") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl6MenuText, "Buy Ship...") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl7MenuText, "Buy Cannon...") \
    QUENDAL_TEXT(CommandswindowBefehle, Befehl8MenuText, "Repair Ship...") \
    QUENDAL_TEXT(CommandswindowBefehle, TransferToWareHouseText, "From ship to warehouse") \
    QUENDAL_TEXT(CommandswindowBefehle, TransferToShipText, "From warehouse to ship") \
    QUENDAL_TEXT(CommandswindowBefehle, HideCompradorText, "Hide Comprador's report") \
    QUENDAL_TEXT(CommandswindowBefehle, ShowCompradorText, "Show Comprador's report") \
    QUENDAL_TEXT(CommandswindowBefehle, BefehleTitel, "Commands") \

// clang-format on

QUENDAL_TEXT_MODULE(CommandswindowBefehle)
