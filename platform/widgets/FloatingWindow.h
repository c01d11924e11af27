#pragma once

#include <vector>

class QWidget;
class QWindow;

// The desktop's floating windows: tool windows without a parent, so a sheet on the main
// window never blocks them, that stay above the main window and below every open
// sheet or modal dialog (those a floating window opens too). Window managers on Linux
// keep a parentless tool window either nowhere in particular or above every window of
// its program, so whenever a window of the program becomes active, the open floating
// windows are raised over the main window and the open modal windows over them; none
// takes the focus. Other programs' windows may cover them.
namespace platform {

// Makes a top-level window floating; its title-bar buttons stay as set. Call it
// before the window is first shown.
void makeFloating(QWidget* window);
bool isFloating(const QWidget* window);

// The floating windows to raise over `active`, the window that became active: the
// open ones that are not minimized, when `active` belongs to the program and is not
// floating itself; none otherwise.
std::vector<QWidget*> floatingWindowsOver(const QWindow* active);

// Every window to raise, in order, when `active` became the active window: the
// floating windows over it, then the open modal windows, each over the one it stands
// on; the modal windows also when a floating window became active. None when `active`
// is none or not the program's.
std::vector<QWidget*> windowsToRaise(const QWindow* active);

}  // namespace platform
