#pragma once

#include <functional>
#include <string>

namespace platform {

// Shows one text modally with one plain "OK" button (no icon on the box or the button)
// and returns when it is dismissed.
// Texts keep CR as their line separator; the box shows CR and CRLF as a line break
// and the text as plain text. The box belongs to the window the player is in
// (windowThePlayerIsIn, KeyboardFocus.h): the topmost modal window that stays, else the
// registered main window (platform::setMainWindow), else the active window. It has the
// keyboard once open; when it closes, that window has the keyboard again, on the control
// that had it. The box is at least as wide as its title in the window manager's bar.
void messageBox(const std::string& text);

// Tests replace the box; an empty function restores the real one.
void setMessageBoxHandler(std::function<void(const std::string&)> handler);

}  // namespace platform
