#pragma once

#include <Qt>

class QWidget;

// The buttons in a window's title bar, as the window's design names them. Each window
// gets exactly its own: Qt's defaults (a close button on every dialog) never apply.
namespace platform {

enum TitleBarButton : unsigned {
    NoTitleBarButtons = 0,
    CloseButton = 1u << 0,
    MinimizeButton = 1u << 1,
    ZoomButton = 1u << 2,  // maximise
};

// The window flags for a window of the type (Qt::Window, Qt::Dialog, Qt::Tool) with a
// title and exactly these buttons.
Qt::WindowFlags titleBarFlags(Qt::WindowType type, unsigned buttons);

// The buttons the window's flags ask for.
unsigned titleBarButtons(const QWidget* window);

// Sets the flags; keeps the window hidden or shown as it was.
void setTitleBar(QWidget* window, Qt::WindowType type, unsigned buttons);

}  // namespace platform
