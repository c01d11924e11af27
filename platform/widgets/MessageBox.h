#pragma once

#include <functional>
#include <string>

namespace platform {

// Shows one text modally with one plain "OK" button (no icon on the box or the button)
// and returns when it is dismissed.
// Texts keep CR as their line separator; the box shows CR and CRLF as a line break
// and the text as plain text. The box is attached to the registered main window
// (platform::setMainWindow), else to the active window.
void messageBox(const std::string& text);

// Tests replace the box; an empty function restores the real one.
void setMessageBoxHandler(std::function<void(const std::string&)> handler);

}  // namespace platform
