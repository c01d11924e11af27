// The single-amount bank sheets' handlers.

#include "bank/BankAmountWindow.h"

#include <QLabel>

#include "engine/App.h"
#include "platform/widgets/AmountSlider.h"

namespace bank {

// offer() runs whatever the money, but the slider and text come on only when available() is above
// 0. A sheet opened without money keeps a disabled slider, so OK books nothing.
void BankAmountWindow::Event_Open() {
    slider_->setEnabled(false);
    text_->setVisible(false);
    row_->offer();
    if (row_->available() > 0) {
        slider_->setEnabled(true);
        text_->setVisible(true);
    }
    SetPagestep();
    SetWndwSize();
}

void BankAmountWindow::BankSlider_ValueChanged() {
    row_->sliderMoved();
}

void BankAmountWindow::UpDownArrows1_Down() {
    row_->stepDown();
}

void BankAmountWindow::UpDownArrows1_Up() {
    row_->stepUp();
}

void BankAmountWindow::SetPagestep() {
    row_->SetPagestep();
}

void BankAmountWindow::SetWndwSize() {
    const int64_t size = App::instance().WndwSize;
    // Classes 0, 1 and 2 index design_.widths; class 1, for example, picks the second width, and
    // any other class leaves the width unchanged.
    if (size >= 0 && size <= 2) setWidth(design_.widths.at(static_cast<std::size_t>(size)));
}

void BankAmountWindow::bookChosenAmount() {
    // isEnabledTo(this) stays false while Event_Open left the slider disabled.
    if (!slider_->isEnabledTo(this)) return;
    book(App::instance(), design_.direction, row_->amount());
}

}  // namespace bank
