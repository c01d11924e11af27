#pragma once

#include <cstdint>

class App;

// What a button of the commands window does: the Commands menu's command, without the
// menu's closing refresh. Buttons 1 to 9 are the menu's commands 1 to 9, button 10 is
// Retire (the menu's 0); any other index does nothing.
namespace tools {

// The Commands menu's index for the button, or -1 for none.
int64_t menuCommandOfButton(int64_t button);

void runCommandButton(App& app, int64_t button);

}  // namespace tools
