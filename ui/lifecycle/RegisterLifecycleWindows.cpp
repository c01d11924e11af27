#include "shell/WindowOpeners.h"
#include "ui/lifecycle/Endwindow640.h"
#include "ui/lifecycle/NeuesSpielFenster640.h"
#include "ui/lifecycle/StartFenster.h"

// The About window is not among them: it does not block its caller, and the menu
// items open it with AboutWindow::showShared().
void registerLifecycleWindows() {
    shell::setModalOpener(Window::NeuesSpielFenster640,
                          [] { NeuesSpielFenster640::presentModal(); });
    shell::setModalOpener(Window::Endwindow640, [] { Endwindow640::presentModal(); });
    shell::setModalOpener(Window::StartFenster, [] { StartFenster::presentModal(); });
}
