#pragma once

#include "antiquity/ZebulorSheet.h"
#include "platform/widgets/ControlArray.h"

// The abdication question after each of the years 1 to 79: Continue… (0, Return) or
// Retire (1, Escape). Shown on the play window without waiting; the play window acts
// on the answer at its next press.
class ZebDialogfenster : public antiquity::ZebulorWindow<ZebDialogfenster> {
    Q_OBJECT
  public:
    ZebDialogfenster();

    shell::PictureCanvas& Canvas1() const { return *canvas_; }
    QLabel& StaticText1() const { return *text_; }
    QPushButton& ZebDialogButtons(int64_t index) const { return buttons_(index); }

    void ZebDialogButtons_Action(int64_t index);

  private:
    shell::PictureCanvas* canvas_ = nullptr;
    QLabel* text_ = nullptr;
    platform::ControlArray<QPushButton> buttons_{"ZebDialogButtons"};
};
