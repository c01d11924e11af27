// How the shell shows the bank sheets.

#include "bank/BankAmountWindow.h"
#include "bank/BankBesuchen.h"
#include "shell/WindowOpeners.h"

// Each opener takes the open sheet or a new one from instance() and shows it modally.
void registerBankWindows() {
    shell::setModalOpener(Window::BankBesuchen, [] { BankBesuchen::instance().showModal(); });
    shell::setModalOpener(Window::BankDepositWndw, [] { BankDepositWndw::instance().showModal(); });
    shell::setModalOpener(Window::BankWithDrawWndw,
                          [] { BankWithDrawWndw::instance().showModal(); });
}
