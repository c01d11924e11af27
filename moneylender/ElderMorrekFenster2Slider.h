#pragma once

#include <array>
#include <cstdint>

#include "moneylender/MoneylenderSheet.h"

// The moneylender's combined sheet with both amounts on sliders, for the player who
// holds the Option key: row 0 borrows up to the limit, row 1 repays. Each row has its
// choice, slider, arrows, amount label and the labels of the slider's ends. OK books
// the chosen row's amount on cash and debt; OK and Cancel refresh the main window and
// close.
class ElderMorrekFenster2Slider : public moneylender::MoneylenderSheet {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static ElderMorrekFenster2Slider& instance();
    static ElderMorrekFenster2Slider* find();

    ElderMorrekFenster2Slider();

    QLabel& ElderMorrekLeft(int64_t index) const { return leftLabels()(index); }
    QLabel& ElderMorrekRight(int64_t index) const { return rightLabels()(index); }

    void BankButtons_Action(int64_t index) override;
    void ElderMorrekRadio_Action(int64_t index) override;
    void Event_Open() override;

    // The borrowing limit of this showing, the loan slider's maximum.
    int64_t maximal = 0;

  private:
    // Gives the row its range and shows its amount; a row never set up offers nothing.
    void setUpRow(int64_t row, int64_t maximum);
    std::array<bool, 2> rowSetUp_{false, false};
};
