// The one-good sale sheet's handlers.

#include "trade/sell/VerkaufEinsFenster.h"

#include <QCheckBox>
#include <QGroupBox>

#include "engine/App.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Captions.h"
#include "trade/buy/TradeControls.h"

// Returns App's Auswahl entry for the good being dealt with, by reference, so the row's move
// methods write the amount straight into App.
int64_t& VerkaufEinsFenster::chosen() {
    App& app = App::instance();
    return app.Auswahl(app.ToDealWith);
}

void VerkaufEinsFenster::Event_Open() {
    clearHandOver();
    SetWndwSize();
    App& app = App::instance();
    // The caption must be set on each opening, because the same sheet serves whichever good
    // ToDealWith holds.
    platform::setCaption(&KaufGruppe(), trade::goodName(app.ToDealWith));
    ZeigeWerte();
    // The warehouse box can be changed only when AktuellerOrt is 0. Elsewhere its current check
    // state still decides the stock in ZeigeWerte.
    CheckBox1().setEnabled(app.AktuellerOrt == 0);
}

void VerkaufEinsFenster::ZeigeWerte() {
    App& app = App::instance();
    const bool warehouse = CheckBox1().isChecked();
    const int64_t good = app.ToDealWith;
    // Statistik1 is used when the box is checked, Statistik0 otherwise; PlaceToWarehouse then
    // records the same choice for App.
    row_->showStock(warehouse ? app.Statistik1(good) : app.Statistik0(good));
    app.PlaceToWarehouse = warehouse;
    SetPagestep();
}

void VerkaufEinsFenster::SetPagestep() {
    row_->setPagestep();
}

void VerkaufEinsFenster::CheckBox1_Action() {
    ZeigeWerte();
}

void VerkaufEinsFenster::KaufSlider_ValueChanged() {
    row_->takeSliderValue(chosen());
}

void VerkaufEinsFenster::UpDownArrows1_Up() {
    row_->stepUp(chosen());
}

void VerkaufEinsFenster::UpDownArrows1_Down() {
    row_->stepDown(chosen());
}

void VerkaufEinsFenster::Timer1_Action() {
    // The text is rewritten only when the stored amount and the slider differ. For example, chosen
    // 5 with the slider at 8 rewrites the text but leaves chosen at 5.
    if (chosen() != KaufSlider().value()) row_->writeValueText();
}

void VerkaufEinsFenster::VerkaufButtons_Action(int64_t index) {
    if (index == 0) {
        App& app = App::instance();
        // OK stores the slider's value, not chosen(), so the booked amount is whatever the slider
        // shows.
        app.Handel(app.ToDealWith) = KaufSlider().value();
        app.au = true;
    }
    close();
}

void VerkaufEinsFenster::Event_ScaleFactorChanged() {
    // The base class scales first, then the canvas repaints at the new factor.
    sell::SaleSheet::Event_ScaleFactorChanged();
    Canvas1_ScaleFactorChanged();
}

void VerkaufEinsFenster::Canvas1_ScaleFactorChanged() {
    canvas_->update();
}
