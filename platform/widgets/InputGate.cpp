#include "platform/widgets/InputGate.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>
// The window system's queue: the one place all input from it passes before Qt acts on
// it, on X11 and offscreen alike (Debian's qt6-base-private-dev).
#include <qpa/qwindowsysteminterface_p.h>

#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/WindowLifetime.h"

namespace platform {

namespace {

using Wse = QWindowSystemInterfacePrivate;

bool isInput(const Wse::WindowSystemEvent& event) {
    return (event.type & Wse::UserInputEvent) != 0;
}

template <typename Kind>
std::unique_ptr<Wse::WindowSystemEvent> copyAs(const Wse::WindowSystemEvent& event) {
    return std::make_unique<Kind>(static_cast<const Kind&>(event));
}

// A copy of an event to hold; nothing for kinds the game never gets (touch, tablet),
// which are dropped while input is held.
std::unique_ptr<Wse::WindowSystemEvent> copyOf(const Wse::WindowSystemEvent& event) {
    switch (event.type) {
        case Wse::Mouse:
            return copyAs<Wse::MouseEvent>(event);
        case Wse::Wheel:
            return copyAs<Wse::WheelEvent>(event);
        case Wse::Key:
            return copyAs<Wse::KeyEvent>(event);
        case Wse::Close:
            return copyAs<Wse::CloseEvent>(event);
        case Wse::Enter:
            return copyAs<Wse::EnterEvent>(event);
        case Wse::Leave:
            return copyAs<Wse::LeaveEvent>(event);
        case Wse::ContextMenu:
            return copyAs<Wse::ContextMenuEvent>(event);
        default:
            return nullptr;
    }
}

// The window an event of these kinds is for; nullptr where it names none.
QPointer<QWindow>* targetOf(Wse::WindowSystemEvent& event) {
    switch (event.type) {
        case Wse::Mouse:
        case Wse::Wheel:
        case Wse::Key:
            return &static_cast<Wse::UserEvent&>(event).window;
        case Wse::Close:
            return &static_cast<Wse::CloseEvent&>(event).window;
        case Wse::ContextMenu:
            return &static_cast<Wse::ContextMenuEvent&>(event).window;
        default:
            return nullptr;
    }
}

// Where a key typed ahead goes: an open popup menu, else the topmost modal window, else
// the window that has the keyboard.
QWindow* windowInFront() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (QApplication::activeModalWidget()) {
        if (QWidget* modal = windowThePlayerIsIn(); modal && modal->isModal())
            return modal->windowHandle();
    }
    QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->isVisible() ? focus : nullptr;
}

bool opensLoop(const QWidget& widget) {
    return widget.isWindow() && (widget.isModal() || widget.windowType() == Qt::Popup);
}

class Gate;
Gate* theGate = nullptr;

class Gate : public QObject, public QWindowSystemEventHandler {
  public:
    Gate() : QObject(QCoreApplication::instance()) {
        theGate = this;
        QCoreApplication::instance()->installEventFilter(this);
        Wse::installWindowSystemEventHandler(this);
        watchDispatcher();
    }
    ~Gate() override {
        theGate = nullptr;
        Wse::removeWindowSystemEventhandler(this);
    }

    bool holding() const { return hold_.below > 0; }

    bool sendEvent(Wse::WindowSystemEvent* event) override {
        if (isInput(*event)) {
            if (holding()) {
                if (auto copy = copyOf(*event)) held_.push_back(std::move(copy));
                return true;
            }
            if (!reachesShownWindow(*event)) return true;
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous() &&
            watched->isWidgetType() && opensLoop(*static_cast<QWidget*>(watched))) {
            // The Show or Hide itself is delivered inside a handler scope of its own.
            const int running = std::max(HandlerScope::openCount() - 1, 0);
            if (type == QEvent::Show)
                shown(watched, running);
            else
                hidden(watched, running);
        }
        return false;
    }

    void scopeEnded(int stillOpen) {
        std::erase_if(setAside_, [stillOpen](const Hold& hold) { return stillOpen < hold.below; });
        if (holding() && stillOpen < hold_.below) release();
    }

  private:
    void shown(QObject* window, int running) {
        // A window shown again without closing (brought back) keeps its opener; an entry
        // whose window has gone belongs to another object that had its address.
        const auto known = openedAt_.constFind(window);
        if (known == openedAt_.cend() || !known->window)
            openedAt_.insert(window, {window, running});
        // The next window stands in front: it decides. The hold is set aside while it
        // stands and taken up again when it closes, since its opener may be the handler of
        // the window that closed (a sheet's OK opening the next sheet), and the handler that
        // opened that window still runs.
        if (holding()) {
            setAside_.push_back(hold_);
            release();
        }
    }

    void hidden(QObject* window, int running) {
        // The handler that opened it, or the one closing it where that one has returned
        // already (a sheet shown without waiting).
        const Opened opened = openedAt_.take(window);
        const int opener = std::min(opened.window ? opened.handlers : running, running);
        if (opener <= 0) return;  // opened and closed outside every handler
        Hold hold{opener, QThread::currentThread()->loopLevel()};
        if (holding()) hold = hold.with(hold_);
        for (const Hold& aside : setAside_) hold = hold.with(aside);
        hold_ = hold;
    }

    void release() {
        hold_ = {};
        if (held_.empty()) return;
        // Ahead of whatever the window system queued meanwhile, in their own order.
        std::vector<std::unique_ptr<Wse::WindowSystemEvent>> events = std::move(held_);
        held_.clear();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            Wse::windowSystemEventQueue.prepend(it->release());
        if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
            dispatcher->wakeUp();
    }

    // A key for a window that is gone or hidden goes to the window in front; other input
    // for it is dropped.
    static bool reachesShownWindow(Wse::WindowSystemEvent& event) {
        QPointer<QWindow>* target = targetOf(event);
        if (!target || event.flags & Wse::WindowSystemEvent::NullWindow) return true;
        if (*target && (*target)->isVisible()) return true;
        if (event.type != Wse::Key) return false;
        QWindow* front = windowInFront();
        if (!front) return false;
        *target = front;
        return true;
    }

    // A loop that waits for the player while input is held would wait forever: input is
    // handed on when a loop is about to wait, or when events are processed outside the
    // loop in which the window closed (which ends with the pass that closed it): the
    // handler that opened the window runs a loop, or processes events, of its own.
    void watchDispatcher() {
        QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
        if (!dispatcher) return;
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (holding()) release();
        });
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            if (holding() && QThread::currentThread()->loopLevel() < hold_.loop) release();
        });
    }

    struct Opened {
        QPointer<QObject> window;
        int handlers = 0;  // how many handler scopes were open around its showing
    };
    QHash<QObject*, Opened> openedAt_;
    struct Hold {
        int below = 0;  // holding while the handler scopes open stay at least this many
        int loop = 0;   // the level of the event loop in which the window closed
        Hold with(const Hold& other) const {
            return {std::min(below, other.below), std::min(loop, other.loop)};
        }
    };
    Hold hold_;
    std::vector<Hold> setAside_;  // holds of chains whose next window stands in front
    std::vector<std::unique_ptr<Wse::WindowSystemEvent>> held_;
};

}  // namespace

void installInputGate() {
    if (!theGate && QCoreApplication::instance()) new Gate;  // the application owns it
}

bool inputGateHolding() {
    return theGate && theGate->holding();
}

namespace detail {

void handlerScopeEnded(int scopesStillOpen) {
    if (theGate && QThread::currentThread() == theGate->thread())
        theGate->scopeEnded(scopesStillOpen);
}

}  // namespace detail

}  // namespace platform
