/*
 * Answers the environment's queries from Qt. Each setter stores a lambda that asks Qt again on
 * every call, so results follow the live keyboard, palette and screen. The lambdas use
 * QGuiApplication statics, so installDesktopQueries needs an application object to exist first.
 */
#include "platform/widgets/DesktopQueries.h"

#include <chrono>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

#include "platform/core/Environment.h"

namespace platform {

bool isOptionKey(Qt::KeyboardModifiers modifiers) {
    return modifiers & kOptionKeys;
}

bool isReturnKey(const QKeyEvent* event) {
    // Keypad Enter carries the keypad modifier, so it is stripped before testing modifiers.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Bare Return or Shift+Return passes, but Ctrl+Return fails because Ctrl lies outside
    // kOptionKeys.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(modifiers & ~kOptionKeys);
}

void installDesktopQueries() {
    setOptionKeyQuery([] { return isOptionKey(QGuiApplication::queryKeyboardModifiers()); });
    // Lightness runs from 0 to 255, so 128 splits it in half; a window colour of lightness 40
    // counts as dark.
    setDarkAppearanceQuery(
        [] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; });
    setMainScreenQuery([] {
        ScreenSize size;
        // With no primary screen, a default-constructed ScreenSize is returned.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            size.width = screen->geometry().width();
            size.availableHeight = screen->availableGeometry().height();
        }
        return size;
    });
    setTickCountQuery([] {
        using namespace std::chrono;
        const auto since = steady_clock::now().time_since_epoch();
        // Multiplying before dividing keeps the fraction: 1.5 s is 1,500,000 µs, times 60 divided
        // by 1,000,000 gives 90 ticks.
        return static_cast<int64_t>(duration_cast<microseconds>(since).count() * 60 / 1000000);
    });
}

}  // namespace platform
