#include "platform/widgets/FloatingWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/Application.h"

namespace platform {

namespace {

constexpr const char* kFloating = "quendalFloating";

void raiseOver(QWindow* active) {
    guarded([active] {
        for (QWidget* window : floatingWindowsOver(active)) window->raise();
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

}  // namespace platform
