/*
 * Drives the sheet with a slider for both businesses. Event_Open gives each possible row its range
 * through setUpRow, which records the row in rowSetUp_. The borrow row ranges up to maximal, and
 * the repay row up to repayMaximum of the cash and the debt. ElderMorrekRadio_Action enables only
 * the chosen row, and only if it was set up. BankButtons_Action books the checked row's slider
 * value, so rowSetUp_ decides at both steps whether a row can take an amount.
 */
#include "moneylender/ElderMorrekFenster2Slider.h"

#include "engine/App.h"
#include "moneylender/MoneylenderRules.h"
#include "moneylender/SliderAmount.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"

namespace {

// One function-local slot holds the sheet shared by instance() and find().
platform::WindowSlot<ElderMorrekFenster2Slider>& slot() {
    static platform::WindowSlot<ElderMorrekFenster2Slider> theSlot;
    return theSlot;
}

// Row, radio and label indices: 0 borrows, 1 repays.
constexpr int64_t kBorrow = 0;
constexpr int64_t kRepay = 1;

}  // namespace

ElderMorrekFenster2Slider& ElderMorrekFenster2Slider::instance() {
    return slot().get();
}

ElderMorrekFenster2Slider* ElderMorrekFenster2Slider::find() {
    return slot().find();
}

ElderMorrekFenster2Slider::ElderMorrekFenster2Slider()
    : MoneylenderSheet(moneylender::allSliderLayout()) {
    shell::frameWindow(this, "ElderMorrekFenster2Slider");
}

void ElderMorrekFenster2Slider::Event_Open() {
    const App& app = App::instance();
    const int64_t cash = app.Zahlen(0);
    const int64_t repayable = moneylender::repayMaximum(cash, app.Zahlen(3), app.Geldgeberfehler);
    SetWndwSize();
    // Both rows start disabled with their amount hidden. setUpRow re-enables only the rows that
    // have something to offer.
    for (int64_t row : {kBorrow, kRepay}) {
        ElderMorrekSlider(row).setEnabled(false);
        UpDownArrows1(row).setEnabled(false);
        ElderMorrekText(row).setVisible(false);
    }
    if (repayable > 0) {
        ElderMorrekRadio(kRepay).setEnabled(true);
        setUpRow(kRepay, repayable);
    }
    if (cash > 0) {
        ElderMorrekRadio(kBorrow).setEnabled(true);
        maximal = moneylender::borrowingLimit(cash);
        setUpRow(kBorrow, maximal);
    }
    // Nothing to repay (no cash, or no debt while the money lender bug is off): the
    // repay choice is closed, as it is without cash.
    if (repayable <= 0) ElderMorrekRadio(kRepay).setEnabled(false);
    // Borrow is selected last, so it wins whenever both radios are enabled.
    if (ElderMorrekRadio(kRepay).isEnabled()) selectRadio(kRepay);
    if (ElderMorrekRadio(kBorrow).isEnabled()) selectRadio(kBorrow);
    // Each right label shows its slider's current maximum, whether or not the row was set up this
    // time.
    for (int64_t row : {kBorrow, kRepay})
        ElderMorrekRight(row).setText(QString::number(ElderMorrekSlider(row).maximum()));
    SetPagestep();
}

void ElderMorrekFenster2Slider::setUpRow(int64_t row, int64_t maximum) {
    platform::AmountSlider& slider = ElderMorrekSlider(row);
    // The mark lets the radio action and OK accept this row's amount.
    rowSetUp_[static_cast<std::size_t>(row)] = true;
    slider.setEnabled(true);
    UpDownArrows1(row).setEnabled(true);
    ElderMorrekText(row).setVisible(true);
    slider.setMaximum(maximum);
    // Each row starts at 1, and its amount label is filled at once from that value.
    slider.setValue(1);
    moneylender::showAmount(slider, ElderMorrekText(row));
}

void ElderMorrekFenster2Slider::ElderMorrekRadio_Action(int64_t index) {
    if (index != kBorrow && index != kRepay) return;
    // Only a row set up at the opening takes an amount: without cash neither does,
    // and without anything to repay the repay row does not.
    for (int64_t row : {kBorrow, kRepay}) {
        // For example, choosing repay when only borrowing was set up leaves both rows disabled and
        // hidden.
        const bool active = row == index && rowSetUp_[static_cast<std::size_t>(row)];
        ElderMorrekSlider(row).setEnabled(active);
        ElderMorrekText(row).setVisible(active);
        UpDownArrows1(row).setEnabled(active);
    }
}

void ElderMorrekFenster2Slider::BankButtons_Action(int64_t index) {
    App& app = App::instance();
    if (index == 1) {
        // Booking needs both the checked radio and a set-up row, so a row without a range books
        // nothing.
        if (ElderMorrekRadio(kBorrow).isChecked() && rowSetUp_[kBorrow])
            moneylender::bookLoan(app, ElderMorrekSlider(kBorrow).value());
        if (ElderMorrekRadio(kRepay).isChecked() && rowSetUp_[kRepay])
            moneylender::bookRepayment(app, ElderMorrekSlider(kRepay).value());
    }
    // Both buttons refresh the main window first and then close; Cancel books nothing.
    app.aktualisieren();
    close();
}
