#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>

#include "bank/AmountRow.h"
#include "bank/BankSheet.h"

class QLabel;

namespace bank {

// Where the controls of a single-amount bank sheet stand at its design width, and the
// widths for window-size classes 0, 1 and 2 (any other class keeps the design width).
struct AmountWindowDesign {
    Direction direction;
    QSize window;
    QRect ok;
    QRect cancel;
    QRect slider;
    QRect arrows;
    QRect text;
    QRect question;
    QRect heading;
    QRect canvas;
    std::array<int, 3> widths;
};

// The deposit and the withdrawal sheet of the toolbar's bank menu: one slider over the
// cash or the bank balance of the moment of opening, from 1 up. It books itself on OK;
// Cancel books nothing; either closes the sheet and refreshes the main window.
class BankAmountWindow : public BankSheet {
    Q_OBJECT
  public:
    platform::AmountSlider& BankSlider() const { return *slider_; }
    platform::UpDownArrows& UpDownArrows1() const { return *arrows_; }
    QLabel& BankText() const { return *text_; }
    QLabel& StaticText2() const { return *question_; }
    QLabel& StaticText1() const { return *heading_; }

    void BankSlider_ValueChanged();
    void UpDownArrows1_Down();
    void UpDownArrows1_Up();
    // Runs once, as the sheet is created, before it is shown.
    void Event_Open();
    void SetPagestep();
    void SetWndwSize();

  protected:
    BankAmountWindow(const AmountWindowDesign& design, const char* name);

    // A sheet opened without money has a disabled slider: OK then books nothing.
    void bookChosenAmount() override;

  private:
    void CreateControls();

    AmountWindowDesign design_;
    platform::AmountSlider* slider_ = nullptr;
    platform::UpDownArrows* arrows_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* question_ = nullptr;
    QLabel* heading_ = nullptr;
    std::unique_ptr<AmountRow> row_;
};

// The designs of the two sheets.
const AmountWindowDesign& depositDesign();
const AmountWindowDesign& withdrawalDesign();

}  // namespace bank

// Cash into the bank.
class BankDepositWndw final : public bank::BankAmountWindow {
    Q_OBJECT
  public:
    // The open sheet, or a new one (created and opened, not yet shown).
    static BankDepositWndw& instance();
    static BankDepositWndw* find();

    BankDepositWndw();
};

// Money from the bank into cash.
class BankWithDrawWndw final : public bank::BankAmountWindow {
    Q_OBJECT
  public:
    static BankWithDrawWndw& instance();
    static BankWithDrawWndw* find();

    BankWithDrawWndw();
};
