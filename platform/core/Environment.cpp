/*
 * Answers the desktop's questions through one shared set of replaceable functions; any not yet
 * installed falls back to a machine without a display: false, the default ScreenSize, and a tick
 * count from the steady clock. OptionKeyHeld objects keep a stack of event loop levels: each
 * pushes the current level when made and pops the top when destroyed, so they must be destroyed in
 * the reverse order of creation. optionKeyDown() first checks that stack against the current
 * level, then the installed query.
 */
#include "platform/core/Environment.h"

#include <chrono>
#include <vector>

#include <QThread>

namespace platform {

namespace {

// Each member stays empty until its setter runs; the callers test for that before calling.
struct Queries {
    std::function<bool()> optionKey;
    std::function<bool()> dark;
    std::function<ScreenSize()> screen;
    std::function<int64_t()> ticks;
};

Queries& queries() {
    static Queries q;
    return q;
}

// The event loop level of every OptionKeyHeld alive, the innermost last.
std::vector<int>& optionKeysHeld() {
    static std::vector<int> levels;
    return levels;
}

// A nested event loop, such as a modal window's, raises this level by one.
int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

}  // namespace

bool optionKeyDown() {
    // Held for the event being handled, not inside a window its handler waits for.
    if (!optionKeysHeld().empty() && optionKeysHeld().back() == loopLevel()) return true;
    return queries().optionKey ? queries().optionKey() : false;
}
bool isDarkAppearance() { return queries().dark ? queries().dark() : false; }
ScreenSize mainScreen() { return queries().screen ? queries().screen() : ScreenSize{}; }

int64_t tickCount() {
    if (queries().ticks) return queries().ticks();
    using namespace std::chrono;
    const auto since = steady_clock::now().time_since_epoch();
    // Microseconds scaled to sixtieths of a second: 1,500,000 µs gives 90 ticks.
    return duration_cast<microseconds>(since).count() * 60 / 1000000;
}

OptionKeyHeld::OptionKeyHeld() {
    optionKeysHeld().push_back(loopLevel());
}

OptionKeyHeld::~OptionKeyHeld() {
    optionKeysHeld().pop_back();
}

void setOptionKeyQuery(std::function<bool()> q) { queries().optionKey = std::move(q); }
void setDarkAppearanceQuery(std::function<bool()> q) { queries().dark = std::move(q); }
void setMainScreenQuery(std::function<ScreenSize()> q) { queries().screen = std::move(q); }
void setTickCountQuery(std::function<int64_t()> q) { queries().ticks = std::move(q); }

}  // namespace platform
