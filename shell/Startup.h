#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class App;
namespace platform {
class Application;
}

// From the process entry to the running event loop, in this order: Qt's translations for
// the game language, file types, the application object with its version data and menu
// bar, the menu handlers; then the event loop, whose first act is the application's Open
// event.

// Builds the program's document types (FileTypes::_Initialize).
void _InitFileTypes();
// The application object with its version data and the menu bar, installed as the
// one App::instance() and shown through the desktop shell.
std::unique_ptr<App> _NewAppInstance();
// Everything the application needs before the event loop starts.
std::unique_ptr<App> _EarlyStartup();
// The application's Open event. A failure that escapes it ends the program with
// status 1 after its message; failures inside later events are reported one by one.
void runOpenEvent(App& app);
// The documents named on the command line (paths or file URLs), the program's own name
// left out; the arguments are the system's bytes, and so are the paths.
std::vector<std::filesystem::path> documentArguments(const std::vector<std::string>& arguments);
// Hands them to App::Event_OpenDocument one by one; a failure of one is reported and
// the next is still handed over. With several, each message names its file.
void openDocuments(App& app, const std::vector<std::filesystem::path>& documents);
// The early start-up, then the event loop with the Open event at its start.
int _Main(platform::Application& application);
