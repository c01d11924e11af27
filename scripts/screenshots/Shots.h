#pragma once

#include <functional>
#include <vector>

class App;

// The windows scripts/screenshots.sh takes pictures of.
struct Shot {
    const char* name;
    // Opens the window from the running game; a modal window is pictured while open.
    std::function<void(App&)> open;
};

const std::vector<Shot>& shots();
