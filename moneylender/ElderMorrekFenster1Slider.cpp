/*
 * Drives the combined sheet where the loan is typed and the repayment is chosen on the slider in
 * row 1. Event_Open sizes the repay range from cash and debt, sets the loan limit from the cash,
 * and picks a radio. ElderMorrekRadio_Action switches between the field and the repay row.
 * BankButtons_Action books whichever radio is checked. LeihWert follows every edit of the field.
 * Erledigt is set at each press and cleared only by a refused loan, which keeps the sheet open.
 */
#include "moneylender/ElderMorrekFenster1Slider.h"

#include <QLineEdit>

#include "engine/App.h"
#include "moneylender/MoneylenderRules.h"
#include "moneylender/SliderAmount.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/ElderMorrekTexte.h"

namespace {

// One function-local slot holds the sheet shared by instance() and find().
platform::WindowSlot<ElderMorrekFenster1Slider>& slot() {
    static platform::WindowSlot<ElderMorrekFenster1Slider> theSlot;
    return theSlot;
}

}  // namespace

ElderMorrekFenster1Slider& ElderMorrekFenster1Slider::instance() {
    return slot().get();
}

ElderMorrekFenster1Slider* ElderMorrekFenster1Slider::find() {
    return slot().find();
}

ElderMorrekFenster1Slider::ElderMorrekFenster1Slider()
    : MoneylenderSheet(moneylender::typedLoanLayout()) {
    shell::frameWindow(this, "ElderMorrekFenster1Slider");
    platform::onPlayerTextEdit(&EditField1(), [this](const QString&) { EditField1_TextChange(); });
}

void ElderMorrekFenster1Slider::Event_Open() {
    const App& app = App::instance();
    const int64_t cash = app.Zahlen(0);
    const int64_t repayable = moneylender::repayMaximum(cash, app.Zahlen(3), app.Geldgeberfehler);
    SetWndwsize();
    // The repay row and the field start disabled. Below, each is enabled again only when its
    // amount is positive.
    enableRepayRow(false);
    EditField1().setEnabled(false);
    if (repayable > 0) {
        platform::AmountSlider& slider = ElderMorrekSlider(1);
        enableRepayRow(true);
        ElderMorrekRadio(1).setEnabled(true);
        slider.setMaximum(repayable);
        // The slider starts at its smallest amount, 1. The label under its right end shows the
        // maximum; for example, 500 when 500 is repayable.
        slider.setValue(1);
        moneylender::showAmount(slider, ElderMorrekText(1));
        ElderMorrekText(2).setText(QString::number(slider.maximum()));
    }
    if (cash > 0) {
        ElderMorrekRadio(0).setEnabled(true);
        maximal = moneylender::borrowingLimit(cash);
        LeihWert = 0;
        EditField1().setEnabled(true);
    }
    // Nothing to repay (no cash, or no debt while the money lender bug is off): the
    // repay choice is closed, as it is without cash.
    if (repayable <= 0) ElderMorrekRadio(1).setEnabled(false);
    // Repay is selected first and borrow after. Borrow therefore ends up selected whenever it is
    // enabled, and repay only when borrowing is closed.
    if (ElderMorrekRadio(1).isEnabled()) selectRadio(1);
    if (ElderMorrekRadio(0).isEnabled()) selectRadio(0);
    SetPagestep();
    EditField1().setFocus();
}

void ElderMorrekFenster1Slider::ElderMorrekRadio_Action(int64_t index) {
    // Only index 0 (typed loan) and index 1 (repayment) are acted on. Each enables its own input
    // and disables the other's.
    if (index != 0 && index != 1) return;
    EditField1().setEnabled(index == 0);
    enableRepayRow(index == 1);
}

void ElderMorrekFenster1Slider::enableRepayRow(bool enabled) {
    ElderMorrekSlider(1).setEnabled(enabled);
    UpDownArrows1(1).setEnabled(enabled);
    ElderMorrekText(1).setEnabled(enabled);
}

void ElderMorrekFenster1Slider::EditField1_TextChange() {
    LeihWert = moneylender::typedAmount(EditField1().text().toStdString());
}

void ElderMorrekFenster1Slider::BankButtons_Action(int64_t index) {
    // Set before anything else, so that Cancel and any accepted business close the sheet. Only
    // borrowOrRefuse clears it.
    Erledigt = true;
    if (index == 1) {
        App& app = App::instance();
        if (ElderMorrekRadio(0).isChecked()) borrowOrRefuse();
        if (ElderMorrekRadio(1).isChecked()) {
            moneylender::bookRepayment(app, ElderMorrekSlider(1).value());
            Erledigt = true;
        }
    }
    // Unlike the typed borrow sheet, both buttons close first and refresh the main window
    // afterwards.
    if (!Erledigt) return;
    close();
    App::instance().aktualisieren();
}

void ElderMorrekFenster1Slider::borrowOrRefuse() {
    // A loan within the limit is booked, unless it is 0, and Erledigt stays set. A refused one
    // empties the field, resets LeihWert through the change handler and keeps the sheet open.
    if (!moneylender::loanRefused(LeihWert, maximal)) {
        if (LeihWert != 0) moneylender::bookLoan(App::instance(), LeihWert);
        return;
    }
    platform::messageBox(ElderMorrekTexte::ElderMorrekZuviel());
    EditField1().clear();
    EditField1_TextChange();
    Erledigt = false;
    EditField1().setFocus();
}
