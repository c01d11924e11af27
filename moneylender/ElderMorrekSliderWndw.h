#pragma once

#include <cstdint>

#include <QLabel>
#include <QPushButton>

#include "moneylender/SheetFrame.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/UpDownArrows.h"

namespace moneylender {

// What a sheet with one amount slider does with the amount.
enum class Business { Borrow, Repay };

// The toolbar's separate sheets that take one amount on a slider, borrowing (with the
// Option key) or repaying; they differ in the prompt, the maximum and the booking's
// direction. The slider runs from 1 to the most Elder Morrek lends or takes back;
// when that is nothing, the slider stays disabled at its design range, the amount
// hidden, and OK books nothing. OK books the amount on cash and debt; both buttons
// refresh the main window and close the sheet.
class ElderMorrekSliderWndw : public SheetFrame {
    Q_OBJECT
  public:
    QPushButton& BankButtons(int64_t index) const { return buttons()(index); }
    QLabel& ElderMorrekText() const { return single<QLabel>("ElderMorrekText"); }
    platform::AmountSlider& ElderMorrekSlider() const {
        return single<platform::AmountSlider>("ElderMorrekSlider");
    }
    platform::UpDownArrows& UpDownArrows1() const {
        return single<platform::UpDownArrows>("UpDownArrows1");
    }
    QLabel& StaticText2() const { return single<QLabel>("StaticText2"); }
    QLabel& StaticText1() const { return single<QLabel>("StaticText1"); }

    void BankButtons_Action(int64_t index);
    void ElderMorrekSlider_ValueChanged();
    void UpDownArrows1_Down();
    void UpDownArrows1_Up();
    void Event_Open() override;
    void SetPagestep();

    // The most that may be borrowed or repaid this showing; 0 when nothing may.
    int64_t maximal = 0;

  protected:
    explicit ElderMorrekSliderWndw(Business business);
    // Whether a button closes the sheet once its bookkeeping is done.
    virtual bool closesAfterBookkeeping() const { return true; }

  private:
    Business business_;
};

}  // namespace moneylender

// Borrowing by slider: up to twice the cash, at most a million; nothing without cash.
class ElderMorrekBorrowSliderWndw : public moneylender::ElderMorrekSliderWndw {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static ElderMorrekBorrowSliderWndw& instance();
    static ElderMorrekBorrowSliderWndw* find();

    ElderMorrekBorrowSliderWndw();
};

// Repaying by slider: up to the smaller of cash and debt, or all the cash with the
// money lender bug on. Its arrows stay enabled when nothing can be repaid.
class ElderMorrekRepaySliderWndw : public moneylender::ElderMorrekSliderWndw {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static ElderMorrekRepaySliderWndw& instance();
    static ElderMorrekRepaySliderWndw* find();

    ElderMorrekRepaySliderWndw();

    void Event_Open() override;

    // Not used by this sheet.
    int64_t LeihWert = 0;
    // Set when the sheet opens; a button's bookkeeping closes the sheet while it is set.
    bool Erledigt = false;

  protected:
    bool closesAfterBookkeeping() const override { return Erledigt; }
};
