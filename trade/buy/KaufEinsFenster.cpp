// The one-good purchase sheet's handlers and its limit.

#include "trade/buy/KaufEinsFenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "engine/App.h"
#include "platform/core/Saturating.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/Captions.h"
#include "platform/widgets/UpDownArrows.h"
#include "trade/buy/BuyControls.h"
#include "trade/buy/BuyLimits.h"
#include "trade/buy/TradeControls.h"

// Steps run in this order: clear the hand-over, set the width, name the good in App.ToDealWith,
// then choose a target. chooseTarget sets the slider's limit and turns the check box on wherever
// AktuellerOrt is 0. Zeigecheckbox1 then turns the box off again if the zeroed amount is not below
// Zahlen(5).
void KaufEinsFenster::Event_Open() {
    clearHandOver();
    SetWndwSize();
    platform::setCaption(group_, trade::goodName(App::instance().ToDealWith));
    chooseTarget();
    Zeigecheckbox1();
}

// The cost counts this good only. Each target's room is reduced by the same amount. Example: price
// 50, amount 3 and cash 1000 give a cost of 150 and Restgeld 850; usable hold room 10 gives
// Restfrei(0) 7.
void KaufEinsFenster::KaufSlider_ValueChanged() {
    App& app = App::instance();
    const int64_t good = app.ToDealWith;
    // Everything is enabled first, so VersteckeNuller decides alone which controls stay usable.
    ZeigeAlles();
    const int64_t value = slider_->value();
    app.Gesamtkosten(good) = sat::mul(value, app.Preise(good));
    writeCentreText(value);
    Restgeld = sat::sub(app.Zahlen(0), app.Gesamtkosten(good));
    Restfrei(0) = sat::sub(buy::usableRoom(app.ShipFree), value);
    Restfrei(1) = sat::sub(buy::usableRoom(app.Zahlen(5)), value);
    VersteckeNuller();
    // Away from AktuellerOrt 0 the box stays as chooseTarget left it, switched off.
    if (app.AktuellerOrt == 0) Zeigecheckbox1();
    writeCentreText(value);
}

void KaufEinsFenster::UpDownArrows1_Down() {
    arrowStep(-1);
}

void KaufEinsFenster::UpDownArrows1_Up() {
    arrowStep(1);
}

// A step never leaves the range 0 to maximum: at either end the value stays put, but the cost and
// Restgeld are still worked out again.
void KaufEinsFenster::arrowStep(int64_t step) {
    ZeigeAlles();
    if (step < 0 && slider_->value() > 0) slider_->setValue(slider_->value() - 1);
    if (step > 0 && slider_->value() < slider_->maximum()) slider_->setValue(slider_->value() + 1);
    App& app = App::instance();
    const int64_t good = app.ToDealWith;
    app.Gesamtkosten(good) = sat::mul(slider_->value(), app.Preise(good));
    writeCentreText(slider_->value());
    Restgeld = sat::sub(app.Zahlen(0), app.Gesamtkosten(good));
    VersteckeNuller();
}

// Only this good's Handel entry is set. The other three stay at the 0 that clearHandOver gave
// them. OK and Cancel both close the sheet.
void KaufEinsFenster::KaufButtons_Action(int64_t index) {
    if (index == 0) {
        App& app = App::instance();
        app.au = true;
        app.Handel(app.ToDealWith) = slider_->value();
    }
    close();
}

// Called once a second by the timer that addTimer starts; it rewrites the amount text.
void KaufEinsFenster::Timer1_Action() {
    writeCentreText(slider_->value());
}

// The slider is enabled again before the new limit is set, so leaving a target with no room gives
// a live slider back; showLimit turns it off again if the new maximum is below 1.
void KaufEinsFenster::PlaceToShipDisplay() {
    Restfrei(0) = buy::usableRoom(App::instance().ShipFree);
    slider_->setEnabled(true);
    showLimit(Restfrei(0));
}

void KaufEinsFenster::PlaceToHouseDisplay() {
    Restfrei(1) = buy::usableRoom(App::instance().Zahlen(5));
    slider_->setEnabled(true);
    showLimit(Restfrei(1));
}

void KaufEinsFenster::showLimit(int64_t room) {
    App& app = App::instance();
    const int64_t good = app.ToDealWith;
    // The smaller of what the cash buys and the room decides. Example: a cash cap of 33 and room
    // 20 give a maximum of 20.
    MaxValue = std::min(buy::cashCap(app.Zahlen(0), app.Preise(good)), room);
    // The value is read before setMaximum, because the slider lowers it to a smaller maximum and
    // the cut could not be seen afterwards.
    const int64_t before = slider_->value();
    slider_->setMaximum(MaxValue);
    buy::showNumber(rightLabel_, slider_->maximum());
    if (before > slider_->maximum()) {
        // The slider has brought its value down with the maximum.
        app.Gesamtkosten(good) = sat::mul(slider_->value(), app.Preise(good));
        Restgeld = sat::sub(app.Zahlen(0), app.Gesamtkosten(good));
        // The maximum is written here because it now equals the lowered value.
        writeCentreText(slider_->maximum());
    }
    // Below 1 covers zero and anything under it. Only the slider and the arrows are switched off;
    // the labels stay enabled.
    if (slider_->maximum() < 1) {
        slider_->setEnabled(false);
        arrows_->setEnabled(false);
    }
    SetPagestep();
}

void KaufEinsFenster::SetPagestep() {
    buy::setPagestep(*slider_, *centreText_);
}

void KaufEinsFenster::VersteckeNuller() {
    enableAmountControls(slider_->maximum() != 0);
}

void KaufEinsFenster::ZeigeAlles() {
    enableAmountControls(true);
}

void KaufEinsFenster::enableAmountControls(bool enabled) {
    const std::array<QWidget*, 5> controls{slider_, arrows_, centreText_, leftLabel_, rightLabel_};
    for (QWidget* control : controls) control->setEnabled(enabled);
}

void KaufEinsFenster::Zeigecheckbox1() {
    const App& app = App::instance();
    // Zahlen(5) is the warehouse room that PlaceToHouseDisplay uses. Example: with Zahlen(5) at
    // 40, an amount of 40 switches the box off and 39 leaves it on.
    CheckBox1().setEnabled(app.AktuellerOrt == 0 && slider_->value() < app.Zahlen(5));
}

void KaufEinsFenster::writeCentreText(int64_t amount) {
    centreText_->setText(QString::fromStdString(buy::amountText(amount)));
}
