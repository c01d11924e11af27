#pragma once

#include "antiquity/ZebulorSheet.h"

// The servant's message, chosen by App.ZebMitteilung when the window is built. Shown
// modally on the play window; the Window menu's "O Nefrak!" only brings an open one
// to the front.
class ZebMsgfenster : public antiquity::ZebulorWindow<ZebMsgfenster> {
    Q_OBJECT
  public:
    ZebMsgfenster();

    // The open window, or a new one with the message of the current code.

    shell::PictureCanvas& Canvas1() const { return *canvas_; }
    QLabel& StaticText1() const { return *text_; }
    QPushButton& PushButton1() const { return *button_; }

    void PushButton1_Action();

  private:
    void Event_Open();

    shell::PictureCanvas* canvas_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* button_ = nullptr;
};
