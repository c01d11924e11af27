#pragma once

#include <QLabel>
#include <cstdint>
#include <string>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"
#include "trade/buy/AnchorLayout.h"

class QGroupBox;
class QPushButton;

namespace platform {
class AmountSlider;
}

// The partial-repair sheet: the player chooses on a slider the condition to repair
// to and pays target x price per percent. Its width follows the window-size class
// (450, 500 or 600) and the player may widen it up to 1024; the height stays 264.
// Both buttons close it and refresh the main window.
class ReparaturFenster : public platform::Sheet {
    Q_OBJECT
  public:
    ReparaturFenster();

    // The open sheet, or a new one.
    static ReparaturFenster& instance();
    // The open sheet or nullptr.
    static ReparaturFenster* find();

    // The display's scale changed: the sheet is drawn anew at the new scale.
    void Event_ScaleFactorChanged();

    // Element 0 Cancel, element 1 OK.
    void ShipButtons_Action(int64_t index);
    void Slider1_ValueChanged();
    // The width for App.WndwSize; any other class keeps the design width.
    void SetWndwSize();

    QLabel& Beginn() const { return *beginn_; }
    QLabel& StaticText1() const { return *offer_; }
    QPushButton& ShipButtons(int64_t index) const { return buttons_(index); }
    QGroupBox& GroupBox1() const { return *group_; }
    QLabel& ProzentVonBis(int64_t index) const { return ends_(index); }
    platform::AmountSlider& Slider1() const { return *slider_; }
    QLabel& Auswahltext() const { return *selection_; }

    int64_t Kosten = 0;
    int64_t Min = 0;
    int64_t Vorgabe = 0;
    int64_t Max = 0;
    int64_t ZuReparieren = 0;
    int64_t Gesamtkosten = 0;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateControls();
    void Event_Open();
    void showSelection(const std::string& text);

    trade::AnchorLayout anchors_;
    platform::ControlArray<QPushButton> buttons_{"ShipButtons"};
    platform::ControlArray<QLabel> ends_{"ProzentVonBis"};
    QLabel* beginn_ = nullptr;
    QLabel* offer_ = nullptr;
    QGroupBox* group_ = nullptr;
    platform::AmountSlider* slider_ = nullptr;
    QLabel* selection_ = nullptr;
};
