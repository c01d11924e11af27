#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Shell.h"

// The game rules' way to the screen on the desktop: windows through the openers each
// window folder registers, message boxes, and the main window with its menu bar.
class QtShell : public Shell {
  public:
    // A window without a registered opener is not shown: its subsystem is not there yet.
    void showModal(Window window) override;
    void showMessage(const std::string& text) override;
    void showEventMessage() override;
    void showWindow(Window window) override;
    std::vector<std::string> openWindowTitles() override;
    void refreshWindow(Window window) override;
    // The desktop's file dialog, attached to the main window.
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override;
    // Renders the main window once the event loop comes round, once for all the
    // changes made until then.
    void mainWindowChanged() override;
    [[noreturn]] void endProcess(int status) override;
};
