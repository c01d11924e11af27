// The combined bank sheet's handlers.

#include "bank/BankBesuchen.h"

#include <QLabel>

#include "engine/App.h"

namespace {

// Index 0 is the deposit row, index 1 the withdrawal row.
constexpr int64_t kRows = 2;

// Any index other than 0 gives 0.
int64_t other(int64_t index) {
    return index == 0 ? 1 : 0;
}

}  // namespace

void BankBesuchen::Event_Open() {
    // Every row starts disabled, so a row whose source holds nothing stays unusable.
    for (int64_t i = 0; i < kRows; ++i) {
        BankSlider(i).setEnabled(false);
        BankRadio(i).setEnabled(false);
        BankText(i).setVisible(false);
    }
    for (int64_t i = 0; i < kRows; ++i) {
        if (row(i).available() <= 0) continue;
        BankSlider(i).setEnabled(true);
        BankRadio(i).setEnabled(true);
        BankText(i).setVisible(true);
        // Unlike on the single sheets, offer() runs here only for rows with money.
        row(i).offer();
    }
    // Chosen as the player would choose: the deposit row wins whenever there is cash.
    for (int64_t i = kRows - 1; i >= 0; --i) {
        // The loop runs from row 1 down to row 0. With both rows enabled, row 1 is checked and
        // activated, then row 0, leaving row 0 active and row 1 deactivated. With neither enabled,
        // no radio is checked.
        if (!BankRadio(i).isEnabled()) continue;
        BankRadio(i).setChecked(true);
        BankRadio_Action(i);
    }
    SetPagestep();
    SetWndwSize();
}

void BankBesuchen::BankRadio_Action(int64_t index) {
    // The other row is deactivated before this one is activated.
    row(other(index)).deactivate();
    row(index).activate();
}

void BankBesuchen::BankSlider_ValueChanged(int64_t index) {
    row(index).sliderMoved();
}

void BankBesuchen::BankArrows_Down(int64_t index) {
    row(index).stepDown();
}

void BankBesuchen::BankArrows_Up(int64_t index) {
    row(index).stepUp();
}

void BankBesuchen::SetPagestep() {
    for (int64_t i = 0; i < kRows; ++i) row(i).SetPagestep();
}

void BankBesuchen::bookChosenAmount() {
    App& app = App::instance();
    // Every checked row is booked in its own direction; when Event_Open checked nothing, OK books
    // nothing.
    for (int64_t i = 0; i < kRows; ++i)
        if (BankRadio(i).isChecked()) bank::book(app, row(i).direction(), row(i).amount());
}
