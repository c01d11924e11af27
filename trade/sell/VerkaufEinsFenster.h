#pragma once

#include <cstdint>
#include <memory>

#include "trade/sell/SaleRow.h"
#include "trade/sell/SaleSheet.h"

class QGroupBox;
class QLabel;

namespace platform {
class AmountSlider;
class UpDownArrows;
}  // namespace platform

// The one-good sale sheet, for the good in App.ToDealWith: one slider over its stock
// aboard or, in Hong Kong, in the warehouse. It books nothing: OK leaves the amount in
// App.Handel and sets App.au.
class VerkaufEinsFenster : public sell::SaleSheet {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static VerkaufEinsFenster& instance();
    static VerkaufEinsFenster* find();

    VerkaufEinsFenster();

    QGroupBox& KaufGruppe() const { return row_->group(); }
    platform::AmountSlider& KaufSlider() const { return row_->slider(); }
    QLabel& KaufText() const { return row_->centre(); }
    QLabel& LinkeSpalte() const { return row_->left(); }
    QLabel& RechteSpalte() const { return row_->right(); }
    platform::UpDownArrows& UpDownArrows1() const { return row_->arrows(); }
    QWidget& Canvas1() const { return *canvas_; }

    // Handlers.
    void VerkaufButtons_Action(int64_t index) override;
    void KaufSlider_ValueChanged();
    void UpDownArrows1_Down();
    void UpDownArrows1_Up();
    void CheckBox1_Action() override;
    void Timer1_Action() override;
    void Canvas1_ScaleFactorChanged();
    void Event_Open() override;
    void Event_ScaleFactorChanged() override;

    void ZeigeWerte();
    void SetPagestep();

  private:
    void CreateControls();
    // The amount last chosen for the sheet's good, shared with the other sale sheet.
    static int64_t& chosen();

    std::unique_ptr<sell::SaleRow> row_;
    QWidget* canvas_ = nullptr;
};
