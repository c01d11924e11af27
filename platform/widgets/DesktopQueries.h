#pragma once

// Installs the Qt answers to the desktop queries of platform/core/Environment.h:
// - optionKeyDown: Alt is held at the moment of the call
//   (QGuiApplication::queryKeyboardModifiers, not the state of the last event);
// - isDarkAppearance: the application palette's Window colour has a lightness
//   below 128 (Qt 6.4 has no colour-scheme query);
// - mainScreen: the primary screen's width and available height, in points;
// - tickCount: monotonic, in 1/60 s.
// Needs a QGuiApplication. Tests may replace any query afterwards.
namespace platform {

void installDesktopQueries();

}  // namespace platform
