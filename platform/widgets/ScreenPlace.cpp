#include "platform/widgets/ScreenPlace.h"

#include <QDialog>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/widgets/MainWindow.h"
#include "platform/widgets/X11Window.h"

namespace platform {

namespace {

int inside(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

QMargins ownFrame(const QWidget* window) {
    // The window manager's own word first: Qt may keep a frame it learnt too early.
    if (const auto extents = x11::frameExtents(window))
        return {static_cast<int>((*extents)[0]), static_cast<int>((*extents)[2]),
                static_cast<int>((*extents)[1]), static_cast<int>((*extents)[3])};
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    return {content.left() - frame.left(), content.top() - frame.top(),
            frame.right() - content.right(), frame.bottom() - content.bottom()};
}

}  // namespace

QRect insideArea(const QRect& frame, const QRect& area) {
    return {QPoint(inside(frame.left(), frame.width(), area.left(), area.width()),
                   inside(frame.top(), frame.height(), area.top(), area.height())),
            frame.size()};
}

bool isFramed(const QWidget* window) {
    return window->frameGeometry() != window->geometry() || x11::frameExtents(window);
}

QMargins frameMargins(const QWidget* window) {
    if (isFramed(window)) return ownFrame(window);
    const QWidget* main = mainWindow();
    if (main && main != window && main->isVisible()) return ownFrame(main);
    return {};
}

void keepOnScreen(QWidget* window) {
    if (!canPlaceWindows() || !window->isWindow()) return;
    // A dialog not placed yet centres itself on its parent, within the screen, as it shows
    // (a message box on its sheet); a move now would take that place from it.
    if (qobject_cast<QDialog*>(window) && !window->testAttribute(Qt::WA_Moved)) return;
    if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    QSize size = window->size();
    if (window->minimumSize() != window->maximumSize()) {
        const QSize fit = size.boundedTo(area.size().shrunkBy(frame)).expandedTo(QSize(1, 1));
        if (fit != size) {
            size = fit;
            window->setMinimumSize(window->minimumSize().boundedTo(size));
            window->resize(size);
        }
    }
    const QRect framed = QRect(window->geometry().topLeft(), size).marginsAdded(frame);
    const QRect place = insideArea(framed, area);
    // A move places the frame's corner, whatever the window manager's frame turns out
    // to be.
    if (place.topLeft() != framed.topLeft()) window->move(place.topLeft());
}

}  // namespace platform
