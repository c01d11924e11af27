#include "help/HelpWindow.h"
#include "shell/WindowOpeners.h"

void registerHelpWindows() {
    for (Window window : help::kHelpWindows) {
        // The Help and Window menus; the caller does not wait for the window.
        shell::setWindowOpener(window, [window] { HelpWindow::showShared(window); });
        // The shared text size reaches open windows only: a closed one stays closed.
        shell::setWindowRefresher(window, [window] {
            if (HelpWindow* open = HelpWindow::find(window)) open->SetLbFontSizeMethod();
        });
    }
}
