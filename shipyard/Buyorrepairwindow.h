#pragma once

#include <QRadioButton>
#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

class QLabel;
class QPushButton;

namespace shell {
class PictureCanvas;
}

// The choice, while a larger ship is on offer, between trading the ship in and
// repairing it. It only leaves the answer in App.ChoosedOption (0 none, 1 buy,
// 2 repair); the engine opens what the answer names.
class Buyorrepairwindow : public platform::Sheet {
    Q_OBJECT
  public:
    Buyorrepairwindow();

    // The open sheet, or a new one.
    static Buyorrepairwindow& instance();
    // The open sheet or nullptr.
    static Buyorrepairwindow* find();

    // The display's scale changed: the sheet is drawn anew at the new scale, and the
    // picture with it.
    void Event_ScaleFactorChanged();
    void Canvas1_ScaleFactorChanged();

    // Element 0 OK, element 1 Cancel.
    void Choosebutton_Action(int64_t index);

    QLabel& StaticText1() const { return *heading_; }
    QLabel& StaticText2() const { return *note_; }
    // Element 0 "Buy Ship", element 1 "Repair Ship".
    QRadioButton& ChooseRadio(int64_t index) const { return radios_(index); }
    QPushButton& Choosebutton(int64_t index) const { return buttons_(index); }
    shell::PictureCanvas& Canvas1() const { return *picture_; }

  private:
    void CreateControls();
    void Event_Open();

    platform::ControlArray<QRadioButton> radios_{"ChooseRadio"};
    platform::ControlArray<QPushButton> buttons_{"Choosebutton"};
    QLabel* heading_ = nullptr;
    QLabel* note_ = nullptr;
    shell::PictureCanvas* picture_ = nullptr;
};
