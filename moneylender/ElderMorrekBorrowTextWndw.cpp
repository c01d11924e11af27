/*
 * Runs the borrow sheet where the amount is typed. The constructor wires the buttons, the default
 * and cancel keys and the field's edits. Event_Open sets the limit from the cash. Each edit
 * re-reads LeihWert, so OK judges the latest text through lendOrRefuse. Erledigt carries
 * lendOrRefuse's verdict back to the button handler, which closes the sheet only while it is set.
 */
#include "moneylender/ElderMorrekBorrowTextWndw.h"

#include "engine/App.h"
#include "moneylender/MoneylenderRules.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowSlot.h"
#include "shell/WindowFrames.h"
#include "texts/ElderMorrekTexte.h"

namespace {

// One function-local slot, built on first use, holds the sheet that instance() and find() share.
platform::WindowSlot<ElderMorrekBorrowTextWndw>& slot() {
    static platform::WindowSlot<ElderMorrekBorrowTextWndw> theSlot;
    return theSlot;
}

// Indices into the BankButtons set, matching the layout's Cancel at 0 and OK at 1.
constexpr int64_t kCancel = 0;
constexpr int64_t kOK = 1;

}  // namespace

ElderMorrekBorrowTextWndw& ElderMorrekBorrowTextWndw::instance() {
    return slot().get();
}

ElderMorrekBorrowTextWndw* ElderMorrekBorrowTextWndw::find() {
    return slot().find();
}

ElderMorrekBorrowTextWndw::ElderMorrekBorrowTextWndw()
    : SheetFrame(moneylender::borrowTextLayout()) {
    shell::frameWindow(this, "ElderMorrekBorrowTextWndw");
    buttons().onEach(&QPushButton::clicked, [this](int64_t i) { BankButtons_Action(i); });
    CreateControls();
    setDefaultButton(&BankButtons(kOK));
    setCancelButton(&BankButtons(kCancel));
    platform::onPlayerTextEdit(&EditField1(), [this](const QString&) { EditField1_TextChange(); });
}

void ElderMorrekBorrowTextWndw::Event_Open() {
    // Erledigt starts set so that OK closes unless a loan is refused. Only positive cash enables
    // the field and sets maximal and LeihWert; otherwise both keep their values.
    Erledigt = true;
    EditField1().setEnabled(false);
    const int64_t cash = App::instance().Zahlen(0);
    if (cash > 0) {
        maximal = moneylender::borrowingLimit(cash);
        LeihWert = 0;
        EditField1().setEnabled(true);
        EditField1().setFocus();
    }
}

void ElderMorrekBorrowTextWndw::EditField1_TextChange() {
    LeihWert = moneylender::typedAmount(EditField1().text().toStdString());
}

void ElderMorrekBorrowTextWndw::BankButtons_Action(int64_t index) {
    App& app = App::instance();
    // Cancel closes before the refresh. OK books first, refreshes, then closes only if
    // lendOrRefuse left Erledigt set. Any other index just refreshes and closes if Erledigt is
    // still set.
    if (index == kCancel) {
        close();
        app.aktualisieren();
        return;
    }
    if (index == kOK) lendOrRefuse();
    app.aktualisieren();
    if (Erledigt) close();
}

void ElderMorrekBorrowTextWndw::lendOrRefuse() {
    if (moneylender::loanRefused(LeihWert, maximal)) {
        platform::messageBox(ElderMorrekTexte::ElderMorrekZuviel());
        EditField1().clear();
        EditField1_TextChange();  // an emptied field counts as 0, as a typed one would
        // Clearing Erledigt keeps the sheet open for another amount.
        Erledigt = false;
        EditField1().setFocus();
        return;
    }
    // An amount of 0 passes the check but books nothing, and the sheet still closes.
    if (LeihWert != 0) moneylender::bookLoan(App::instance(), LeihWert);
    Erledigt = true;
}
