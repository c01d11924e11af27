#pragma once

#include <QPushButton>
#include <QWidget>
#include <cstdint>

#include "platform/widgets/ControlArray.h"

// The commands window: a small floating palette of ten buttons, one for each command
// of the Commands menu. It holds no game data; it remembers where it stood in
// App.FensterpositionenH/V(0) for the run of the program.
class CommandsWindow : public QWidget {
    Q_OBJECT
  public:
    CommandsWindow();

    // The open palette, or a new one, which places itself and shows.
    static CommandsWindow& instance();
    // The open palette or nullptr; never creates one.
    static CommandsWindow* find();
    // The Window menu: opens the palette or brings the open one to the front.
    static void showShared();

    QPushButton& CommandBtns(int64_t index) const { return buttons_(index); }

    // Runs the command of the pressed button, unless a sheet or modal dialog of the
    // program is open: then the press is ignored (no trade booked twice, no departure
    // in the middle of a fight).
    void CommandBtns_Action(int64_t index);
    void Event_Open();
    void Event_Close();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();

    platform::ControlArray<QPushButton> buttons_{"CommandBtns"};
};
