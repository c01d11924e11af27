#include "shell/WindowOpeners.h"
#include "ui/lifecycle/AboutWindow.h"
#include "ui/lifecycle/Endwindow640.h"
#include "ui/lifecycle/NeuesSpielFenster640.h"
#include "ui/lifecycle/StartFenster.h"

// Connects each lifecycle window to its shell entry: the new-game, end and start windows through
// modal openers that call presentModal, and the About window through a plain opener that calls
// showShared.
void registerLifecycleWindows() {
    shell::setModalOpener(Window::NeuesSpielFenster640,
                          [] { NeuesSpielFenster640::presentModal(); });
    shell::setModalOpener(Window::Endwindow640, [] { Endwindow640::presentModal(); });
    shell::setModalOpener(Window::StartFenster, [] { StartFenster::presentModal(); });
    // Both About menu items; the caller does not wait for it.
    shell::setWindowOpener(Window::AboutWindow, [] { AboutWindow::showShared(); });
}
