#pragma once

#include <string>

#include "engine/Shell.h"

class App;

// Answers for the windows that do not exist yet, so the turn runs on: the new
// game starts with cash and debt for the firm "Quendal"; the questions of the
// moneylender, the shipyard and retiring are declined and the quit question is
// confirmed; messages are dismissed; other windows are not shown.
class StandInShell : public Shell {
  public:
    explicit StandInShell(App& app) : app_(app) {}

    void showModal(Window window) override;
    void showMessage(const std::string&) override {}
    void showEventMessage() override {}
    void mainWindowChanged() override {}
    [[noreturn]] void endProcess(int status) override;

    // The new-game window confirmed: start option 0 for the given firm.
    static void confirmNewGame(App& app, const std::string& firm = "Quendal");

  protected:
    App& app_;
};
