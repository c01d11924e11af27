#pragma once

#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "trade/buy/AnchorLayout.h"

class QLabel;
class QPushButton;

namespace shell {
class PictureCanvas;
}

// The offer to trade the ship in for one with 50 more units of hold. Buy books the
// whole purchase when the cash lies strictly above the price. The sheet and its
// picture take their size from the window-size class; the picture follows the
// desktop's light or dark appearance.
class BuyShipWindow : public platform::Sheet {
    Q_OBJECT
  public:
    BuyShipWindow();

    // The open sheet, or a new one.
    static BuyShipWindow& instance();
    // The open sheet or nullptr.
    static BuyShipWindow* find();

    // The display's scale changed: the sheet is drawn anew at the new scale, and the
    // picture with it.
    void Event_ScaleFactorChanged();
    void Canvas1_ScaleFactorChanged();

    // Element 0 Buy, element 1 Cancel.
    void BuyShipButton_Action(int64_t index);
    // The sheet's and the picture's size for App.WndwSize.
    void SetWndwSize();

    QLabel& StaticText1() const { return *text_; }
    QPushButton& BuyShipButton(int64_t index) const { return buttons_(index); }
    shell::PictureCanvas& Canvas1() const { return *picture_; }

  private:
    void CreateControls();
    void Event_Open();

    trade::AnchorLayout anchors_;
    platform::ControlArray<QPushButton> buttons_{"BuyShipButton"};
    QLabel* text_ = nullptr;
    shell::PictureCanvas* picture_ = nullptr;
};
