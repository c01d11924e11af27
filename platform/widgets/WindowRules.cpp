#include "platform/widgets/WindowRules.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/ScreenPlace.h"
#include "platform/widgets/TitleBar.h"

namespace platform {

namespace {

// Set once a shown window has been checked with its window manager's frame.
constexpr const char* kPlacedFramed = "quendalPlacedFramed";

bool isPlacedWindow(const QObject* object) {
    if (!object->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(object);
    if (!widget->isWindow()) return false;
    switch (widget->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return true;
        default:
            return false;
    }
}

int modalDepth(const QWidget* window) {
    int depth = 0;
    for (const QWidget* below = window->parentWidget(); below;) {
        below = below->window();
        if (below->isModal()) ++depth;
        below = below->parentWidget();
    }
    return depth;
}

bool anyModalMinimized() {
    const std::vector<QWidget*> modal = openModalWindows();
    return std::any_of(modal.begin(), modal.end(), [](QWidget* w) { return w->isMinimized(); });
}

void restoreLater() {
    runLater(qApp, [] { restoreHiddenModalWindows(); });
}

class WindowRules : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Move &&
            type != QEvent::Paint && type != QEvent::WindowStateChange)
            return false;
        if (!isPlacedWindow(watched)) return false;
        auto* window = static_cast<QWidget*>(watched);
        switch (type) {
            case QEvent::Show:
                window->setProperty(kPlacedFramed, false);
                writeTitleBarHints(window);
                keepOnScreen(window);
                break;
            case QEvent::Resize:
                if (window->isVisible()) keepOnScreen(window);
                break;
            case QEvent::WindowStateChange:
                stateChanged(window);
                break;
            default:  // Move, Paint: the first one after the window manager framed it
                if (window->isVisible() && !window->property(kPlacedFramed).toBool() &&
                    window->frameGeometry() != window->geometry()) {
                    window->setProperty(kPlacedFramed, true);
                    keepOnScreen(window);
                }
                break;
        }
        return false;
    }

  private:
    static void stateChanged(const QWidget* window) {
        if (!anyModalMinimized()) return;
        const QWidget* main = mainWindow();
        const bool mainHidden = !main || !main->isVisible() || main->isMinimized();
        // Minimised with the main window, or the main window (or any other) came back.
        if (mainHidden || !window->isMinimized()) restoreLater();
    }
};

void mainWindowActivated(QWindow* active) {
    const QWidget* main = mainWindow();
    if (active && main && main->windowHandle() == active && anyModalMinimized()) restoreLater();
}

}  // namespace

void installWindowRules() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new WindowRules(qApp));
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &mainWindowActivated);
}

std::vector<QWidget*> openModalWindows() {
    std::vector<QWidget*> modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal()) modal.push_back(window);
    std::stable_sort(modal.begin(), modal.end(),
                     [](QWidget* a, QWidget* b) { return modalDepth(a) < modalDepth(b); });
    return modal;
}

void restoreHiddenModalWindows() {
    if (!anyModalMinimized()) return;
    const auto restore = [](QWidget* window) {
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    };
    if (QWidget* main = mainWindow(); main && main->isVisible()) restore(main);
    const std::vector<QWidget*> modal = openModalWindows();
    for (QWidget* window : modal) {
        restore(window);
        window->raise();
    }
    modal.back()->activateWindow();
}

}  // namespace platform
