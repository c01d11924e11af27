#pragma once

#include <QString>
#include <Qt>
#include <initializer_list>

class QWidget;

#include "support/SheetPlayer.h"

// The player's keyboard. A key goes where the desktop sends it: to the window that has
// the keyboard, and there to its focused control; in a window a modal one blocks, it is
// lost, as on the desktop.
namespace quendal_test {

// Waits until the window has the keyboard; false when it never gets it. (QWindow::isActive
// counts a window as active while its transient parent has the keyboard.)
bool getsKeyboard(const QWidget& window);

// Fails the test when no window has the keyboard.
void typeKey(Qt::Key key);
void typeText(const QString& text);

// A SheetPlayer act: once the window has the keyboard, the player types these keys.
// A window that never gets it fails the test and is closed.
SheetPlayer::Act typing(std::initializer_list<Qt::Key> keys);

}  // namespace quendal_test
