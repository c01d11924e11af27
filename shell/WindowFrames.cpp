#include "shell/WindowFrames.h"

#include <QWidget>
#include <cstring>
#include <string>

#include "platform/core/Failures.h"
#include "platform/widgets/TitleBar.h"

namespace shell {

namespace {

using platform::CloseButton;
using platform::MinimizeButton;
using platform::NoTitleBarButtons;
using platform::ZoomButton;

}  // namespace

const std::vector<WindowFrame>& windowFrames() {
    // Sheets and modal dialogs are dialogs of the main window; the comprador's message
    // and the help windows float above the program's windows (platform::makeFloating).
    // The main window's close button asks like Quit; the full-screen button of the
    // design has no counterpart on the desktop's window managers.
    static const std::vector<WindowFrame> frames = {
        {"Fenster1", Qt::Window, MinimizeButton | CloseButton},
        {"StartFenster", Qt::Dialog, CloseButton | MinimizeButton},
        {"NeuesSpielFenster640", Qt::Dialog, NoTitleBarButtons},
        {"Endwindow640", Qt::Dialog, NoTitleBarButtons},
        {"AboutWindow", Qt::Dialog, CloseButton | MinimizeButton | ZoomButton},
        {"KaufFenster", Qt::Dialog, NoTitleBarButtons},
        {"KaufEinsFenster", Qt::Dialog, NoTitleBarButtons},
        {"VerkaufsFenster", Qt::Dialog, CloseButton},
        {"VerkaufEinsFenster", Qt::Dialog, CloseButton},
        {"EreignisfensterDialog", Qt::Dialog, MinimizeButton},
        {"EreignisfensterMsg", Qt::Tool, CloseButton | MinimizeButton | ZoomButton},
        {"LeavePort", Qt::Dialog, CloseButton},
        {"ElderMorrekFenster1Slider", Qt::Dialog, NoTitleBarButtons},
        {"ElderMorrekFenster2Slider", Qt::Dialog, NoTitleBarButtons},
        {"Hilfefenster", Qt::Tool, CloseButton | MinimizeButton | ZoomButton},
        {"HilfeOriginalFenster", Qt::Tool, CloseButton | MinimizeButton | ZoomButton},
        {"HilfeGeldgeberFenster", Qt::Tool, CloseButton | MinimizeButton | ZoomButton},
        {"BankBesuchen", Qt::Dialog, NoTitleBarButtons},
        {"BankDepositWndw", Qt::Dialog, NoTitleBarButtons},
        {"BankWithDrawWndw", Qt::Dialog, NoTitleBarButtons},
        {"Buyorrepairwindow", Qt::Dialog, NoTitleBarButtons},
        {"BuyShipWindow", Qt::Dialog, NoTitleBarButtons},
        {"BuyCannonWindow", Qt::Dialog, NoTitleBarButtons},
        // A sheet takes no minimise button: minimised, it would leave the main window
        // blocked with nothing to answer.
        {"ReparaturFenster", Qt::Dialog, CloseButton | ZoomButton},
        {"ReparaturfensterKlein", Qt::Dialog, NoTitleBarButtons},
        {"SchiffDestr", Qt::Dialog, NoTitleBarButtons},
        {"ElderMorrekBorrowTextWndw", Qt::Dialog, NoTitleBarButtons},
        {"ElderMorrekBorrowSliderWndw", Qt::Dialog, NoTitleBarButtons},
        {"ElderMorrekRepaySliderWndw", Qt::Dialog, NoTitleBarButtons},
        {"Donatewindow", Qt::Dialog, NoTitleBarButtons},
        {"TransferCargoWindow", Qt::Dialog, NoTitleBarButtons},
        {"Piratenfenster", Qt::Dialog, NoTitleBarButtons},
        {"Piratenfenster1024", Qt::Dialog, NoTitleBarButtons},
        {"Piratenfenster1600", Qt::Dialog, NoTitleBarButtons},
        {"ZebulorSpielfenster", Qt::Dialog, NoTitleBarButtons},
        {"ZebulorStartfenster", Qt::Dialog, NoTitleBarButtons},
        {"ZebulorAdviseWindow", Qt::Dialog, NoTitleBarButtons},
        {"ZebulorDialogFenster", Qt::Dialog, NoTitleBarButtons},
        {"Jahresberichtsfenster", Qt::Dialog, NoTitleBarButtons},
        {"ZebDialogfenster", Qt::Dialog, NoTitleBarButtons},
        // A dialog of its own rather than a sheet, with its minimise button.
        {"ZebMsgfenster", Qt::Dialog, MinimizeButton},
        {"ZebulorEndfenster", Qt::Dialog, NoTitleBarButtons},
        {"ZufallswortFenster", Qt::Dialog, NoTitleBarButtons},
        {"Rauswerfen", Qt::Dialog, NoTitleBarButtons},
        {"SaveGamesWndw", Qt::Dialog, NoTitleBarButtons},
        {"DmgWndw", Qt::Dialog, CloseButton},
        // A movable modal dialog of its own rather than a sheet.
        {"Voreinstellungen", Qt::Dialog, CloseButton | MinimizeButton},
        {"CheatsWindow", Qt::Dialog, NoTitleBarButtons},
        {"CountCharsWindow", Qt::Dialog, NoTitleBarButtons},
        // The commands palette floats like the help windows, with a title alone.
        {"CommandsWindow", Qt::Tool, NoTitleBarButtons},
    };
    return frames;
}

const WindowFrame& windowFrame(const char* window) {
    for (const WindowFrame& frame : windowFrames())
        if (std::strcmp(frame.window, window) == 0) return frame;
    throw platform::NilObjectException(std::string("no window frame for ") + window);
}

void frameWindow(QWidget* window, const char* name) {
    const WindowFrame& frame = windowFrame(name);
    window->setObjectName(QString::fromLatin1(name));
    platform::setTitleBar(window, frame.type, frame.buttons);
}

}  // namespace shell
