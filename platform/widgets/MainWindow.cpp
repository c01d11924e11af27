/*
 * Holds the registered main window in a function-local static QPointer, which reads as nullptr
 * once that window is deleted.
 */
#include "platform/widgets/MainWindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {
QPointer<QWidget>& registered() {
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

void setMainWindow(QWidget* window) {
    registered() = window;
}

QWidget* mainWindow() {
    return registered().data();
}

// False on any Qt platform plugin whose name starts with "wayland", such as "wayland-egl".
bool canPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace platform
