#include "antiquity/Jahresberichtsfenster.h"
#include "antiquity/ZebDialogfenster.h"
#include "antiquity/ZebMsgfenster.h"
#include "antiquity/ZebulorAdviseWindow.h"
#include "antiquity/ZebulorDialogFenster.h"
#include "antiquity/ZebulorEndfenster.h"
#include "antiquity/ZebulorSpielfenster.h"
#include "antiquity/ZebulorStartfenster.h"
#include "antiquity/ZufallswortFenster.h"
#include "shell/WindowOpeners.h"

void registerAntiquityWindows() {
    // "New Zebulor": modal within the main window. Without waiting: the cheats window's.
    shell::setModalOpener(Window::ZebulorStartfenster,
                          [] { ZebulorStartfenster::instance().showModal(); });
    shell::setWindowOpener(Window::ZebulorStartfenster,
                           [] { ZebulorStartfenster::instance().showWithin(); });
    shell::setModalOpener(Window::ZebulorAdviseWindow,
                          [] { ZebulorAdviseWindow::instance().showModal(); });
    shell::setModalOpener(Window::ZufallswortFenster,
                          [] { ZufallswortFenster::instance().showApplicationModal(); });

    // The show methods of the play window's press: modal on the play window.
    shell::setModalOpener(Window::ZebulorDialogFenster,
                          [] { ZebulorDialogFenster::instance().showModal(); });
    shell::setModalOpener(Window::Jahresberichtsfenster,
                          [] { Jahresberichtsfenster::instance().showModal(); });
    shell::setModalOpener(Window::ZebMsgfenster, [] { ZebMsgfenster::instance().showModal(); });
    shell::setWindowOpener(Window::ZebDialogfenster,
                           [] { ZebDialogfenster::instance().showWithin(); });
    shell::setWindowOpener(Window::ZebulorEndfenster,
                           [] { ZebulorEndfenster::instance().showWithin(); });
    shell::setWindowOpener(Window::ZebulorSpielfenster, [] { ZebulorSpielfenster::showNew(); });
    shell::setWindowRefresher(Window::ZebulorSpielfenster, [] {
        if (ZebulorSpielfenster* window = ZebulorSpielfenster::find()) window->Aktualisierung();
    });

    // The Window menu's "O Nefrak!" brings an open message window to the front and never
    // builds one.
    shell::setWindowOpener(Window::ZebMsgfenster, [] {
        if (ZebMsgfenster* window = ZebMsgfenster::find()) {
            window->raise();
            window->activateWindow();
        }
    });
}
