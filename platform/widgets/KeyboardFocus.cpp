#include "platform/widgets/KeyboardFocus.h"

#include <QWidget>

namespace platform {

void giveKeyboardBack(QWidget* window, QWidget* control) {
    if (!window || !window->isVisible()) return;
    // Focus given to a control of an inactive window waits there for the activation.
    if (control && control->window() == window && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::ActiveWindowFocusReason);
    window->activateWindow();
}

}  // namespace platform
