#pragma once

#include <cstdint>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "moneylender/SheetFrame.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/UpDownArrows.h"

class QFrame;
class QLineEdit;

namespace moneylender {

// What both combined moneylender sheets share: OK (1) and Cancel (0), the group box
// titled "Business with Elder Morrek" with the borrow (0) and repay (1) choices, the
// amount sliders with their arrows and amount labels. The sheets book on cash and debt
// themselves; they hand nothing to the turn engine.
class MoneylenderSheet : public SheetFrame {
    Q_OBJECT
  public:
    QPushButton& BankButtons(int64_t index) const { return buttons()(index); }
    QGroupBox& GroupBox1() const { return single<QGroupBox>("GroupBox1"); }
    QRadioButton& ElderMorrekRadio(int64_t index) const { return ElderMorrekRadio_(index); }
    platform::AmountSlider& ElderMorrekSlider(int64_t index) const {
        return ElderMorrekSlider_(index);
    }
    QFrame& Separator1() const { return single<QFrame>("Separator1"); }
    QLabel& ElderMorrekText(int64_t index) const { return ElderMorrekText_(index); }
    platform::UpDownArrows& UpDownArrows1(int64_t index) const { return UpDownArrows1_(index); }

    // Handlers; the index is the member's that raised the event.
    virtual void BankButtons_Action(int64_t index) = 0;
    virtual void ElderMorrekRadio_Action(int64_t index) = 0;
    void ElderMorrekSlider_ValueChanged(int64_t index);
    void UpDownArrows1_Down(int64_t index);
    void UpDownArrows1_Up(int64_t index);

    // The page step of every slider from its maximum.
    void SetPagestep();

  protected:
    explicit MoneylenderSheet(const SheetLayout& layout);

    // Selects the choice as the player's click does, running its handler.
    void selectRadio(int64_t index);

    QLineEdit* editField() const;
    platform::ControlArray<QLabel>& leftLabels() { return ElderMorrekLeft_; }
    platform::ControlArray<QLabel>& rightLabels() { return ElderMorrekRight_; }
    const platform::ControlArray<QLabel>& leftLabels() const { return ElderMorrekLeft_; }
    const platform::ControlArray<QLabel>& rightLabels() const { return ElderMorrekRight_; }

  private:
    void adopt(const ControlRow& row, QWidget* control) override;
    platform::ControlArray<QLabel>& labelArray(const char* set);
    void bindHandlers();

    platform::ControlArray<QRadioButton> ElderMorrekRadio_{"ElderMorrekRadio"};
    platform::ControlArray<platform::AmountSlider> ElderMorrekSlider_{"ElderMorrekSlider"};
    platform::ControlArray<QLabel> ElderMorrekText_{"ElderMorrekText"};
    platform::ControlArray<platform::UpDownArrows> UpDownArrows1_{"UpDownArrows1"};
    platform::ControlArray<QLabel> ElderMorrekLeft_{"ElderMorrekLeft"};
    platform::ControlArray<QLabel> ElderMorrekRight_{"ElderMorrekRight"};
};

}  // namespace moneylender
