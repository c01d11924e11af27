/*
 * Implements the one-slider sheet shared by borrowing and repaying. The Business passed to the
 * constructor decides three things: the layout, whether Event_Open takes maximal from
 * borrowingLimit or from repayMaximum, and whether OK books a loan or a repayment. Moving the
 * slider or stepping the arrows refreshes the amount label through showAmount, stepDown and
 * stepUp. Two thin subclasses give each business its own window slot and frame name. The repay one
 * sets Erledigt on opening, and the virtual closesAfterBookkeeping reads it.
 */
#include "moneylender/ElderMorrekSliderWndw.h"

#include "engine/App.h"
#include "moneylender/MoneylenderRules.h"
#include "moneylender/SliderAmount.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"

namespace moneylender {

namespace {

// Indices into the BankButtons set, matching the layouts' Cancel at 0 and OK at 1.
constexpr int64_t kCancel = 0;
constexpr int64_t kOK = 1;

// Borrow gets the borrow layout; any other value gets the repay layout.
const SheetLayout& layoutFor(Business business) {
    return business == Business::Borrow ? borrowSliderLayout() : repaySliderLayout();
}

}  // namespace

ElderMorrekSliderWndw::ElderMorrekSliderWndw(Business business)
    : SheetFrame(layoutFor(business)), business_(business) {
    buttons().onEach(&QPushButton::clicked, [this](int64_t i) { BankButtons_Action(i); });
    CreateControls();
    setDefaultButton(&BankButtons(kOK));
    setCancelButton(&BankButtons(kCancel));
    platform::onEvent(&ElderMorrekSlider(), &platform::AmountSlider::moved,
                      [this] { ElderMorrekSlider_ValueChanged(); });
    platform::onEvent(&UpDownArrows1(), &platform::UpDownArrows::down,
                      [this] { UpDownArrows1_Down(); });
    platform::onEvent(&UpDownArrows1(), &platform::UpDownArrows::up,
                      [this] { UpDownArrows1_Up(); });
}

void ElderMorrekSliderWndw::Event_Open() {
    const App& app = App::instance();
    const int64_t cash = app.Zahlen(0);
    // Borrowing depends only on the cash. Repaying also weighs the debt in Zahlen(3) and the money
    // lender bug flag.
    maximal = business_ == Business::Borrow
                  ? borrowingLimit(cash)
                  : repayMaximum(cash, app.Zahlen(3), app.Geldgeberfehler);
    platform::AmountSlider& slider = ElderMorrekSlider();
    slider.setEnabled(false);
    ElderMorrekText().hide();
    // The repay sheet leaves its arrows alone: they step even the disabled slider.
    if (business_ == Business::Borrow) UpDownArrows1().setEnabled(false);
    // Only a positive maximum enables the slider and shows the amount. At 0 or below, the slider
    // keeps its earlier range.
    if (maximal > 0) {
        slider.setEnabled(true);
        UpDownArrows1().setEnabled(true);
        ElderMorrekText().show();
        slider.setMaximum(maximal);
        slider.setValue(1);
        showAmount(slider, ElderMorrekText());
    }
    // The sheet is sized and the page step set after the range, whichever branch ran.
    SetWndwSize();
    SetPagestep();
}

void ElderMorrekSliderWndw::BankButtons_Action(int64_t index) {
    App& app = App::instance();
    // OK books only when maximal was positive at opening, so the value of a disabled slider is
    // never booked.
    if (index == kOK && maximal > 0) {
        const int64_t amount = ElderMorrekSlider().value();
        if (business_ == Business::Borrow) {
            bookLoan(app, amount);
        } else {
            bookRepayment(app, amount);
        }
    }
    // The repay sheet's Cancel closes before the refresh, the rest after it.
    if (index == kCancel && business_ == Business::Repay) {
        close();
        app.aktualisieren();
        return;
    }
    app.aktualisieren();
    // The borrow sheet always closes. The repay sheet closes only while Erledigt is set, which its
    // Event_Open does on every opening.
    if (closesAfterBookkeeping()) close();
}

void ElderMorrekSliderWndw::ElderMorrekSlider_ValueChanged() {
    // Called on each move of the slider, so the label follows the value.
    showAmount(ElderMorrekSlider(), ElderMorrekText());
}

void ElderMorrekSliderWndw::UpDownArrows1_Down() {
    // The arrows move the slider by a step and update the label in the same call.
    stepDown(ElderMorrekSlider(), ElderMorrekText());
}

void ElderMorrekSliderWndw::UpDownArrows1_Up() {
    stepUp(ElderMorrekSlider(), ElderMorrekText());
}

void ElderMorrekSliderWndw::SetPagestep() {
    setPagestep(ElderMorrekSlider());
}

}  // namespace moneylender

namespace {

// Separate slots keep one borrow sheet and one repay sheet apart, each built on first use.
platform::WindowSlot<ElderMorrekBorrowSliderWndw>& borrowSlot() {
    static platform::WindowSlot<ElderMorrekBorrowSliderWndw> theSlot;
    return theSlot;
}

platform::WindowSlot<ElderMorrekRepaySliderWndw>& repaySlot() {
    static platform::WindowSlot<ElderMorrekRepaySliderWndw> theSlot;
    return theSlot;
}

}  // namespace

ElderMorrekBorrowSliderWndw& ElderMorrekBorrowSliderWndw::instance() {
    return borrowSlot().get();
}

ElderMorrekBorrowSliderWndw* ElderMorrekBorrowSliderWndw::find() {
    return borrowSlot().find();
}

ElderMorrekBorrowSliderWndw::ElderMorrekBorrowSliderWndw()
    : ElderMorrekSliderWndw(moneylender::Business::Borrow) {
    shell::frameWindow(this, "ElderMorrekBorrowSliderWndw");
}

ElderMorrekRepaySliderWndw& ElderMorrekRepaySliderWndw::instance() {
    return repaySlot().get();
}

ElderMorrekRepaySliderWndw* ElderMorrekRepaySliderWndw::find() {
    return repaySlot().find();
}

ElderMorrekRepaySliderWndw::ElderMorrekRepaySliderWndw()
    : ElderMorrekSliderWndw(moneylender::Business::Repay) {
    shell::frameWindow(this, "ElderMorrekRepaySliderWndw");
}

void ElderMorrekRepaySliderWndw::Event_Open() {
    // Set before the shared opening, so that the buttons close the sheet after booking.
    Erledigt = true;
    ElderMorrekSliderWndw::Event_Open();
}
