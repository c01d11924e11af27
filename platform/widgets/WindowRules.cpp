#include "platform/widgets/WindowRules.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/ScreenPlace.h"
#include "platform/widgets/TitleBar.h"

namespace platform {

namespace {

// Set once a shown window has been checked with its window manager's frame.
constexpr const char* kPlacedFramed = "quendalPlacedFramed";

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

bool mainWindowShown() {
    const QWidget* main = mainWindow();
    return main && main->isVisible() && !main->isMinimized();
}

// How long a window manager may take to minimise a window's owner or dialogs with it
// (one request, but a state change a window).
constexpr int kMinimiseSettleMs = 300;

class WindowRules : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Move &&
            type != QEvent::Paint && type != QEvent::WindowStateChange)
            return false;
        if (!isRuledWindow(watched)) return false;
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
                    isFramed(window)) {
                    window->setProperty(kPlacedFramed, true);
                    keepOnScreen(window);
                }
                break;
        }
        return false;
    }

  private:
    static void stateChanged(QWidget* window) {
        if (window == mainWindow()) {
            // The player brought the game back: its modal windows come with it.
            if (mainWindowShown()) runLater(qApp, [] { restoreHiddenModalWindows(); });
            return;
        }
        if (!window->isModal() || !window->isMinimized()) return;
        // A modal window minimised alone would leave the game waiting on a window the
        // player cannot reach; minimised with the main window (window managers minimise
        // a dialog with its owner, and some an owner with its dialogs), the game stays
        // minimised. Which one it was shows once the window manager is done.
        restoreOnceSettled(window);
    }

    // While the player works in another program, again until the game has the keyboard:
    // a blocked main window the player clicks tells Qt nothing.
    static void restoreOnceSettled(QWidget* window) {
        QTimer::singleShot(kMinimiseSettleMs, window, [window] {
            guarded([window] {
                if (!mainWindowShown()) return;
                restoreHiddenModalWindows();
                if (anyModalMinimized()) restoreOnceSettled(window);
            });
        });
    }
};

void mainWindowActivated(QWindow* active) {
    const QWidget* main = mainWindow();
    if (active && main && main->windowHandle() == active && anyModalMinimized())
        runLater(qApp, [] { restoreHiddenModalWindows(); });
}

}  // namespace

bool isRuledWindow(const QObject* object) {
    if (!object->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(object);
    if (!widget->isWindow()) return false;
    switch (widget->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return true;
        default:  // menus, tooltips and the like
            return false;
    }
}

void installWindowRules() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new WindowRules(qApp));
    installKeyboardRules();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &mainWindowActivated);
}

std::vector<QWidget*> openModalWindows() {
    std::vector<QWidget*> modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal()) modal.push_back(window);
    // Two on the same window (a message over a question) stand in the order they opened.
    std::sort(modal.begin(), modal.end(), [](QWidget* a, QWidget* b) {
        return std::pair(modalDepth(a), shownSerial(a)) < std::pair(modalDepth(b), shownSerial(b));
    });
    return modal;
}

void restoreHiddenModalWindows() {
    // While the player works in another program they wait for the player's return:
    // window managers give a window brought back the keyboard.
    if (!anyModalMinimized() || !mainWindowShown() || !gameIsActive()) return;
    const std::vector<QWidget*> modal = openModalWindows();
    for (QWidget* window : modal) {
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    modal.back()->activateWindow();
}

}  // namespace platform
