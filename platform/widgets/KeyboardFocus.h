#pragma once

class QWidget;

namespace platform {

// Gives the keyboard back to the window the player was in before a modal window over it
// closed, and within it to the control that had it (nullptr: the one the window keeps).
// Desktops hand it to some other window, often the main window, which a sheet still
// blocks: Return and Escape would then reach nothing. A hidden window is left alone.
void giveKeyboardBack(QWidget* window, QWidget* control = nullptr);

}  // namespace platform
