#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The windows the game rules open. Each is shown modally within the main window
// and the call returns when it has closed; the window reads and writes App.
enum class Window {
    NeuesSpielFenster640,
    Endwindow640,
    StartFenster,
    EreignisfensterDialog,
    KaufFenster,
    KaufEinsFenster,
    VerkaufsFenster,
    VerkaufEinsFenster,
    TransferCargoWindow,
    BuyShipWindow,
    Buyorrepairwindow,
    BuyCannonWindow,
    SchiffDestr,
    ReparaturfensterKlein,
    ReparaturFenster,
    Donatewindow,
    ElderMorrekFenster1Slider,
    ElderMorrekFenster2Slider,
    ElderMorrekBorrowSliderWndw,
    ElderMorrekBorrowTextWndw,
    ElderMorrekRepaySliderWndw,
    BankDepositWndw,
    BankWithDrawWndw,
    Piratenfenster,
    Piratenfenster1024,
    Piratenfenster1600,
    // The jettison dialog: modal within the open encounter window, not the main window.
    Rauswerfen,
    LeavePort,
    BankBesuchen,
    SaveGamesWndw,
    CheatsWindow,
    CountCharsWindow,
    Voreinstellungen,
    // The disk-image notice: application-modal, shown at start-up before the main window.
    DmgWndw,
    ZebulorStartfenster,
    // Shown without blocking (Shell::showWindow): an open one comes to the front.
    Fenster1,
    AboutWindow,
    Hilfefenster,
    HilfeOriginalFenster,
    HilfeGeldgeberFenster,
    ZebMsgfenster,
    CommandsWindow,
    // The antiquity game's windows on its play window: modal (the press waits), the
    // abdication question shown without waiting. Its play and end windows are shown
    // without waiting; refreshWindow(ZebulorSpielfenster) refreshes the report lines.
    ZebulorSpielfenster,
    ZebulorDialogFenster,
    Jahresberichtsfenster,
    ZebDialogfenster,
    ZebulorEndfenster,
    ZebulorAdviseWindow,
    ZufallswortFenster,
};

// What the player is asked for in the desktop's file dialog.
struct FileChoice {
    enum class Purpose { Open, Save };
    Purpose purpose = Purpose::Open;
    // Open: offer every file, not only saved games (the Option key was held).
    bool anyFileType = false;
    // Save: the file name suggested.
    std::string suggestedName;
};

// The one narrow way from the game rules to the screen. The Qt shell implements
// it; tests replace it with a scripted double.
class Shell {
  public:
    virtual ~Shell() = default;

    // Shows the window modally within the main window; returns when it closed.
    virtual void showModal(Window window) = 0;
    // A message box with one OK button; returns when it is dismissed.
    virtual void showMessage(const std::string& text) = 0;
    // Presents the event message window with the text of App.Nachricht. It does
    // not block.
    virtual void showEventMessage() = 0;
    // Shows the window without blocking, or brings the open one to the front.
    virtual void showWindow(Window) {}
    // The titles of the application's open windows, in the desktop's order.
    virtual std::vector<std::string> openWindowTitles() { return {}; }
    // The open window applies the shared settings it shows again (a help window:
    // App.ShTsize). A window that is not open stays closed.
    virtual void refreshWindow(Window) {}
    // The file the player chose in the desktop's file dialog; nothing when the dialog
    // was cancelled. Without a dialog nothing is chosen.
    virtual std::optional<std::filesystem::path> chooseFile(const FileChoice&) {
        return std::nullopt;
    }
    // The main window's model in App changed: render it.
    virtual void mainWindowChanged() = 0;
    // Ends the process with this status at once. Never returns: no game code may
    // run after a confirmed quit, whatever modal loops were open.
    [[noreturn]] virtual void endProcess(int status) = 0;
};
