#include "shell/WindowOpeners.h"
#include "tools/CommandsWindow.h"

void registerToolsWindows() {
    // The Window menu's "Commands" item; the caller does not wait for the palette.
    shell::setWindowOpener(Window::CommandsWindow, [] { CommandsWindow::showShared(); });
}
