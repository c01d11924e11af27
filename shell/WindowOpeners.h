#pragma once

#include <functional>

#include "engine/Shell.h"

// How the Qt shell shows each window the game rules ask for. Every window
// subsystem registers its openers in one function of its own, called from
// registerAllWindows(); a window without an opener is not shown.
namespace shell {

using Opener = std::function<void()>;

// Shows the window modally within the main window and returns when it closed.
void setModalOpener(Window window, Opener open);
// False when no opener is registered for the window.
bool openModal(Window window);

// Shows a window that does not block (help, about, commands), or brings the open
// one to the front.
void setWindowOpener(Window window, Opener open);
// False when no opener is registered for the window.
bool openWindow(Window window);

// Makes the open window apply the shared settings it shows again; never opens one.
void setWindowRefresher(Window window, Opener refresh);
// False when no refresher is registered for the window.
bool refreshWindow(Window window);

// Presents the event message window for App.Nachricht (does not block).
void setEventMessageOpener(Opener open);
bool openEventMessage();

// Registers every subsystem's openers; called once at start-up and by GUI tests.
void registerAllWindows();

}  // namespace shell
