/*
 * Sends simulated keys to whichever window the platform reports as focused, after running queued
 * events first, so each key lands where the desktop would send it. typing turns this into a sheet
 * act that first waits for the sheet to get the keyboard.
 */
#include "support/Keyboard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace quendal_test {

namespace {

QWindow* keyboardWindow() {
    QCoreApplication::processEvents();  // activations the desktop has queued
    QWindow* window = QGuiApplication::focusWindow();
    // This failure does not stop the test: the caller gets null and sends nothing.
    if (!window) ADD_FAILURE() << "no window has the keyboard";
    return window;
}

}  // namespace

bool getsKeyboard(const QWidget& window) {
    return QTest::qWaitFor([&] {
        const QWindow* handle = window.window()->windowHandle();
        return handle && QGuiApplication::focusWindow() == handle;
    });
}

void typeKey(Qt::Key key) {
    if (QWindow* window = keyboardWindow()) QTest::keyClick(window, key);
}

void typeText(const QString& text) {
    // Focus is looked up again before each character, so if a key opens or closes a window, the
    // next character goes to the window that now has focus.
    for (const QChar c : text)
        if (QWindow* window = keyboardWindow()) QTest::keyClick(window, c.toLatin1());
}

SheetPlayer::Act typing(std::initializer_list<Qt::Key> keys) {
    return [typed = std::vector<Qt::Key>(keys)](QWidget& window) {
        if (!getsKeyboard(window)) {
            ADD_FAILURE() << window.metaObject()->className() << " never got the keyboard";
            window.close();
            return;
        }
        for (Qt::Key key : typed) typeKey(key);
    };
}

}  // namespace quendal_test
