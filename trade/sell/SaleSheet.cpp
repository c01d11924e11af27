/*
 * Passes trade::TradeSheet the sale sheet's design size and its texts: command caption, button
 * array name, place text and sale question.
 */
#include "trade/sell/SaleSheet.h"

#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"
#include "texts/Warentexte.h"

namespace sell {

SaleSheet::SaleSheet(QSize designSize)
    : trade::TradeSheet(designSize,
                        {CommandswindowBefehle::Befehl2(), "VerkaufButtons",
                         GeldTexte::PlaceSellText(), Warentexte::SellMerchandiseFragenText()}) {}

}  // namespace sell
