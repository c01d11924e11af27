/*
 * Gives the program's code one inline accessor per menu item it touches, each looking the item up
 * on the bar that applicationMenuBar returns. FileNewMenu and ChoosenCMdMenu also pass an index on
 * to Menu::item together with the name. All the other accessors pass the name alone. The accessors
 * keep no state, so every call runs the whole lookup again.
 */
#pragma once

#include <cstdint>

#include "engine/Menu.h"

// The items the program's code touches, each found afresh on the application's menu
// bar by its name (and index number). Each raises NilObjectException when there is no
// application object or it carries no menu bar.
namespace menuitems {

// Each accessor calls this anew, so the item comes from whatever bar is current at the time of
// that call, and nothing is kept between calls.
Menu& applicationMenuBar();

// clang-format off
inline MenuItem& FileNewMenu(int64_t index) { return applicationMenuBar().item("FileNewMenu", index); }
// From here on only the name is passed. FileNewMenu and ChoosenCMdMenu are the only two accessors
// that add an index.
inline MenuItem& FileOpenMenu() { return applicationMenuBar().item("FileOpenMenu"); }
inline MenuItem& FilesaveMenu() { return applicationMenuBar().item("FilesaveMenu"); }
inline MenuItem& EditMenu() { return applicationMenuBar().item("EditMenu"); }
inline MenuItem& Voreinstellungsmenu() { return applicationMenuBar().item("Voreinstellungsmenu"); }
inline MenuItem& ViewMenu() { return applicationMenuBar().item("ViewMenu"); }
inline MenuItem& CommandsMenu() { return applicationMenuBar().item("CommandsMenu"); }
inline MenuItem& HideCompradorMenuitem() { return applicationMenuBar().item("HideCompradorMenuitem"); }
// The index goes to Menu::item unchecked; this layer sets no range for it.
inline MenuItem& ChoosenCMdMenu(int64_t index) { return applicationMenuBar().item("ChoosenCMdMenu", index); }
inline MenuItem& WndwMenu() { return applicationMenuBar().item("WndwMenu"); }
inline MenuItem& WndwMainItem() { return applicationMenuBar().item("WndwMainItem"); }
inline MenuItem& WndwAboutItem() { return applicationMenuBar().item("WndwAboutItem"); }
inline MenuItem& WndwPrefsItem() { return applicationMenuBar().item("WndwPrefsItem"); }
inline MenuItem& WndwOrigItem() { return applicationMenuBar().item("WndwOrigItem"); }
inline MenuItem& WndwGeldgeberItem() { return applicationMenuBar().item("WndwGeldgeberItem"); }
inline MenuItem& WndwHintsItem() { return applicationMenuBar().item("WndwHintsItem"); }
inline MenuItem& WndwZebMsgItem() { return applicationMenuBar().item("WndwZebMsgItem"); }
inline MenuItem& WndwCommandsItem() { return applicationMenuBar().item("WndwCommandsItem"); }
inline MenuItem& HelpReadmeMenu() { return applicationMenuBar().item("HelpReadmeMenu"); }
inline MenuItem& HelpQuendalMenu() { return applicationMenuBar().item("HelpQuendalMenu"); }
inline MenuItem& HilfeOriginalMenu() { return applicationMenuBar().item("HilfeOriginalMenu"); }
inline MenuItem& HilfeGeldgeberMenu() { return applicationMenuBar().item("HilfeGeldgeberMenu"); }
// Each string goes to Menu::item exactly as written, case included (FilesaveMenu, ChoosenCMdMenu).
// The string, not the function's name, decides which item is found.
inline MenuItem& AppleAbout() { return applicationMenuBar().item("AppleAbout"); }
// clang-format on

}  // namespace menuitems
