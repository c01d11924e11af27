#include "platform/widgets/TitleBar.h"

#include <QWidget>

namespace platform {

Qt::WindowFlags titleBarFlags(Qt::WindowType type, unsigned buttons) {
    Qt::WindowFlags flags = Qt::WindowFlags(type) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons & CloseButton) flags |= Qt::WindowCloseButtonHint;
    if (buttons & MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (buttons & ZoomButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

unsigned titleBarButtons(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    unsigned buttons = NoTitleBarButtons;
    if (flags & Qt::WindowCloseButtonHint) buttons |= CloseButton;
    if (flags & Qt::WindowMinimizeButtonHint) buttons |= MinimizeButton;
    if (flags & Qt::WindowMaximizeButtonHint) buttons |= ZoomButton;
    return buttons;
}

void setTitleBar(QWidget* window, Qt::WindowType type, unsigned buttons) {
    const bool shown = window->isVisible();
    window->setWindowFlags(titleBarFlags(type, buttons));
    if (shown) window->show();  // Qt hides a window whose flags change
}

}  // namespace platform
