#pragma once

#include <cstdint>
#include <functional>

// Small questions the game asks of the desktop. Each is one function that the
// widget layer installs at start-up and tests replace; the defaults answer as a
// machine without a display would.
namespace platform {

struct ScreenSize {
    int64_t width = 640;
    int64_t availableHeight = 480;
};

bool optionKeyDown();     // the Option key (Alt or Shift) held at the moment of the call
bool isDarkAppearance();  // the desktop's palette is dark
ScreenSize mainScreen();  // width and available height of the main screen
int64_t tickCount();      // monotonic, in 1/60 s

// While one lives, optionKeyDown() answers true: the event being handled came with the
// Option key (Shift+Return on a sheet stands for Option-click on its default button, a
// menu entry chosen with Shift held), even when the keyboard has let go of it by the
// time a handler asks; but not inside a window the handler shows and waits for (a
// nested event loop), where the player presses keys anew.
class OptionKeyHeld {
  public:
    OptionKeyHeld();
    ~OptionKeyHeld();
    OptionKeyHeld(const OptionKeyHeld&) = delete;
    OptionKeyHeld& operator=(const OptionKeyHeld&) = delete;
};

void setOptionKeyQuery(std::function<bool()> query);
void setDarkAppearanceQuery(std::function<bool()> query);
void setMainScreenQuery(std::function<ScreenSize()> query);
void setTickCountQuery(std::function<int64_t()> query);

}  // namespace platform
