#pragma once

#include <cstdint>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "moneylender/SheetFrame.h"

// The toolbar's borrow sheet with the amount typed into EditField1. OK lends the
// amount up to twice the cash (at most a million) and closes; a loan beyond the limit
// or below 0 is refused with Elder Morrek's words, the field emptied and the sheet
// left open; an amount of 0 lends nothing and closes. Cancel closes. Every press
// refreshes the main window. Without cash the field is disabled and OK lends nothing.
class ElderMorrekBorrowTextWndw : public moneylender::SheetFrame {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static ElderMorrekBorrowTextWndw& instance();
    static ElderMorrekBorrowTextWndw* find();

    ElderMorrekBorrowTextWndw();

    QPushButton& BankButtons(int64_t index) const { return buttons()(index); }
    QLabel& StaticText1() const { return single<QLabel>("StaticText1"); }
    QLineEdit& EditField1() const { return single<QLineEdit>("EditField1"); }
    QLabel& StaticText2() const { return single<QLabel>("StaticText2"); }

    void BankButtons_Action(int64_t index);
    void EditField1_TextChange();
    void Event_Open() override;

    // The amount typed, as read on every change of the field.
    int64_t LeihWert = 0;
    // The borrowing limit of this showing; 0 without cash.
    int64_t maximal = 0;
    // Whether the button handler closes the sheet.
    bool Erledigt = false;

  private:
    void lendOrRefuse();
};
