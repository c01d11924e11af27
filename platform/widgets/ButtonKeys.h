#pragma once

// Return and Enter press the focused push button of a window that is no dialog (the
// commands window, the help windows), as Space does: Qt presses a button by Return only
// in a dialog, where sheets give Return to their default button instead. With the
// Option key held (Shift or Alt, DesktopQueries.h) the button's handler finds
// platform::optionKeyDown() true, even when the key was let go before Return was
// handled. Installed with the keyboard rules (KeyboardFocus.h), once per program.
namespace platform {

void installButtonKeys();

}  // namespace platform
