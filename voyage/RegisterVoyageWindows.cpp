/*
 * Installs the shell's openers for the two modal sheets and the event message window; each opener
 * uses the open instance or creates one.
 */
#include "shell/WindowOpeners.h"
#include "voyage/EreignisfensterDialog.h"
#include "voyage/EreignisfensterMsg.h"
#include "voyage/LeavePort.h"

void registerVoyageWindows() {
    shell::setModalOpener(Window::EreignisfensterDialog,
                          [] { EreignisfensterDialog::instance().showModal(); });
    shell::setModalOpener(Window::LeavePort, [] { LeavePort::instance().showModal(); });
    shell::setEventMessageOpener([] { EreignisfensterMsg::instance().ZeigeNachricht(); });
}
