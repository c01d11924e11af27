/*
 * Gives the buying sheets their shared words and the choice of target. rf and App.PlaceToWarehouse
 * record it together: 0 and false for the hold, 1 and true for the warehouse. Each switch calls
 * the subclass's PlaceToShipDisplay or PlaceToHouseDisplay, so the sliders get that target's
 * limits. A change of screen repaints both the sheet and the picture.
 */
#include "trade/buy/PurchaseSheet.h"

#include <QCheckBox>

#include "engine/App.h"
#include "texts/CommandswindowBefehle.h"
#include "texts/GeldTexte.h"
#include "texts/Warentexte.h"

namespace buy {

PurchaseSheet::PurchaseSheet(QSize designSize)
    : trade::TradeSheet(designSize,
                        {CommandswindowBefehle::Befehl1(), "KaufButtons",
                         GeldTexte::PlacePurchaseText(), Warentexte::BuyMerchandiseFragenText()}) {}

void PurchaseSheet::chooseTarget() {
    App& app = App::instance();
    app.PlaceToWarehouse = false;
    rf = 0;
    // The hold's limits are always applied first, so Restfrei(0) is set even when the warehouse is
    // chosen straight after.
    PlaceToShipDisplay();
    if (app.AktuellerOrt != 0) {
        CheckBox1().setEnabled(false);
        return;
    }
    CheckBox1().setEnabled(true);
    app.ShipBelegtMethode();
    if (app.ShipBelegt == app.ShipsHold) {
        SetPlaceToWarehouse();
        CheckBox1().setChecked(true);
    }
}

void PurchaseSheet::CheckBox1_Action() {
    if (CheckBox1().isChecked()) {
        SetPlaceToWarehouse();
        return;
    }
    App::instance().PlaceToWarehouse = false;
    rf = 0;
    PlaceToShipDisplay();
}

void PurchaseSheet::SetPlaceToWarehouse() {
    App::instance().PlaceToWarehouse = true;
    rf = 1;
    PlaceToHouseDisplay();
}

void PurchaseSheet::screenChanged() {
    Event_ScaleFactorChanged();
    Canvas1_ScaleFactorChanged();
}

void PurchaseSheet::Canvas1_ScaleFactorChanged() {
    canvas_->update();
}

}  // namespace buy
