#pragma once

#include "antiquity/ZebulorSheet.h"

class QTextEdit;

// The servant's advice before the first year; its button opens the play window.
class ZebulorAdviseWindow : public antiquity::ZebulorWindow<ZebulorAdviseWindow> {
    Q_OBJECT
  public:
    ZebulorAdviseWindow();

    QPushButton& PushButton1() const { return *button_; }
    QTextEdit& EditField1() const { return *text_; }

    void PushButton1_Action();

  private:
    QPushButton* button_ = nullptr;
    QTextEdit* text_ = nullptr;
};
