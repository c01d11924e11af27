// How the shell shows the purchase sheets.

#include "trade/buy/BuyWindows.h"

#include "shell/WindowOpeners.h"
#include "trade/buy/KaufEinsFenster.h"
#include "trade/buy/KaufFenster.h"

// Each opener shows the sheet from its instance() modally, one opener for each purchase window.
void registerBuyWindows() {
    shell::setModalOpener(Window::KaufFenster, [] { KaufFenster::instance().showModal(); });
    shell::setModalOpener(Window::KaufEinsFenster, [] { KaufEinsFenster::instance().showModal(); });
}
