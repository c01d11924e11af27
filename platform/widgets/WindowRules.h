#pragma once

#include <vector>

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
//   when the window manager minimises it together with the main window (some minimise
//   a dialog's whole program), or the main window comes back or becomes active while
//   it is minimised, the main window and every open modal window are brought back.
namespace platform {

void installWindowRules();

// The open modal windows, each after the window it stands on (a message box after its
// sheet), so that raising them in order keeps each above the one it blocks.
std::vector<QWidget*> openModalWindows();

// Brings back the minimised main window and open modal windows; the topmost modal
// window becomes active. Nothing when no open modal window is minimised.
void restoreHiddenModalWindows();

}  // namespace platform
