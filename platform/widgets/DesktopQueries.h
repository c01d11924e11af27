#pragma once

#include <Qt>

class QKeyEvent;

// Installs the Qt answers to the desktop queries of platform/core/Environment.h:
// - optionKeyDown: the Option key (isOptionKey) is held at the moment of the call
//   (QGuiApplication::queryKeyboardModifiers, not the state of the last event);
// - isDarkAppearance: the application palette's Window colour has a lightness
//   below 128 (Qt 6.4 has no colour-scheme query);
// - mainScreen: the primary screen's width and available height, in points;
// - tickCount: monotonic, in 1/60 s.
// Needs a QGuiApplication. Tests may replace any query afterwards.
namespace platform {

void installDesktopQueries();

// The Option key: Alt, or Shift. Window managers take a click with Alt held for moving
// the window, and pressing Alt closes an open menu, so Alt alone cannot reach the
// Option variants from a click or a menu.
inline constexpr Qt::KeyboardModifiers kOptionKeys{Qt::AltModifier | Qt::ShiftModifier};
bool isOptionKey(Qt::KeyboardModifiers modifiers);
// Return or Enter, alone or with the Option key: the key that presses a button.
bool isReturnKey(const QKeyEvent* event);

}  // namespace platform
