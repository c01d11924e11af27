// The all-goods purchase sheet's handlers and its limits.
//
// Every change of an amount, and every change of the target, works the maxima out
// afresh from all four amounts, so the purchase as a whole always fits the cash and
// the room: the cash left beside the other goods, divided by the good's price, and
// the room left beside them, whichever is smaller.

#include "trade/buy/KaufFenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "engine/App.h"
#include "platform/core/Saturating.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/UpDownArrows.h"
#include "trade/buy/BuyControls.h"
#include "trade/buy/BuyLimits.h"

// chooseTarget runs while all four amounts are still zero from clearHandOver, so the first maxima
// come from the whole cash and the whole room.
void KaufFenster::Event_Open() {
    clearHandOver();
    chooseTarget();
    SetWndwSize();
    Zeigecheckbox1();
}

// The cost and Restgeld cover the moved good only. Restfrei subtracts the sum of all four amounts.
// Example: amounts 10, 20, 0 and 5 with usable room 100 give Restfrei 65 for that target.
void KaufFenster::KaufSlider_ValueChanged(int64_t index) {
    App& app = App::instance();
    ZeigeAlles();
    const int64_t value = KaufSlider(index).value();
    app.Gesamtkosten(index) = sat::mul(app.Preise(index), value);
    writeCentreText(index, value);
    Restgeld = sat::sub(app.Zahlen(0), app.Gesamtkosten(index));
    const int64_t sum = amountSum();
    Restfrei(0) = sat::sub(buy::usableRoom(app.ShipFree), sum);
    Restfrei(1) = sat::sub(buy::usableRoom(app.Zahlen(5)), sum);
    ResetDisplayValue = index;
    // Every good's maximum is worked out again from the new amounts, so raising one good lowers
    // what the others may still take.
    ResetDisplayMethod();
    VersteckeNuller();
    if (app.AktuellerOrt == 0) Zeigecheckbox1();
    // The value is read again because ResetDisplayMethod may have lowered this slider's maximum,
    // and the value with it.
    writeCentreText(index, KaufSlider(index).value());
}

void KaufFenster::UpDownArrows1_Down(int64_t index) {
    arrowStep(index, -1);
}

void KaufFenster::UpDownArrows1_Up(int64_t index) {
    arrowStep(index, 1);
}

// Like the slider handler, a step also rebounds the other goods' maxima through
// ResetDisplayMethod.
void KaufFenster::arrowStep(int64_t index, int64_t step) {
    ZeigeAlles();
    platform::AmountSlider& slider = KaufSlider(index);
    if (step < 0 && slider.value() > 0) slider.setValue(slider.value() - 1);
    if (step > 0 && slider.value() < slider.maximum()) slider.setValue(slider.value() + 1);
    App& app = App::instance();
    app.Gesamtkosten(index) = sat::mul(app.Preise(index), slider.value());
    writeCentreText(index, slider.value());
    Restgeld = sat::sub(app.Zahlen(0), app.Gesamtkosten(index));
    ResetDisplayValue = index;
    ResetDisplayMethod();
    VersteckeNuller();
}

// Only rows whose amount equals their maximum get their text rewritten on a tick.
void KaufFenster::Timer1_Action() {
    for (int64_t i = 0; i < 4; ++i) {
        const platform::AmountSlider& slider = KaufSlider(i);
        if (slider.value() == slider.maximum()) writeCentreText(i, slider.value());
    }
}

void KaufFenster::KaufButtons_Action(int64_t index) {
    if (index == 0) {
        App& app = App::instance();
        app.au = true;
        // All four amounts are handed over, zeros included.
        for (int64_t i = 0; i < 4; ++i) app.Handel(i) = KaufSlider(i).value();
    }
    close();
}

void KaufFenster::PlaceToShipDisplay() {
    Restfrei(0) = buy::usableRoom(App::instance().ShipFree);
    showTargetLimits(Restfrei(0));
}

void KaufFenster::PlaceToHouseDisplay() {
    Restfrei(1) = buy::usableRoom(App::instance().Zahlen(5));
    showTargetLimits(Restfrei(1));
}

void KaufFenster::showTargetLimits(int64_t room) {
    App& app = App::instance();
    buy::Goods amounts;
    for (int64_t i = 0; i < 4; ++i) amounts(i) = KaufSlider(i).value();
    // When the target changes, amounts that no longer fit are cut first. The new maxima are then
    // computed from the cut amounts, so that no slider's maximum sits below its current amount.
    const buy::Goods cut = buy::cutToLimits(app.Zahlen(0), room, app.Preise, amounts);
    const buy::Goods limits = buy::limits(app.Zahlen(0), room, app.Preise, cut);
    // All four sliders are enabled first; a good whose limit is 0 is switched off again in the
    // loop.
    for (int64_t i = 0; i < 4; ++i) KaufSlider(i).setEnabled(true);
    for (int64_t i = 0; i < 4; ++i) {
        platform::AmountSlider& slider = KaufSlider(i);
        // MaxValue ignores the other goods: it is the cash cap and the whole room, whichever is
        // smaller. The slider gets the tighter shared limit.
        MaxValue(i) = std::min(buy::cashCap(app.Zahlen(0), app.Preise(i)), room);
        slider.setMaximum(limits(i));
        buy::showNumber(&RechteSpalte(i), slider.maximum());
        // Only a good that was cut gets a new value, cost and text; the others keep theirs.
        if (cut(i) < amounts(i)) {
            slider.setValue(cut(i));
            app.Gesamtkosten(i) = sat::mul(app.Preise(i), cut(i));
            writeCentreText(i, cut(i));
        }
        if (slider.maximum() == 0) {
            slider.setEnabled(false);
            UpDownArrows1(i).setEnabled(false);
        }
    }
    SetPagestep();
}

void KaufFenster::ResetDisplayMethod() {
    App& app = App::instance();
    buy::Goods amounts;
    for (int64_t i = 0; i < 4; ++i) amounts(i) = KaufSlider(i).value();
    // targetRoom follows rf, so the maxima always refer to whichever target is currently chosen.
    const buy::Goods limits = buy::limits(app.Zahlen(0), targetRoom(), app.Preise, amounts);
    for (int64_t j = 0; j < 4; ++j) {
        KaufSlider(j).setMaximum(limits(j));
        buy::showNumber(&RechteSpalte(j), limits(j));
    }
    SetPagestep();
}

void KaufFenster::SetPagestep() {
    for (int64_t i = 0; i < 4; ++i) buy::setPagestep(KaufSlider(i), KaufText(i));
}

void KaufFenster::VersteckeNuller() {
    for (int64_t i = 0; i < 4; ++i) {
        const bool available = KaufSlider(i).maximum() != 0;
        KaufSlider(i).setEnabled(available);
        UpDownArrows1(i).setEnabled(available);
        KaufText(i).setEnabled(available);
        LinkeSpalte(i).setEnabled(available);
        RechteSpalte(i).setEnabled(available);
    }
}

void KaufFenster::ZeigeAlles() {
    for (int64_t i = 0; i < 4; ++i) {
        KaufSlider(i).setEnabled(true);
        UpDownArrows1(i).setEnabled(true);
        KaufText(i).setEnabled(true);
        LinkeSpalte(i).setEnabled(true);
        RechteSpalte(i).setEnabled(true);
    }
}

void KaufFenster::Zeigecheckbox1() {
    const App& app = App::instance();
    if (app.AktuellerOrt != 0) {
        CheckBox1().setEnabled(false);
        return;
    }
    // The whole purchase must stay below Zahlen(5). Example: amounts 10, 20 and 5 against
    // Zahlen(5) at 35 switch the box off.
    CheckBox1().setEnabled(amountSum() < app.Zahlen(5));
}

void KaufFenster::writeCentreText(int64_t index, int64_t amount) {
    KaufText(index).setText(QString::fromStdString(buy::amountText(amount)));
}

int64_t KaufFenster::targetRoom() const {
    const App& app = App::instance();
    // rf 1 reads the warehouse room Zahlen(5); any other value reads ShipFree.
    return buy::usableRoom(rf == 1 ? app.Zahlen(5) : app.ShipFree);
}

int64_t KaufFenster::amountSum() const {
    int64_t sum = 0;
    // A saturating add, so the sum cannot wrap around even with extreme amounts.
    for (int64_t i = 0; i < 4; ++i) sum = sat::add(sum, KaufSlider(i).value());
    return sum;
}
