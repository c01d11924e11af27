#pragma once

#include <cstdint>

#include "moneylender/MoneylenderSheet.h"

class QLineEdit;

// The moneylender's combined sheet with the loan typed into EditField1 and the
// repayment chosen on ElderMorrekSlider(1). ElderMorrekText(0) and (2) stand under
// the slider's ends, (1) under its middle shows the amount. OK books the chosen
// business on cash and debt and closes, or refuses a loan beyond the limit and stays
// open; Cancel closes. Both refresh the main window once the sheet has closed.
class ElderMorrekFenster1Slider : public moneylender::MoneylenderSheet {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static ElderMorrekFenster1Slider& instance();
    static ElderMorrekFenster1Slider* find();

    ElderMorrekFenster1Slider();

    QLineEdit& EditField1() const { return *editField(); }

    void BankButtons_Action(int64_t index) override;
    void ElderMorrekRadio_Action(int64_t index) override;
    void EditField1_TextChange();
    void Event_Open() override;
    void SetWndwsize() { SetWndwSize(); }

    // The amount typed, as read on every change of the field.
    int64_t LeihWert = 0;
    // The borrowing limit of this showing.
    int64_t maximal = 0;
    // Whether the button handler closes the sheet.
    bool Erledigt = false;

  private:
    void borrowOrRefuse();
    // The field, or the slider with its arrows and amount.
    void enableRepayRow(bool enabled);
};
