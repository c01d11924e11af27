#pragma once

#include <QLabel>

#include "antiquity/ZebulorSheet.h"
#include "platform/widgets/ControlArray.h"

class QCheckBox;

// The start of a reign: OK (1) gives the town its starting values and opens the advice
// or the play window; Cancel (0) changes nothing. Opened from "New Zebulor" (modal
// within the main window) and from the cheats window (showWithin, without waiting):
//     ZebulorStartfenster::instance().showWithin();
class ZebulorStartfenster : public antiquity::ZebulorWindow<ZebulorStartfenster> {
    Q_OBJECT
  public:
    ZebulorStartfenster();

    QLabel& ZebulorTitelZeile(int64_t index) const { return titles_(index); }
    QLabel& ImageWell1() const { return *well_; }
    QCheckBox& CheckBox1() const { return *advice_; }
    QPushButton& ZebulorStart(int64_t index) const { return buttons_(index); }

    void ZebulorStart_Action(int64_t index);

  private:
    platform::ControlArray<QLabel> titles_{"ZebulorTitelZeile"};
    QLabel* well_ = nullptr;
    QCheckBox* advice_ = nullptr;
    platform::ControlArray<QPushButton> buttons_{"ZebulorStart"};
};
