#pragma once

#include <cstdint>

#include <QGroupBox>
#include <QLabel>

#include "platform/core/CheckedArray.h"
#include "platform/widgets/AmountSlider.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/UpDownArrows.h"
#include "trade/buy/GoodsRows.h"
#include "trade/buy/PurchaseSheet.h"

// The all-goods purchase sheet: one slider with arrows per good, bounded so that the
// whole purchase fits the cash and the free room of the hold or, in Hong Kong, the
// warehouse. It books nothing: OK leaves the amounts in App.Handel and sets App.au.
class KaufFenster : public buy::PurchaseSheet, public trade::GoodsRows {
    Q_OBJECT
  public:
    // The open sheet, or a new one.
    static KaufFenster& instance();
    static KaufFenster* find();

    KaufFenster();

    // Handlers.
    void KaufButtons_Action(int64_t index) override;
    void KaufSlider_ValueChanged(int64_t index);
    void UpDownArrows1_Down(int64_t index);
    void UpDownArrows1_Up(int64_t index);
    void Timer1_Action() override;
    void Event_Open() override;

    // Limits and enabling.
    void VersteckeNuller();
    void ZeigeAlles();
    void Zeigecheckbox1();
    void ResetDisplayMethod();
    void PlaceToShipDisplay() override;
    void PlaceToHouseDisplay() override;
    void SetPagestep();

    // Each good's maximum from the whole cash and the whole room of the target.
    platform::CheckedArray<int64_t, 4> MaxValue;
    // The good used last.
    int64_t ResetDisplayValue = 0;

  private:
    void CreateControls();
    void createRow(int64_t good);
    void arrowStep(int64_t index, int64_t step);
    void writeCentreText(int64_t index, int64_t amount);
    // The free room of the current target, a negative one counting as none.
    int64_t targetRoom() const;
    // Maxima for a new target; amounts above them are cut in goods order.
    void showTargetLimits(int64_t room);
    int64_t amountSum() const;
};
