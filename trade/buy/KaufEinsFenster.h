#pragma once

#include <cstdint>

#include "platform/core/CheckedArray.h"
#include "trade/buy/PurchaseSheet.h"

class QGroupBox;
class QLabel;

namespace platform {
class AmountSlider;
class UpDownArrows;
}  // namespace platform

// The one-good purchase sheet, for the good in App.ToDealWith: one slider bounded by
// what the cash buys and the free room of the hold or, in Hong Kong, the warehouse.
// It books nothing: OK leaves the amount in App.Handel and sets App.au.
class KaufEinsFenster : public buy::PurchaseSheet {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static KaufEinsFenster& instance();
    static KaufEinsFenster* find();

    KaufEinsFenster();

    QGroupBox& KaufGruppe() const { return *group_; }
    platform::AmountSlider& KaufSlider() const { return *slider_; }
    QLabel& KaufText() const { return *centreText_; }
    QLabel& LinkeSpalte() const { return *leftLabel_; }
    QLabel& RechteSpalte() const { return *rightLabel_; }
    platform::UpDownArrows& UpDownArrows1() const { return *arrows_; }

    // Handlers.
    void KaufButtons_Action(int64_t index) override;
    void KaufSlider_ValueChanged();
    void UpDownArrows1_Down();
    void UpDownArrows1_Up();
    void Timer1_Action() override;
    void Event_Open() override;

    // Limits and enabling.
    void VersteckeNuller();
    void ZeigeAlles();
    void Zeigecheckbox1();
    void PlaceToShipDisplay() override;
    void PlaceToHouseDisplay() override;
    void SetPagestep();

    // The maximum last given to the slider.
    int64_t MaxValue = 0;

  private:
    void CreateControls();
    void arrowStep(int64_t step);
    // The slider's maximum for the target's room; an amount above it is cut to it.
    void showLimit(int64_t room);
    void writeCentreText(int64_t amount);
    // The slider, the arrows and the three texts.
    void enableAmountControls(bool enabled);

    QGroupBox* group_ = nullptr;
    platform::AmountSlider* slider_ = nullptr;
    QLabel* centreText_ = nullptr;
    QLabel* leftLabel_ = nullptr;
    QLabel* rightLabel_ = nullptr;
    platform::UpDownArrows* arrows_ = nullptr;
};
