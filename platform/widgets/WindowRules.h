#pragma once

#include <vector>

class QObject;
class QWidget;

// The rules every top-level window of the program keeps on the desktop, applied by one
// filter of the application's events (platform::Application installs it), so that no
// window has to remember them:
// - it stands inside its screen's available area (keepOnScreen, ScreenPlace.h) as it
//   is shown, when its size changes, and once more when the window manager has framed
//   it;
// - on X11 its title bar asks for exactly the buttons of its frame (writeTitleBarHints,
//   TitleBar.h) as it is shown;
// - a modal window is never left minimised with nothing of the program to finish it:
//   minimised on its own while the main window is shown, it comes back (while the player
//   works in another program, once the game has the keyboard again); minimised with
//   the main window (window managers minimise a dialog with its owner), it stays so
//   until the player brings the main window back, and then every modal window comes
//   back with it in its stacking order, the topmost with the keyboard;
// - who has the keyboard around modal windows: KeyboardFocus.h.
namespace platform {

void installWindowRules();

// True for the top-level windows the rules apply to: windows, dialogs and tool windows,
// not menus or tooltips.
bool isRuledWindow(const QObject* object);

// The open modal windows, each after the window it stands on (a message box after its
// sheet), so that raising them in order keeps each above the one it blocks.
std::vector<QWidget*> openModalWindows();

// Brings back the open modal windows, each raised over the one it stands on; the
// topmost becomes active. Nothing when none is minimised, while the main window is
// minimised or hidden, or while another program has the keyboard.
void restoreHiddenModalWindows();

}  // namespace platform
