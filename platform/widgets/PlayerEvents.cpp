#include "platform/widgets/PlayerEvents.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/core/Environment.h"
#include "platform/widgets/DesktopQueries.h"
#include "platform/widgets/WindowSlot.h"

namespace platform {

namespace {

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

// Runs the handler guarded, queued after the current event, once no popup is open and
// every event loop entered below `level` has returned: a drop-down menu runs its own
// loop, and its entry's handler must not run inside it.
void runOutsideMenus(QObject* context, int level, std::function<void()> handler) {
    QMetaObject::invokeMethod(
        context,
        [context, level, handler = std::move(handler)]() mutable {
            const bool popupOpen = QApplication::activePopupWidget() != nullptr;
            if (!popupOpen && loopLevel() <= level) {
                guarded(handler);
                return;
            }
            // Still inside the menu's loop, or another popup stands open: look again
            // shortly, without spinning while the popup waits for the player.
            QTimer::singleShot(popupOpen ? 20 : 0, context,
                               [context, level, handler = std::move(handler)]() mutable {
                                   runOutsideMenus(context, level, std::move(handler));
                               });
        },
        Qt::QueuedConnection);
}

// The handler, run later, finds the Option key as it was when the entry was chosen: the
// event that chose it (a click, Return in a menu, a shortcut) carries the modifiers, and
// by the time the handler runs the player may have let go of the key.
std::function<void()> withOptionKeyAsChosen(std::function<void()> handler) {
    const bool option = optionKeyDown() || isOptionKey(QGuiApplication::keyboardModifiers());
    return [option, handler = std::move(handler)] {
        std::optional<OptionKeyHeld> held;
        if (option) held.emplace();
        handler();
    };
}

// Follows the screen of the window a widget is shown in. The window exists only once
// the widget is shown, and may be made anew (new flags, a new parent): each showing
// looks again.
class ScreenWatch : public QObject {
  public:
    ScreenWatch(QWidget* widget, std::function<void()> handler)
        : QObject(widget), widget_(widget), handler_(std::move(handler)) {
        watch();
        widget->installEventFilter(this);
    }

    int runs() const { return runs_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) watch();
        return false;
    }

  private:
    void watch() {
        QWindow* window = widget_->window()->windowHandle();
        if (!window || window == watched_) return;
        QObject::disconnect(connection_);
        watched_ = window;
        connection_ = QObject::connect(window, &QWindow::screenChanged, this, [this] {
            ++runs_;
            guarded(handler_);
        });
    }

    QWidget* widget_;
    std::function<void()> handler_;
    QPointer<QWindow> watched_;
    QMetaObject::Connection connection_;
    int runs_ = 0;
};

}  // namespace

void onPress(QAbstractButton* button, std::function<void()> handler) {
    onEvent(button, &QAbstractButton::clicked, std::move(handler));
}

void onPlayerValueChange(QAbstractSlider* slider, std::function<void(int)> handler) {
    // Every user action goes through QAbstractSlider::triggerAction, which emits
    // actionTriggered with the new position set and then calls setValue(position).
    // The value changes exactly when position and value differ at that moment.
    auto pending = std::make_shared<bool>(false);
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [slider, pending](int) {
        *pending = slider->sliderPosition() != slider->value();
    });
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                     [pending, handler = std::move(handler)](int value) {
                         if (!*pending) return;
                         *pending = false;
                         guarded([&] { handler(value); });
                     });
}

void onPlayerTextEdit(QLineEdit* field, std::function<void(const QString&)> handler) {
    onEvent(field, &QLineEdit::textEdited, std::move(handler));
}

void onPlayerChoice(QComboBox* box, std::function<void(int)> handler) {
    onEvent(box, &QComboBox::activated, std::move(handler));
}

void onPlayerChoice(QAbstractButton* option, std::function<void()> handler) {
    // Qt sends clicked also for the option already chosen; every way of choosing
    // presses the option first, so the press remembers whether it was chosen before.
    auto chosenBefore = std::make_shared<bool>(false);
    QObject::connect(option, &QAbstractButton::pressed, option,
                     [option, chosenBefore] { *chosenBefore = option->isChecked(); });
    QObject::connect(option, &QAbstractButton::clicked, option,
                     [option, chosenBefore, handler = std::move(handler)] {
                         if (*chosenBefore || !option->isChecked()) return;
                         guarded(handler);
                     });
}

void onTick(QTimer* timer, std::function<void()> handler) {
    // A window that has closed lives on until the handler that closed it returns
    // (WindowLifetime.h); it hears no more ticks meanwhile.
    onEvent(timer, &QTimer::timeout, [timer, handler = std::move(handler)] {
        const auto* owner = qobject_cast<const QWidget*>(timer->parent());
        if (owner && owner->window()->property(detail::kWindowClosed).toBool()) return;
        handler();
    });
}

void onScaleChange(QWidget* widget, std::function<void()> handler) {
    new ScreenWatch(widget, std::move(handler));
}

int scaleChangesHandled(const QWidget* widget) {
    int runs = 0;
    for (const QObject* child : widget->children())
        if (const auto* watch = dynamic_cast<const ScreenWatch*>(child)) runs += watch->runs();
    return runs;
}

void runLater(QObject* context, std::function<void()> handler) {
    QMetaObject::invokeMethod(
        context, [handler = std::move(handler)] { guarded(handler); }, Qt::QueuedConnection);
}

void onChosen(QAction* action, std::function<void()> handler) {
    QObject::connect(action, &QAction::triggered, action, [action, handler = std::move(handler)] {
        runOutsideMenus(action, loopLevel(), withOptionKeyAsChosen(handler));
    });
}

void onMenuEntry(QMenu* menu, std::function<void(QAction* entry)> handler) {
    // The loop level at which the menu was opened: a menu run with exec() chooses its
    // entry one level deeper, inside its own loop.
    auto openedAt = std::make_shared<int>(-1);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [openedAt] { *openedAt = loopLevel(); });
    QObject::connect(menu, &QMenu::triggered, menu,
                     [menu, openedAt, handler = std::move(handler)](QAction* chosen) {
                         const int level =
                             *openedAt >= 0 ? std::min(*openedAt, loopLevel()) : loopLevel();
                         QPointer<QAction> entry(chosen);
                         runOutsideMenus(menu, level, withOptionKeyAsChosen([entry, handler] {
                                             if (entry) handler(entry.data());
                                         }));
                     });
}

}  // namespace platform
