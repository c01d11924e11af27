#pragma once

#include <QLabel>
#include <cstdint>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

class QPushButton;

namespace shell {
class PictureCanvas;
}

// The full-repair sheet for a ship at 99 % or more: one offer, a repair to 100 at
// 100 x the price per percent, with OK and Cancel. One size for every window-size
// class. Both buttons close it and refresh the main window.
class ReparaturfensterKlein : public platform::Sheet {
    Q_OBJECT
  public:
    ReparaturfensterKlein();

    // The open sheet, or a new one.
    static ReparaturfensterKlein& instance();
    // The open sheet or nullptr.
    static ReparaturfensterKlein* find();

    // The display's scale changed: the sheet is drawn anew at the new scale, and the
    // picture with it.
    void Event_ScaleFactorChanged();
    void Canvas1_ScaleFactorChanged();

    // Element 0 OK, element 1 Cancel.
    void Repairbutton_Action(int64_t index);

    // Element 0 the damage line, element 1 the offer or the shortfall.
    QLabel& Reparaturtext(int64_t index) const { return texts_(index); }
    QPushButton& Repairbutton(int64_t index) const { return buttons_(index); }
    shell::PictureCanvas& Canvas1() const { return *picture_; }

    int64_t Gesamtkosten = 0;
    int64_t Kosten = 0;
    int64_t Min = 0;
    int64_t ZuReparieren = 0;

  private:
    void CreateControls();
    void Event_Open();

    platform::ControlArray<QLabel> texts_{"Reparaturtext"};
    platform::ControlArray<QPushButton> buttons_{"Repairbutton"};
    shell::PictureCanvas* picture_ = nullptr;
};
