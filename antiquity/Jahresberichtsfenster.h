#pragma once

#include <array>
#include <cstdint>

#include "antiquity/ZebulorSheet.h"

// The annual report on the play window: page 1 (years, harvest, rats, granary), the
// first press page 2 (newcomers, dead, citizens, land and price), the second closes it.
class Jahresberichtsfenster : public antiquity::ZebulorWindow<Jahresberichtsfenster> {
    Q_OBJECT
  public:
    Jahresberichtsfenster();

    QLabel& StaticTextTitle() const { return *title_; }
    QLabel& StaticText1() const { return *lines_[0]; }
    QLabel& StaticText2() const { return *lines_[1]; }
    QLabel& StaticText3() const { return *lines_[2]; }
    QLabel& StaticText4() const { return *lines_[3]; }
    QPushButton& PushButton1() const { return *button_; }

    // The page counter: 1, 2, then 3 closes the window.
    int64_t Meldungsrunde = 0;

    void PushButton1_Action();

  private:
    void Event_Open();
    void showPage(int64_t page);

    std::array<QLabel*, 4> lines_{};
    QLabel* title_ = nullptr;
    QPushButton* button_ = nullptr;
};
