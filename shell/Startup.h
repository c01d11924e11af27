#pragma once

#include <memory>

class App;
namespace platform {
class Application;
}

// From the process entry to the running event loop, in this order: file types, the
// application object with its version data and menu bar, the menu handlers; then the
// event loop, whose first act is the application's Open event.

// Linux keeps no register of a program's document types; see the definition.
void _InitFileTypes();
// The application object with its version data and the menu bar, installed as the
// one App::instance() and shown through the desktop shell.
std::unique_ptr<App> _NewAppInstance();
// Everything the application needs before the event loop starts.
std::unique_ptr<App> _EarlyStartup();
// The application's Open event. A failure that escapes it ends the program with
// status 1 after its message; failures inside later events are reported one by one.
void runOpenEvent(App& app);
// The early start-up, then the event loop with the Open event at its start.
int _Main(platform::Application& application);
