#pragma once

#include <QLabel>
#include <QRadioButton>
#include <cstdint>
#include <memory>

#include "bank/AmountRow.h"
#include "bank/BankSheet.h"
#include "platform/core/CheckedArray.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/UpDownArrows.h"

class QFrame;
class QGroupBox;

// The combined bank sheet of the Commands menu: a deposit row (index 0) over the cash
// and a withdrawal row (index 1) over the bank balance, each with a radio button, a
// slider from 1 up, arrows and an amount text. Only the chosen row is usable; OK books
// its amount, Cancel nothing, and either closes the sheet and refreshes the main window.
class BankBesuchen : public bank::BankSheet {
    Q_OBJECT
  public:
    // The open sheet, or a new one (created and opened, not yet shown).
    static BankBesuchen& instance();
    static BankBesuchen* find();

    BankBesuchen();

    QGroupBox& GroupBox1() const { return *group_; }
    QRadioButton& BankRadio(int64_t index) const { return radios_(index); }
    platform::AmountSlider& BankSlider(int64_t index) const { return sliders_(index); }
    QLabel& BankText(int64_t index) const { return texts_(index); }
    QFrame& Separator1() const { return *separator_; }
    platform::UpDownArrows& BankArrows(int64_t index) const { return arrows_(index); }

    void BankRadio_Action(int64_t index);
    void BankSlider_ValueChanged(int64_t index);
    void BankArrows_Down(int64_t index);
    void BankArrows_Up(int64_t index);
    // Runs once, as the sheet is created, before it is shown.
    void Event_Open();
    void SetPagestep();
    void SetWndwSize();

  protected:
    // The chosen row's amount; with no row chosen, nothing.
    void bookChosenAmount() override;

  private:
    void CreateControls();
    void addRadio(int64_t index);
    void addSlider(int64_t index);
    void addText(int64_t index);
    void addArrows(int64_t index);
    bank::AmountRow& row(int64_t index) const { return *rows_(index); }

    QGroupBox* group_ = nullptr;
    QFrame* separator_ = nullptr;
    platform::ControlArray<QRadioButton> radios_{"BankRadio"};
    platform::ControlArray<platform::AmountSlider> sliders_{"BankSlider"};
    platform::ControlArray<QLabel> texts_{"BankText"};
    platform::ControlArray<platform::UpDownArrows> arrows_{"BankArrows"};
    platform::CheckedArray<std::unique_ptr<bank::AmountRow>, 2> rows_;
};
