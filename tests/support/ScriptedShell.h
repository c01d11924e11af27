#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Shell.h"

namespace quendal_test {

// Thrown where the real shell would end the process.
struct ProcessEnded {
    int status;
};

// A shell for tests: records every window, message and event message, and lets a
// test script what a window does while it is "open".
class ScriptedShell : public Shell {
  public:
    explicit ScriptedShell(App& app) : app_(app) {}

    void showModal(Window window) override;
    void showMessage(const std::string& text) override {
        messages.push_back(text);
        if (onMessage) onMessage(text);
    }
    void showEventMessage() override { eventMessages.push_back(app_.EreignisNachrichtText()); }
    void showWindow(Window window) override { windows.push_back(window); }
    std::vector<std::string> openWindowTitles() override { return openTitles; }
    void refreshWindow(Window window) override { refreshed.push_back(window); }
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override {
        fileChoices.push_back(choice);
        return onChooseFile ? onChooseFile(choice) : std::nullopt;
    }
    void mainWindowChanged() override { ++renders; }
    [[noreturn]] void endProcess(int status) override { throw ProcessEnded{status}; }

    // What a window does when shown; without a script the window closes at once
    // (Cancel). The new-game window confirms option 0 with the name "Quendal"; a
    // script of it that sets App.au and no result stands for OK.
    std::map<Window, std::function<void()>> onShow;
    // What happens while a message box is open (a timer tick, a game loaded from the
    // desktop); without it the player dismisses the box at once.
    std::function<void(const std::string&)> onMessage;
    // The answer to each question: true presses OK, false the second button.
    std::map<int64_t, bool> answers{{1, false}, {2, false}, {3, false}, {4, true}};

    // The file the player picks in the file dialog; without a script, Cancel.
    std::function<std::optional<std::filesystem::path>(const FileChoice&)> onChooseFile;
    std::vector<FileChoice> fileChoices;

    // The titles the desktop reports as open windows.
    std::vector<std::string> openTitles;

    std::vector<Window> shown;
    std::vector<Window> windows;  // shown without blocking
    std::vector<Window> refreshed;
    std::vector<int64_t> questions;
    std::vector<std::string> messages;
    std::vector<std::string> eventMessages;
    int renders = 0;

  private:
    App& app_;
};

}  // namespace quendal_test
