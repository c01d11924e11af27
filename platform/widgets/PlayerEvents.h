#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <QObject>
#include <QString>

#include "platform/widgets/Application.h"

class QAbstractButton;
class QAbstractSlider;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QTimer;
class QWidget;

// The one way to connect game code to an event. Every handler runs inside
// platform::guarded() (Application.h): an exception is reported at the handler and
// never unwinds through Qt's frames. Game code outside platform/ calls no
// QObject::connect, QTimer::singleShot or QMetaObject::invokeMethod of its own.
//
// Only the player's actions run handlers. Values, ranges, ticks, check marks, radio
// selections and texts set by code never report a change, as on the original desktop.
// Hence handlers are connected to the signals Qt emits for user actions only:
//
//   push and check buttons          onPress (QAbstractButton::clicked, not toggled)
//   radio buttons                   onPlayerChoice (clicked, when it changed the choice)
//   sliders and scroll bars         onPlayerValueChange           (not valueChanged)
//   line edits                      onPlayerTextEdit  (textEdited, not textChanged)
//   combo boxes                     onPlayerChoice (activated, not currentIndexChanged)
//   button groups, segments         onEvent(group, &QButtonGroup::idClicked, ...)
//   a control's own signal          onEvent (UpDownArrows::up, AmountSlider::moved, ...)
//   timers                          onTick
//   the display's scale             onScaleChange
//   toolbar buttons, menu items     onChosen   } run after the menu has closed and the
//   entries of a menu, drop-downs   onMenuEntry} button is released (see below)
//   "after this event"              runLater
//
// Where Qt has no user-only signal (QTextEdit, QPlainTextEdit, QSpinBox), code that
// sets a value wraps the call in a QSignalBlocker.
namespace platform {

namespace detail {

// Calls the handler with the signal's arguments, or with none when it takes none,
// inside guarded().
template <typename Handler>
struct GuardedCall {
    Handler handler;
    template <typename... Args>
    void operator()(Args&&... args) const {
        guarded([&] {
            if constexpr (std::is_invocable_v<const Handler&, Args...>) {
                handler(std::forward<Args>(args)...);
            } else {
                handler();
            }
        });
    }
};

}  // namespace detail

// The player pressed the button (click, Space, or a key that presses it).
void onPress(QAbstractButton* button, std::function<void()> handler);

// The player changed the slider's value (drag, arrows, page clicks, keys, wheel).
// The handler runs after the value has changed and receives it. setValue(),
// setRange() and the like from code do not run it; triggerAction() and
// setSliderPosition() simulate the player (as click() does for buttons) and do.
void onPlayerValueChange(QAbstractSlider* slider, std::function<void(int)> handler);

// The player edited the text (typing, paste, cut, undo). setText() does not run it.
void onPlayerTextEdit(QLineEdit* field, std::function<void(const QString&)> handler);

// The player chose an entry. setCurrentIndex() does not run it.
void onPlayerChoice(QComboBox* box, std::function<void(int)> handler);

// The player made the option the chosen one of its group (a click, Space, an arrow
// key). A click on the option that is chosen already runs nothing, and neither does
// setChecked() from code.
void onPlayerChoice(QAbstractButton* option, std::function<void()> handler);

// Any other signal of an object: a control's own (UpDownArrows::up, AmountSlider::moved,
// PortTile::pressed), a dialog's finished, a window's screenChanged. The handler takes
// the signal's arguments or none. The connection ends with the sender.
//     platform::onEvent(arrows_, &platform::UpDownArrows::up, [this] { UpDownArrows1_Up(); });
template <typename Sender, typename Signal, typename Handler>
void onEvent(Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, sender, detail::GuardedCall<Handler>{std::move(handler)});
}

// Every tick of the timer.
void onTick(QTimer* timer, std::function<void()> handler);

// The display's scale under the widget may have changed: its window moved to another
// screen. Watches whatever window the widget is shown in, from its first showing on.
void onScaleChange(QWidget* widget, std::function<void()> handler);

// How often the widget's scale-change handlers have run, all of them together: Qt
// repaints on a change of screen by itself, so only this tells a test that a handler ran.
int scaleChangesHandled(const QWidget* widget);

// Runs the handler once, after the event being handled now (a queued call). Dropped
// when the context is deleted first.
void runLater(QObject* context, std::function<void()> handler);

// A command chosen: a toolbar push button's action, a menu bar item or its shortcut.
// The handler runs after the event that chose it has been handled (a queued call), so
// the button is drawn released and no menu is open when the handler opens its windows;
// it finds the Option key (optionKeyDown()) down when it was held as the player chose.
void onChosen(QAction* action, std::function<void()> handler);

// An entry chosen in the menu (a drop-down button's menu, a menu of the menu bar): the
// handler receives the entry and runs once the menu has closed and its event loop has
// returned, never inside it, with the Option key as it was at the choice; an entry
// deleted meanwhile is dropped.
void onMenuEntry(QMenu* menu, std::function<void(QAction* entry)> handler);

}  // namespace platform
