#pragma once

#include <filesystem>
#include <functional>
#include <vector>

class App;

// Saved games dropped on the main window.
namespace mainwindow {

// Opens the file named in App.DontAskForSavegameStr without asking.
using OpenStep = std::function<void()>;

// A drag is taken when at least one of its files is a saved game.
bool acceptsDrop(const std::vector<std::filesystem::path>& files);

// Hands every file, in the order of the drag, to the open step, which answers a file
// it cannot read with a message; iWork documents and applications are refused here
// with theirs. Entries that carry no file are passed over. App.DontAskForSavegame is false
// afterwards, also when opening a file failed (the failure then propagates and the later files are
// not handled).
void dropSavedGames(App& app, const std::vector<std::filesystem::path>& files,
                    const OpenStep& open);

}  // namespace mainwindow
