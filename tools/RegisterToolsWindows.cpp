#include "shell/WindowOpeners.h"
#include "tools/CheatsWindow.h"
#include "tools/CommandsWindow.h"
#include "tools/CountCharsWindow.h"
#include "tools/DmgWndw.h"
#include "tools/Voreinstellungen.h"

void registerToolsWindows() {
    // The Window menu's "Commands" item; the caller does not wait for the palette.
    shell::setWindowOpener(Window::CommandsWindow, [] { CommandsWindow::showShared(); });
    // The main window's hidden corner.
    shell::setModalOpener(Window::CheatsWindow, [] { CheatsWindow::instance().showModal(); });
    // The cheats window's count code: above everything, and the caller waits.
    shell::setModalOpener(Window::CountCharsWindow,
                          [] { CountCharsWindow::instance().showApplicationModal(); });
    // At start-up, before the main window is in use: the whole application waits.
    shell::setModalOpener(Window::DmgWndw, [] { DmgWndw::instance().showApplicationModal(); });
    // The Preferences menu item waits for the window; the Window menu's item raises it.
    shell::setModalOpener(Window::Voreinstellungen,
                          [] { Voreinstellungen::instance().showModal(); });
    shell::setWindowOpener(Window::Voreinstellungen, [] {
        if (Voreinstellungen* open = Voreinstellungen::find()) {
            open->raise();
            open->activateWindow();
        }
    });
}
