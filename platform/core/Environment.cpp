#include "platform/core/Environment.h"

#include <chrono>

namespace platform {

namespace {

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

int& optionKeysHeld() {
    static int held = 0;
    return held;
}

}  // namespace

bool optionKeyDown() {
    if (optionKeysHeld() > 0) return true;
    return queries().optionKey ? queries().optionKey() : false;
}
bool isDarkAppearance() { return queries().dark ? queries().dark() : false; }
ScreenSize mainScreen() { return queries().screen ? queries().screen() : ScreenSize{}; }

int64_t tickCount() {
    if (queries().ticks) return queries().ticks();
    using namespace std::chrono;
    const auto since = steady_clock::now().time_since_epoch();
    return duration_cast<microseconds>(since).count() * 60 / 1000000;
}

OptionKeyHeld::OptionKeyHeld() {
    ++optionKeysHeld();
}

OptionKeyHeld::~OptionKeyHeld() {
    --optionKeysHeld();
}

void setOptionKeyQuery(std::function<bool()> q) { queries().optionKey = std::move(q); }
void setDarkAppearanceQuery(std::function<bool()> q) { queries().dark = std::move(q); }
void setMainScreenQuery(std::function<ScreenSize()> q) { queries().screen = std::move(q); }
void setTickCountQuery(std::function<int64_t()> q) { queries().ticks = std::move(q); }

}  // namespace platform
