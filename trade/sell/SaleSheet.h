#pragma once

#include <QPushButton>
#include <cstdint>

#include "trade/buy/TradeSheet.h"

namespace sell {

// A trade sheet that sells: the "Sell out of warehouse" box and the sale question.
class SaleSheet : public trade::TradeSheet {
    Q_OBJECT
  public:
    // index 0 OK, 1 Cancel.
    QPushButton& VerkaufButtons(int64_t index) const { return button(index); }

    virtual void VerkaufButtons_Action(int64_t index) = 0;

  protected:
    explicit SaleSheet(QSize designSize);

    void buttonAction(int64_t index) override { VerkaufButtons_Action(index); }
};

}  // namespace sell
