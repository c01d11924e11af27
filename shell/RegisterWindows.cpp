/*
 * Calls each window subsystem's registration function in turn, so that the shell's opener tables
 * are filled before the game rules ask for any window.
 */
#include "shell/WindowOpeners.h"

// One line per window subsystem: each declares and defines its own
// register...Windows() in its folder.

void registerVoyageWindows();
void registerBuyWindows();
void registerSellWindows();
void registerLifecycleWindows();
void registerMoneylenderWindows();
void registerHelpWindows();
void registerBankWindows();
void registerShipyardWindows();
void registerPirateWindows();
void registerAntiquityWindows();
void registerCargoWindows();
void registerSavedGamesWindows();
void registerToolsWindows();

namespace shell {

// The calls run in the order written; a later registration for the same window replaces an earlier
// one, since the setters assign into maps.
void registerAllWindows() {
    registerVoyageWindows();
    registerBuyWindows();
    registerSellWindows();
    registerLifecycleWindows();
    registerMoneylenderWindows();
    registerHelpWindows();
    registerBankWindows();
    registerShipyardWindows();
    registerPirateWindows();
    registerAntiquityWindows();
    registerCargoWindows();
    registerSavedGamesWindows();
    registerToolsWindows();
}

}  // namespace shell
