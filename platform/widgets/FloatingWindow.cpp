#include "platform/widgets/FloatingWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/widgets/Application.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/WindowRules.h"
#include "platform/widgets/X11Window.h"

namespace platform {

namespace {

constexpr const char* kFloating = "quendalFloating";

bool isOurs(const QWindow* window) {
    if (!window) return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [window](const QWidget* w) { return w->windowHandle() == window; });
}

// Qt makes a parentless tool window a transient of the whole program, which window
// managers keep above every window of it, or else move with the main window when a
// sheet of it rises. While a modal window is open the floating windows are made the
// main window's instead, siblings of its sheets stacked in the order raised; with none
// open they are the program's again, so that minimising one leaves the main window
// alone (a window manager minimises a window's transients with it).
void keepWithModalWindows(bool modalOpen) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (isFloating(window) && window->isVisible())
            x11::setTransientFor(window, modalOpen ? mainWindow() : nullptr);
}

void raiseOver(QWindow* active) {
    guarded([active] {
        if (isOurs(active)) keepWithModalWindows(!openModalWindows().empty());
        for (QWidget* window : windowsToRaise(active)) window->raise();
    });
}

}  // namespace

void makeFloating(QWidget* window) {
    window->setWindowFlags(Qt::Tool | (window->windowFlags() & ~Qt::WindowType_Mask));
    window->setProperty(kFloating, true);
    static const bool watching = [] {
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &raiseOver);
        return true;
    }();
    (void)watching;
}

bool isFloating(const QWidget* window) {
    return window->property(kFloating).toBool();
}

std::vector<QWidget*> floatingWindowsOver(const QWindow* active) {
    std::vector<QWidget*> floating;
    if (!active) return floating;
    bool ours = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() != active) continue;
        if (isFloating(window)) return floating;
        ours = true;
    }
    if (!ours) return floating;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (isFloating(window) && window->isVisible() && !window->isMinimized())
            floating.push_back(window);
    return floating;
}

std::vector<QWidget*> windowsToRaise(const QWindow* active) {
    std::vector<QWidget*> raised = floatingWindowsOver(active);
    if (!isOurs(active)) return raised;
    for (QWidget* window : openModalWindows())
        if (!window->isMinimized()) raised.push_back(window);
    return raised;
}

}  // namespace platform
