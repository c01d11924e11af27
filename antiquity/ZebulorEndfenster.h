#pragma once

#include <QLabel>

#include "antiquity/ZebulorSheet.h"
#include "platform/widgets/ControlArray.h"

// The end of a reign by old age or retirement: the years and the summary against the
// starting values, on the main window. Its button returns to the trading game.
class ZebulorEndfenster : public antiquity::ZebulorWindow<ZebulorEndfenster> {
    Q_OBJECT
  public:
    ZebulorEndfenster();

    shell::PictureCanvas& Canvas1() const { return *canvas_; }
    QLabel& EndStaticText(int64_t index) const { return labels_(index); }
    QPushButton& PushButton1() const { return *button_; }

    void PushButton1_Action();

  private:
    void Event_Open();

    shell::PictureCanvas* canvas_ = nullptr;
    platform::ControlArray<QLabel> labels_{"EndStaticText"};
    QPushButton* button_ = nullptr;
};
