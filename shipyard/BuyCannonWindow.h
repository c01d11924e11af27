#pragma once

#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

class QLabel;
class QPushButton;

namespace shell {
class PictureCanvas;
}

// The offer of one cannon. Buy books the purchase when 10 units of hold are free
// beside the cargo and the cash lies strictly above the price. One size for every
// window-size class.
class BuyCannonWindow : public platform::Sheet {
    Q_OBJECT
  public:
    BuyCannonWindow();

    // The open sheet, or a new one.
    static BuyCannonWindow& instance();
    // The open sheet or nullptr.
    static BuyCannonWindow* find();

    // The display's scale changed: the sheet is drawn anew at the new scale, and the
    // picture with it.
    void Event_ScaleFactorChanged();
    void Canvas1_ScaleFactorChanged();

    // Element 0 Buy, element 1 Cancel.
    void BuyCannonButton_Action(int64_t index);

    QLabel& StaticText1() const { return *text_; }
    QPushButton& BuyCannonButton(int64_t index) const { return buttons_(index); }
    shell::PictureCanvas& Canvas1() const { return *picture_; }

  private:
    void CreateControls();
    void Event_Open();

    platform::ControlArray<QPushButton> buttons_{"BuyCannonButton"};
    QLabel* text_ = nullptr;
    shell::PictureCanvas* picture_ = nullptr;
};
