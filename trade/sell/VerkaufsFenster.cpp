// The all-goods sale sheet's handlers.

#include "trade/sell/VerkaufsFenster.h"

#include <QCheckBox>

#include "engine/App.h"

// Dereferences the row built in createRow, so it is valid for goods 0 to 3 once construction is
// done.
sell::SaleRow& VerkaufsFenster::row(int64_t good) const {
    return *rows_(good);
}

// Only these four names answer true; any other name, the empty one included, gives false.
bool VerkaufsFenster::IsEventImplemented(const std::string& eventName) const {
    return eventName == "Open" || eventName == "ScaleFactorChanged" || eventName == "Layout" ||
           eventName == "CreateControls";
}

void VerkaufsFenster::Event_Open() {
    clearHandOver();
    SetWndwSize();
    App& app = App::instance();
    // Stock and ranges are shown first; the sale mode is reset afterwards.
    ZeigeWerte();
    CheckBox1().setEnabled(app.AktuellerOrt == 0);
    // Every sale starts with particular amounts, all at 0.
    SellAllCargo = 1;
    // setChecked does not emit clicked, so SellRadio_Action never runs here. That is why
    // SellAllCargo is set directly and SetCargoRadio called by hand.
    SellRadio(1).setChecked(true);
    SetCargoRadio();
}

void VerkaufsFenster::ZeigeWerte() {
    App& app = App::instance();
    const bool warehouse = CheckBox1().isChecked();
    const auto& stock = warehouse ? app.Statistik1 : app.Statistik0;
    // All four rows read from the same array, so they always show one place's stock.
    for (int64_t good = 0; good < 4; ++good) row(good).showStock(stock(good));
    app.PlaceToWarehouse = warehouse;
    SetPagestep();
}

void VerkaufsFenster::SetPagestep() {
    for (int64_t good = 0; good < 4; ++good) row(good).setPagestep();
}

void VerkaufsFenster::SetCargoRadio() {
    // The rows' controls lie in their group boxes: a disabled box locks them all, and
    // enabling it again gives back each control's own state.
    if (SellAllCargo != 0 && SellAllCargo != 1) return;
    // Mode 0 disables all four boxes, so no slider can move while the complete amount is chosen;
    // mode 1 enables them again.
    for (int64_t good = 0; good < 4; ++good) KaufGruppe(good).setEnabled(SellAllCargo == 1);
}

void VerkaufsFenster::SellRadio_Action(int64_t index) {
    SellAllCargo = index;
    SetCargoRadio();
}

void VerkaufsFenster::CheckBox1_Action() {
    ZeigeWerte();
    // The group lock is reapplied after the rows are refreshed, so a new stock never unlocks rows
    // in mode 0.
    SetCargoRadio();
}

void VerkaufsFenster::KaufSlider_ValueChanged(int64_t index) {
    // Each row writes into its own good's Auswahl entry.
    row(index).takeSliderValue(App::instance().Auswahl(index));
}

void VerkaufsFenster::UpDownArrows1_Up(int64_t index) {
    row(index).stepUp(App::instance().Auswahl(index));
}

void VerkaufsFenster::UpDownArrows1_Down(int64_t index) {
    row(index).stepDown(App::instance().Auswahl(index));
}

void VerkaufsFenster::Timer1_Action() {
    for (int64_t good = 0; good < 4; ++good) {
        // Only rows that stand at their maximum are rewritten; for example, a stock of 40 with the
        // slider at 40.
        if (KaufSlider(good).value() == KaufSlider(good).maximum()) row(good).writeValueText();
    }
}

void VerkaufsFenster::VerkaufButtons_Action(int64_t index) {
    if (index == 0) {
        App& app = App::instance();
        // The complete amount is each slider's maximum, whatever the slider shows.
        for (int64_t good = 0; good < 4; ++good) {
            const platform::AmountSlider& slider = KaufSlider(good);
            // For example, a maximum of 40 with the slider at 12 books 40 in mode 0 and 12 in mode
            // 1.
            app.Handel(good) = SellAllCargo == 0 ? slider.maximum() : slider.value();
        }
        app.au = true;
    }
    close();
}
