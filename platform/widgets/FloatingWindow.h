#pragma once

#include <vector>

class QWidget;
class QWindow;

// The desktop's floating windows: tool windows without a parent, so a sheet on the main
// window never blocks them, that stay above the program's other windows. Window
// managers on Linux do not keep a parentless tool window above the rest, so whenever
// another window of the program becomes active, the open floating windows are raised
// over it; they do not take the focus. Other programs' windows may cover them.
namespace platform {

// Makes a top-level window floating; its title-bar buttons stay as set. Call it
// before the window is first shown.
void makeFloating(QWidget* window);
bool isFloating(const QWidget* window);

// The floating windows to raise over `active`, the window that became active: the
// open ones that are not minimized, when `active` belongs to the program and is not
// floating itself; none otherwise.
std::vector<QWidget*> floatingWindowsOver(const QWindow* active);

}  // namespace platform
