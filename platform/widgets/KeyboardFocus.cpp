#include "platform/widgets/KeyboardFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/ButtonKeys.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/WindowRules.h"
#include "platform/widgets/WindowSlot.h"
#include "platform/widgets/X11Window.h"

namespace platform {

namespace {

// Hidden, or closed (WindowSlot's closing) and not yet hidden: nothing opens on it.
bool isGoingAway(const QWidget* window) {
    return !window->isVisible() || window->property(detail::kWindowClosed).toBool();
}

QWidget* widgetOf(const QWindow* handle) {
    if (!handle) return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowHandle() == handle) return window;
    return nullptr;
}

// The window this one stands on: the one the desktop keeps it with (which the rules may
// have changed), else its parent's window.
QWidget* ownerOf(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle())
        if (QWidget* owner = widgetOf(handle->transientParent())) return owner;
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// The first window from this one down its owners that stays, else the main window.
QWidget* stayingOwner(QWidget* window) {
    for (QWidget* w = window; w; w = ownerOf(w))
        if (!isGoingAway(w)) return w;
    QWidget* main = mainWindow();
    return main && !isGoingAway(main) ? main : nullptr;
}

// The open modal window keeps the player from the window: it is the window's owner (or
// an owner's owner), or application-modal and the window does not stand on it.
bool blocks(const QWidget* modal, const QWidget* window) {
    if (!modal || !window || modal == window || !modal->isModal()) return false;
    for (const QWidget* owner = ownerOf(window); owner; owner = ownerOf(owner))
        if (owner == modal) return false;  // it stands on the modal window
    if (modal->windowModality() == Qt::ApplicationModal) return true;
    for (const QWidget* owner = ownerOf(modal); owner; owner = ownerOf(owner))
        if (owner == window) return true;
    return false;
}

QWidget* topmostModal() {
    const std::vector<QWidget*> modal = openModalWindows();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it)
        if (!isGoingAway(*it)) return *it;
    return nullptr;
}

// What a modal window remembers of the window it opened on, and of the window the player
// was in as it opened (a floating window whose button opened it, which is not its
// owner): the keyboard goes back there, to that control, when it closes.
class OpenedOn : public QObject {
  public:
    OpenedOn(QWidget* modal, QWidget* on, QWidget* in)
        : QObject(modal),
          owner(on),
          control(on ? on->focusWidget() : nullptr),
          playerIn(in),
          playerControl(in ? in->focusWidget() : nullptr) {
        setObjectName(kName);
    }
    static OpenedOn* of(const QWidget* modal) {
        return static_cast<OpenedOn*>(
            modal->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }

    QPointer<QWidget> owner;
    QPointer<QWidget> control;
    QPointer<QWidget> playerIn;
    QPointer<QWidget> playerControl;

  private:
    static constexpr const char* kName = "quendalOpenedOn";
};

// The desktop keeps the modal window with another owner; its widget parent stays (a
// new parent would hide it and end its modal loop). Qt's modality follows the native
// window's transient parent, so the new owner is the one blocked.
void moveTo(QWidget* modal, QWidget* owner) {
    QWindow* handle = modal->windowHandle();
    if (!handle || !owner || !owner->windowHandle() ||
        handle->transientParent() == owner->windowHandle())
        return;
    handle->setTransientParent(owner->windowHandle());
    x11::setTransientFor(modal, owner);
    if (OpenedOn* opened = OpenedOn::of(modal)) {
        opened->owner = owner;
        opened->control = owner->focusWidget();
    }
}

// The keyboard to the window the player is in now: the topmost modal window, else the
// window given, on the control given.
void giveKeyboard(QWidget* fallback, QWidget* control) {
    if (!gameIsActive()) return;
    QWidget* target = topmostModal();
    if (!target) target = fallback ? stayingOwner(fallback) : mainWindow();
    if (!target || !target->isVisible() || target->isMinimized()) return;
    if (control && control->window() == target && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::ActiveWindowFocusReason);  // waits there for the activation
    target->raise();
    target->activateWindow();
}

void giveKeyboardLater(QWidget* fallback, QWidget* control) {
    // After the event being handled: the topmost modal window at that moment wins.
    runLater(qApp, [fallback = QPointer<QWidget>(fallback), control = QPointer<QWidget>(control)] {
        giveKeyboard(fallback, control);
    });
}

constexpr const char* kShownSerial = "quendalShownSerial";

void shown(QWidget* window) {
    static qulonglong serial = 0;
    window->setProperty(kShownSerial, ++serial);
    window->setProperty(detail::kWindowClosed, QVariant());
    if (!window->isModal()) return;
    QWidget* owner = ownerOf(window);
    if (owner && isGoingAway(owner)) {
        owner = stayingOwner(owner);
        moveTo(window, owner);
    }
    QWidget* in = QApplication::activeWindow();
    delete OpenedOn::of(window);
    new OpenedOn(window, owner, in != window && in != owner ? in : nullptr);
    if (!gameIsActive()) return;
    // Once it is shown and its opener's code is done; not for a window closed again
    // before then, whose closing gave the keyboard back.
    runLater(window, [window, owner = QPointer<QWidget>(owner)] {
        if (window->isVisible()) giveKeyboard(owner, nullptr);
    });
}

void hidden(QWidget* window) {
    // What stood on it belongs to the window under it now.
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->isModal() && ownerOf(other) == window)
            moveTo(other, stayingOwner(window));
    if (!window->isModal() || !gameIsActive()) return;
    // At once: a window that the closing code opens next asks for the keyboard after
    // this, and the window manager hears of both in that order.
    const OpenedOn* opened = OpenedOn::of(window);
    if (QWidget* in = opened ? opened->playerIn.data() : nullptr;
        in && !isGoingAway(in) && !in->isMinimized())
        return giveKeyboard(in, opened->playerControl.data());
    giveKeyboard(opened ? opened->owner.data() : ownerOf(window),
                 opened ? opened->control.data() : nullptr);
}

// The player clicked a window a modal window blocks: the keyboard goes on to the modal one.
void activated(QWindow* active) {
    const QWidget* window = widgetOf(active);
    const QWidget* modal = topmostModal();
    if (window && modal && blocks(modal, window)) giveKeyboardLater(nullptr, nullptr);
}

// The control takes keys in its window now: enabled, shown and in the keyboard order.
bool takesKeys(const QWidget* control, const QWidget* window) {
    return control != window && control->window() == window && control->isEnabled() &&
           control->isVisibleTo(window) && (control->focusPolicy() & Qt::TabFocus);
}

// The keyboard moves on from a control that no longer takes keys, to the next one in the
// keyboard order, else to the window itself. Qt moves it itself in most cases, but not
// when a whole group holding it is disabled: it leaves the keyboard on the window, where
// no key reaches a control. `lost` is the control Qt took the keyboard from, if it did.
void moveOnFrom(QWidget* window, QWidget* lost) {
    QWidget* focus = window->focusWidget();
    if (focus ? takesKeys(focus, window) : !lost) return;
    QWidget* from = focus ? focus : lost;
    for (QWidget* next = from->nextInFocusChain(); next && next != from;
         next = next->nextInFocusChain()) {
        if (takesKeys(next, window)) return next->setFocus(Qt::TabFocusReason);
    }
    if (focus) focus->clearFocus();
}

void moveOnLater(QWidget* window, QWidget* lost) {
    runLater(window, [window = QPointer<QWidget>(window), lost = QPointer<QWidget>(lost)] {
        if (window) moveOnFrom(window, lost);
    });
}

// The control (or a group holding the keyboard's control) was disabled or hidden.
void keepReachable(QWidget* control) {
    if (control->isWindow()) return;
    const QWidget* focus = control->window()->focusWidget();
    if (focus && (focus == control || control->isAncestorOf(focus)))
        moveOnLater(control->window(), nullptr);
}

// Qt took the keyboard from the control (its group was disabled).
void keyboardTaken(QWidget* control) {
    if (!control->isWindow() && !takesKeys(control, control->window()))
        moveOnLater(control->window(), control);
}

class KeyboardRules : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::EnabledChange || type == QEvent::Hide) && !event->spontaneous() &&
            watched->isWidgetType())
            guarded([watched] { keepReachable(static_cast<QWidget*>(watched)); });
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() ||
            !isRuledWindow(watched))
            return false;
        auto* window = static_cast<QWidget*>(watched);
        guarded([&] { type == QEvent::Show ? shown(window) : hidden(window); });
        return false;
    }
};

}  // namespace

void installKeyboardRules() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new KeyboardRules(qApp));
    installButtonKeys();
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
        if (old && !now) guarded([old] { keyboardTaken(old); });
    });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                     [](QWindow* active) { guarded([active] { activated(active); }); });
}

void focusFirstControl(QWidget* area) {
    QWidget* window = area->window();
    for (QWidget* control = window->nextInFocusChain(); control && control != window;
         control = control->nextInFocusChain()) {
        if (area->isAncestorOf(control) && takesKeys(control, window))
            return control->setFocus(Qt::TabFocusReason);
    }
}

QWidget* windowThePlayerIsIn() {
    if (QWidget* modal = topmostModal()) return modal;
    if (QWidget* main = mainWindow(); main && !isGoingAway(main)) return main;
    return QApplication::activeWindow();
}

bool gameIsActive() {
    return x11::activeWindow() != x11::ActiveWindow::Another;
}

unsigned long long shownSerial(const QWidget* window) {
    return window->property(kShownSerial).toULongLong();
}

}  // namespace platform
