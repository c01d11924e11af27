// How the shell shows the shipyard's sheets.

#include "shell/WindowOpeners.h"
#include "shipyard/BuyCannonWindow.h"
#include "shipyard/BuyShipWindow.h"
#include "shipyard/Buyorrepairwindow.h"
#include "shipyard/ReparaturFenster.h"
#include "shipyard/ReparaturfensterKlein.h"
#include "shipyard/SchiffDestr.h"

// Maps each Window id to a lambda that gets the open sheet, or builds it through instance(), and
// shows it modally. No sheet is built while registering; each one is built only when the shell
// first opens it.
void registerShipyardWindows() {
    shell::setModalOpener(Window::BuyShipWindow, [] { BuyShipWindow::instance().showModal(); });
    shell::setModalOpener(Window::Buyorrepairwindow,
                          [] { Buyorrepairwindow::instance().showModal(); });
    shell::setModalOpener(Window::BuyCannonWindow, [] { BuyCannonWindow::instance().showModal(); });
    shell::setModalOpener(Window::SchiffDestr, [] { SchiffDestr::instance().showModal(); });
    shell::setModalOpener(Window::ReparaturfensterKlein,
                          [] { ReparaturfensterKlein::instance().showModal(); });
    shell::setModalOpener(Window::ReparaturFenster,
                          [] { ReparaturFenster::instance().showModal(); });
}
