// How the shell shows the sale sheets.

#include "trade/sell/SellWindows.h"

#include "shell/WindowOpeners.h"
#include "trade/sell/VerkaufEinsFenster.h"
#include "trade/sell/VerkaufsFenster.h"

void registerSellWindows() {
    // Each opener shows the window's single instance modally; instance() creates it on first use.
    shell::setModalOpener(Window::VerkaufsFenster, [] { VerkaufsFenster::instance().showModal(); });
    shell::setModalOpener(Window::VerkaufEinsFenster,
                          [] { VerkaufEinsFenster::instance().showModal(); });
}
