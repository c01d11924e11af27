#pragma once

#include <functional>
#include <utility>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/widgets/WindowLifetime.h"

// One instance per window class, as the original framework's implicit instances:
//
//     LeavePort& LeavePort::instance() { return slot().get(); }   // creates if none
//     LeavePort* LeavePort::find() { return slot().find(); }       // never creates
//
// with `static platform::WindowSlot<LeavePort>& slot()` returning a function-local
// static. The slot lets go of its window the moment the window closes (an accepted
// close, or done()/accept()/reject() of a dialog): find() then answers nullptr and the
// next get() builds a new window, even while the closed one's own handler is still
// running. The closed window is deleted only after the handler that closed it has
// returned, with any modal loop it still runs (WindowLifetime.h). A window that is only
// hidden stays the instance.
namespace platform {

namespace detail {

// Re-sending a close event makes it look sent by the program; the watcher marks the
// window while it re-sends one that came from the window manager.
inline constexpr const char* kWindowManagerClose = "quendalWindowManagerClose";
// Set on a window from its accepted close until it shows again (the keyboard rules,
// KeyboardFocus.cpp): nothing opens on a window that is going.
inline constexpr const char* kWindowClosed = "quendalWindowClosed";
// True when this close event, or the one being re-sent for it, came from the
// window manager rather than from the program.
bool closeFromWindowManager(const QWidget* window, const QEvent* event);

// Reports once that its window closed. Installed as the window's child by the slot.
class CloseWatcher : public QObject {
    Q_OBJECT
  public:
    CloseWatcher(QWidget* window, std::function<void()> onClosed);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void report();
    QWidget* window_;
    std::function<void()> onClosed_;
    bool delivering_ = false;
    bool reported_ = false;
};

}  // namespace detail

template <typename T>
class WindowSlot {
  public:
    WindowSlot() = default;
    // A factory for windows that need constructor arguments.
    explicit WindowSlot(std::function<T*()> factory) : factory_(std::move(factory)) {}
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    // The open window, or a new one (constructed, not yet shown).
    T& get() {
        if (T* open = current_.data()) return *open;
        T* window = create();
        current_ = window;
        new detail::CloseWatcher(window, [this, window] { release(window); });
        return *window;
    }

    // The open window or nullptr; never creates one.
    T* find() const { return current_.data(); }

  private:
    T* create() {
        if constexpr (requires { new T(); }) {
            if (!factory_) return new T();
        }
        return factory_();
    }

    void release(T* window) {
        if (current_.data() == window) current_ = nullptr;
        deleteWhenHandlersReturn(window);
    }

    std::function<T*()> factory_;
    QPointer<T> current_;
};

}  // namespace platform
