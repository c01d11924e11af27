#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Every window can be finished on the screen it opens on: sheets, dialogs and floating
// windows keep their designed place wherever the screen has room for them there, and
// are moved in (a window that may change its size also made smaller) where it has not.
namespace platform {

// The frame rectangle moved, as little as needed, into the area; in a direction where
// the frame is larger than the area it stands at the area's left or top edge, so that
// its title bar stays reachable.
QRect insideArea(const QRect& frame, const QRect& area);

// True once the window manager framed the window, as it says or as Qt learnt it.
bool isFramed(const QWidget* window);

// What the window manager's frame adds around the window's content. Before a window
// is framed, the main window's frame stands in for its own (the same window manager
// frames both); with neither framed, nothing.
QMargins frameMargins(const QWidget* window);

// Moves a top-level window with its frame into its screen's available area, and makes
// a window that may change its size at most as large as that area.
void keepOnScreen(QWidget* window);

}  // namespace platform
