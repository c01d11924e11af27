#pragma once

#include <QPushButton>
#include <cstdint>

#include "platform/core/CheckedArray.h"
#include "trade/buy/TradeSheet.h"

namespace buy {

// A trade sheet that buys: the picture, and the choice between the hold and the
// warehouse with the room left in each.
class PurchaseSheet : public trade::TradeSheet {
    Q_OBJECT
  public:
    // index 0 OK, 1 Cancel.
    QPushButton& KaufButtons(int64_t index) const { return button(index); }
    QWidget& Canvas1() const { return *canvas_; }

    virtual void KaufButtons_Action(int64_t index) = 0;
    void Canvas1_ScaleFactorChanged();

    // Ticking the box buys into the warehouse, clearing it into the hold.
    void CheckBox1_Action() override;
    // Limits for the hold and for the warehouse.
    virtual void PlaceToShipDisplay() = 0;
    virtual void PlaceToHouseDisplay() = 0;
    void SetPlaceToWarehouse();

    // Cash left after the cost of the amount changed last.
    int64_t Restgeld = 0;
    // Room left in the hold (0) and the warehouse (1) after the chosen amounts.
    platform::CheckedArray<int64_t, 2> Restfrei;
    // The target: 0 the hold, 1 the warehouse.
    int64_t rf = 0;

  protected:
    explicit PurchaseSheet(QSize designSize);

    // The hold, and in Hong Kong the warehouse when the hold is exactly full (an
    // overloaded ship stays with the hold); the box is usable in Hong Kong only.
    void chooseTarget();

    void addCanvas(const QRect& rect) { canvas_ = TradeSheet::addCanvas(rect); }

    void buttonAction(int64_t index) override { KaufButtons_Action(index); }
    void screenChanged() override;

  private:
    QWidget* canvas_ = nullptr;
};

}  // namespace buy
