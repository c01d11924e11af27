#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

class App;
class Toolbar640;

// The drop-down menus of the main toolbar and what choosing an entry does. An entry
// carries only its text; a choice is recognised by building the menu's texts again,
// one at a time in entry order, until one equals the chosen text.
namespace mainwindow {

// Gives the six drop-down buttons their menus, with the texts of this moment.
void attachDropDownMenus(Toolbar640& toolbar, App& app);

// The index of the first entry whose text equals `chosen`, ignoring letter case and
// every "&"; nothing when no entry does or the button has no menu.
std::optional<int64_t> matchEntry(const QString& button, const QString& chosen, App& app);

// Carries out the choice: stores the good or port in App and calls the entry point.
// A text that matches no entry does nothing.
void chooseEntry(const QString& button, const QString& chosen, App& app);

// A push button was pressed: the window size class first, then the ship or cannon
// offer.
void pressButton(const QString& button, App& app);

}  // namespace mainwindow
