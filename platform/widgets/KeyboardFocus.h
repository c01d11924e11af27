#pragma once

class QWidget;

// Who has the keyboard around modal windows (sheets, dialogs, message boxes). Window
// managers hand it to some window of their own choice when a window opens or closes,
// often the main window, which a sheet still blocks: Return and Escape then reach
// nothing. One set of rules, installed with the window rules (WindowRules.h), keeps it
// where the player is:
// - a modal window is the active window once it has opened, with the keyboard on the
//   control it gives it (else its first control);
// - a modal window whose owner closes or hides (or that opens on one) belongs to the
//   topmost window that stays, else to the main window;
// - when a modal window closes, the keyboard goes to the topmost modal window still open,
//   else to the window the player was in as it opened (a floating window whose button
//   opened it) while that is still shown, else to the window it stood on, each time to
//   the control that had it when it opened;
// - no window keeps the keyboard on a control that is disabled or hidden: it moves on to
//   the next control in the window's keyboard order, else to the window itself;
// - a window a modal window blocks that becomes active (the player clicked it) hands the
//   keyboard to the topmost modal window and brings it to the front.
// Each only while the game is the active application: a window that opens or closes
// while the player works in another program never takes the keyboard from it.
namespace platform {

// Once per program; the window rules install them, and so does every sheet and message
// box, so that they hold in any QApplication.
void installKeyboardRules();

// Gives the keyboard to the first control within `area` (a wizard's page) that takes it,
// in its window's keyboard order; none does: nothing changes.
void focusFirstControl(QWidget* area);

// The window a message box or modal window opened now belongs to: the topmost open
// modal window that stays (neither closing nor hidden), else the main window, else the
// active window.
QWidget* windowThePlayerIsIn();

// True unless the player works in another program. Where the desktop cannot tell
// (no X11), true.
bool gameIsActive();

// Rises with every showing of a window: which of two windows opened last.
unsigned long long shownSerial(const QWidget* window);

}  // namespace platform
