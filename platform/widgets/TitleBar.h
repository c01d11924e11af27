#pragma once

#include <Qt>
#include <optional>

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

// What an X11 window asks of its window manager in _MOTIF_WM_HINTS (flags, functions,
// decorations). Qt writes the functions alone for a title bar without buttons, and
// window managers that draw their buttons by the decorations then draw all of them.
struct MotifHints {
    enum Flag : unsigned { Functions = 1u << 0, Decorations = 1u << 1 };
    enum Function : unsigned {
        ResizeFunction = 1u << 1,
        MoveFunction = 1u << 2,
        MinimizeFunction = 1u << 3,
        MaximizeFunction = 1u << 4,
        CloseFunction = 1u << 5,
    };
    enum Decoration : unsigned {
        BorderDecoration = 1u << 1,
        ResizeHandleDecoration = 1u << 2,
        TitleDecoration = 1u << 3,
        MinimizeDecoration = 1u << 5,
        MaximizeDecoration = 1u << 6,
    };
    unsigned flags = 0;
    unsigned functions = 0;
    unsigned decorations = 0;
    friend bool operator==(const MotifHints&, const MotifHints&) = default;
};

// The hints of a titled window with these buttons: both parts written, a border and a
// title, the resize handle and function only for a window that may change its size.
MotifHints titleBarHints(unsigned buttons, bool resizable);

// The hints of a window whose title bar setTitleBar made; nothing for other windows
// (Qt's own hints stand).
std::optional<MotifHints> titleBarHints(const QWidget* window);

// Writes the window's hints on X11, over Qt's; nothing elsewhere. Qt writes its own
// whenever it makes the native window or its flags change: run after that, before
// the window is mapped (at its Show event).
void writeTitleBarHints(QWidget* window);

}  // namespace platform
