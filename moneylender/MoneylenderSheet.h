#pragma once

#include <cstdint>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "moneylender/MoneylenderLayout.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/UpDownArrows.h"
#include "trade/buy/AnchorLayout.h"

class QFrame;
class QLineEdit;

namespace moneylender {

// What both combined moneylender sheets share: the frame titled "Business with Elder
// Morrek", OK (1) and Cancel (0), the group box with the borrow (0) and repay (1)
// choices, the amount sliders with their arrows and amount labels, the width per
// window-size class, and the opening once the sheet is first shown. The sheets book
// on cash and debt themselves; they hand nothing to the turn engine.
class MoneylenderSheet : public platform::Sheet {
    Q_OBJECT
  public:
    QPushButton& BankButtons(int64_t index) const { return BankButtons_(index); }
    QGroupBox& GroupBox1() const { return *GroupBox1_; }
    QRadioButton& ElderMorrekRadio(int64_t index) const { return ElderMorrekRadio_(index); }
    platform::AmountSlider& ElderMorrekSlider(int64_t index) const {
        return ElderMorrekSlider_(index);
    }
    QFrame& Separator1() const { return *Separator1_; }
    QLabel& ElderMorrekText(int64_t index) const { return ElderMorrekText_(index); }
    platform::UpDownArrows& UpDownArrows1(int64_t index) const { return UpDownArrows1_(index); }

    // Handlers; the index is the member's that raised the event.
    virtual void BankButtons_Action(int64_t index) = 0;
    virtual void ElderMorrekRadio_Action(int64_t index) = 0;
    void ElderMorrekSlider_ValueChanged(int64_t index);
    void UpDownArrows1_Down(int64_t index);
    void UpDownArrows1_Up(int64_t index);
    virtual void Event_Open() = 0;
    void Event_ScaleFactorChanged();

    // The page step of every slider from its maximum.
    void SetPagestep();
    // The width for App.WndwSize; any other class keeps the width.
    void SetWndwSize();

  protected:
    explicit MoneylenderSheet(const SheetLayout& layout);

    // Selects the choice as the player's click does, running its handler.
    void selectRadio(int64_t index);

    QLineEdit* editField() const { return EditField1_; }
    platform::ControlArray<QLabel>& leftLabels() { return ElderMorrekLeft_; }
    platform::ControlArray<QLabel>& rightLabels() { return ElderMorrekRight_; }
    const platform::ControlArray<QLabel>& leftLabels() const { return ElderMorrekLeft_; }
    const platform::ControlArray<QLabel>& rightLabels() const { return ElderMorrekRight_; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateControls(const SheetLayout& layout);
    QWidget* createControl(const ControlRow& row);
    platform::ControlArray<QLabel>& labelArray(const char* set);
    void bindHandlers();

    const SheetLayout& layout_;
    trade::AnchorLayout anchors_;
    bool opened_ = false;

    platform::ControlArray<QPushButton> BankButtons_{"BankButtons"};
    platform::ControlArray<QRadioButton> ElderMorrekRadio_{"ElderMorrekRadio"};
    platform::ControlArray<platform::AmountSlider> ElderMorrekSlider_{"ElderMorrekSlider"};
    platform::ControlArray<QLabel> ElderMorrekText_{"ElderMorrekText"};
    platform::ControlArray<platform::UpDownArrows> UpDownArrows1_{"UpDownArrows1"};
    platform::ControlArray<QLabel> ElderMorrekLeft_{"ElderMorrekLeft"};
    platform::ControlArray<QLabel> ElderMorrekRight_{"ElderMorrekRight"};
    QGroupBox* GroupBox1_ = nullptr;
    QFrame* Separator1_ = nullptr;
    QLineEdit* EditField1_ = nullptr;
};

}  // namespace moneylender
