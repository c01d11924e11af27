#pragma once

#include <functional>
#include <memory>
#include <vector>

class App;

// The windows scripts/screenshots.sh takes pictures of.
struct Shot {
    const char* name;
    // Opens the window from the running game; a modal window is pictured while open.
    std::function<void(App&)> open;
};

const std::vector<Shot>& shots();

// The game the windows open from, started as the program starts it (the window openers
// of every folder, the Open event) with the first game begun without asking, then some
// months on, in Hong Kong, with cash, cargo and a stocked warehouse and the comprador's
// report shown. `afterEarlyStartup` runs once the desktop queries are installed (to
// replace one). Inside the application object, before its event loop.
std::unique_ptr<App> startPreparedGame(const std::function<void()>& afterEarlyStartup = {});
