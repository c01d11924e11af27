#include "shell/WindowOpeners.h"

// One line per window subsystem: each declares and defines its own
// register...Windows() in its folder.

namespace shell {

void registerAllWindows() {}

}  // namespace shell
