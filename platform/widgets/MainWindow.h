#pragma once

class QWidget;

// The main game window, registered once it exists: sheets and message boxes are
// attached to it. Unregistered (or deleted), they become free-standing windows.
namespace platform {

void setMainWindow(QWidget* window);
QWidget* mainWindow();  // nullptr when none is registered or it was deleted

// False where the desktop does not let a program place its own windows (Wayland).
bool canPlaceWindows();

}  // namespace platform
