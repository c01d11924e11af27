#pragma once

#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

class QLabel;
class QLineEdit;

// The cheats window: a sheet on the main window that takes a typed cheat code. OK
// (Return) runs every matching code; Cancel closes; Escape does nothing and the window
// manager's close acts as Cancel.
class CheatsWindow : public platform::Sheet {
    Q_OBJECT
  public:
    CheatsWindow();

    static CheatsWindow& instance();
    static CheatsWindow* find();

    QPushButton& CheatsButtons(int64_t index) const { return buttons_(index); }
    QLabel& StaticText1() const { return *prompt_; }
    QLineEdit& EditField1() const { return *field_; }

    void CheatsButtons_Action(int64_t index);
    // The display's scale changed: the sheet is drawn anew at the new scale.
    void Event_ScaleFactorChanged();

    // The antiquity game's start window is to open at the end of this press.
    bool Zblr = false;

  protected:
    void pressCloseBox() override;

  private:
    QLabel* prompt_ = nullptr;
    QLineEdit* field_ = nullptr;
    platform::ControlArray<QPushButton> buttons_{"CheatsButtons"};
};
