#pragma once

#include <array>
#include <cstdint>

#include <QLabel>
#include <QPushButton>

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Sheet.h"

class PortTile;

// The "Quit Trading" sheet: the seven ports as tiles, OK sails to the selected one,
// Cancel leaves everything as it was. Each opening starts with Hong Kong selected,
// wherever the ship lies, and OK sails even to the port the ship is in.
class LeavePort : public platform::Sheet {
    Q_OBJECT
  public:
    LeavePort();

    // The open sheet, or a new one.
    static LeavePort& instance();
    // The open sheet or nullptr.
    static LeavePort* find();

    // Element 0 OK, element 1 Cancel.
    void QuitTradingButton_Action(int64_t index);
    // A press on tile n selects port n.
    void NeuerOrt_MouseDown(int64_t n);
    // Lays the sheet out for App.WndwSize.
    void SetWndwSize();
    // Repaints the seven tiles, so they show the selection as it stands.
    void SetNeuerOrtMethod();

    QPushButton& QuitTradingButton(int64_t index) const { return buttons_(index); }
    QLabel& LeaveportText(int64_t index) const { return texts_(index); }
    // Tiles 0 to 6 (NeuerOrt0 to NeuerOrt6).
    PortTile& NeuerOrt(int64_t n) const;

    // The selected destination, a port index 0 to 6.
    int64_t Hafen = 0;

  private:
    void CreateControls();
    void Event_Open();
    void departure();

    platform::ControlArray<QPushButton> buttons_{"QuitTradingButton"};
    platform::ControlArray<QLabel> texts_{"LeaveportText"};
    std::array<PortTile*, 7> tiles_{};
};
