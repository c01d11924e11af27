/*
 * Turns a palette button index into a Commands menu command number and runs it on the App.
 */
#include "tools/CommandDispatch.h"

#include "engine/App.h"

namespace tools {

int64_t menuCommandOfButton(int64_t button) {
    if (button >= 1 && button <= 9) return button;
    if (button == 10) return 0;
    return -1;
}

void runCommandButton(App& app, int64_t button) {
    const int64_t command = menuCommandOfButton(button);
    // A negative result means no command, so 0, 11 and up never reach RunTradeCommand.
    if (command >= 0) app.RunTradeCommand(command);
}

}  // namespace tools
