#pragma once

#include "antiquity/ZebulorSheet.h"
#include "platform/widgets/ControlArray.h"

class QLineEdit;

// The word scramble that the cheats window opens (application-modal, it waits):
//     ZufallswortFenster::instance().showApplicationModal();
// Check (1, Return) shows the typed word's letters in a random order; Close (0, Escape).
class ZufallswortFenster : public antiquity::ZebulorWindow<ZufallswortFenster> {
    Q_OBJECT
  public:
    ZufallswortFenster();

    QLineEdit& EditField1() const { return *field_; }
    QLabel& LengthWindow() const { return *prompt_; }
    QPushButton& PushButton1(int64_t index) const { return buttons_(index); }
    QLabel& AntwortFeld() const { return *answer_; }

    void PushButton1_Action(int64_t index);

  private:
    QLineEdit* field_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* answer_ = nullptr;
    platform::ControlArray<QPushButton> buttons_{"PushButton1"};
};
