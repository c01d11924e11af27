#pragma once

#include "antiquity/ZebulorSheet.h"

class QLineEdit;

// The land-and-grain dialog on the play window: the question of App.ZebFrage, a field
// and OK (Return; Alt+Return stands for Option-OK, the hidden year entry). Its rules are
// zebulor's (DialogRules.h); a refused entry empties the field and asks again.
class ZebulorDialogFenster : public antiquity::ZebulorWindow<ZebulorDialogFenster> {
    Q_OBJECT
  public:
    ZebulorDialogFenster();

    QLabel& StaticText1() const { return *question_; }
    QLineEdit& EditField1() const { return *field_; }
    QPushButton& PushButton1() const { return *ok_; }

    void PushButton1_Action();

  private:
    void Event_Open();

    QLabel* question_ = nullptr;
    QLineEdit* field_ = nullptr;
    QPushButton* ok_ = nullptr;
};
