#pragma once

#include <QLabel>
#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

class QLineEdit;

// The character-count window the cheats window opens (application-modal): the answer
// line follows every change of the field with its count of characters. OK (Return)
// closes it, and so does the window manager's close; Escape does nothing.
class CountCharsWindow : public platform::Sheet {
    Q_OBJECT
  public:
    CountCharsWindow();

    static CountCharsWindow& instance();
    static CountCharsWindow* find();

    QLineEdit& EditField1() const { return *field_; }
    QLabel& LengthWindow(int64_t index) const { return labels_(index); }
    QPushButton& PushButton1() const { return *ok_; }

    void EditField1_TextChange();
    void PushButton1_Action();
    // The display's scale changed: the window is drawn anew at the new scale.
    void Event_ScaleFactorChanged();

  protected:
    void pressCloseBox() override;

  private:
    QLineEdit* field_ = nullptr;
    platform::ControlArray<QLabel> labels_{"LengthWindow"};
    QPushButton* ok_ = nullptr;
};
