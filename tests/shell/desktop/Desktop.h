#pragma once

#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class App;
struct xcb_connection_t;
class QAbstractButton;
class QWidget;

// The running game under a real X11 window manager (openbox on Xvfb, see
// run-under-window-manager.sh): the desktop as the X server sees it, keys as it sends
// them, and the game's windows opened as the game opens them.
namespace quendal_test::desktop {

using namespace std::chrono_literals;

// How long the window manager may take to frame, place or focus a window.
inline constexpr std::chrono::milliseconds kSettle = 5s;
inline constexpr int kSettleMs = static_cast<int>(kSettle.count());  // for QTest::qWaitFor

// True once a window manager manages the screen (the root's _NET_SUPPORTING_WM_CHECK
// names a window), waiting at most `deadline`.
bool windowManagerRuns(std::chrono::milliseconds deadline);

// The 32-bit values of an X window's property (any type); nothing when it is not set.
std::optional<std::vector<uint32_t>> xProperty(uint32_t window, const char* name);
// The root window, and the X window of a window of the program (0 before it has one).
uint32_t rootWindow();
uint32_t xWindowOf(const QWidget& window);
// The frame the window manager put around the window, in root coordinates, as the X
// server has it (Qt's frameGeometry() is what Qt learnt of it); empty before it is framed.
QRect xFrameGeometry(const QWidget& window);
// The window the window manager names active (_NET_ACTIVE_WINDOW); 0 for none.
uint32_t activeXWindow();
// How many requests the program sent the X server while `act` ran.
unsigned xRequestsDuring(const std::function<void()>& act);

// True when the window is the active window for Qt (QGuiApplication::focusWindow()) and
// for the X server (_NET_ACTIVE_WINDOW names it or the frame the window manager gave it).
bool isActive(const QWidget& window);
// Waits until isActive(window), at most kSettle.
bool becomesActive(const QWidget& window);
// Who has the keyboard, for failure messages: Qt's focus window and control and the
// window manager's active window.
std::string keyboardOwner();

// The windows shown, for failure messages: each named, modal ones marked, bottom up as
// the window manager stacks them.
std::string openWindows();

// True once the window manager has handled everything the X server had for it before the
// call (a request it answers, sent after them), the game what it got back, and the window
// manager what the game asked then; at most kSettle. The rules' timers are not waited for.
bool windowManagerCaughtUp();

// Presses and releases the key through the X server (XTEST), as the player's keyboard
// does: it goes to the window the X server gives the keyboard to. Return, Enter,
// Escape, Tab, Space, the arrows, Home, End and "?" (Qt::Key_Question), with the modifier
// keys given (Shift, Ctrl, Alt) held around it.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the digits through the X server, one key each.
void typeDigits(const std::string& digits);

// Input the player gives faster than the game takes it: keys, clicks and the window
// manager's close, sent to the X server together (one flush). A click on a window
// reaches the game after a key or a close sent with it, since the window manager takes
// it first and passes it on once it has focused the window (openbox does).
class Burst {
  public:
    Burst& key(Qt::Key key);
    Burst& click(QPoint point);
    // The window manager's close of the window: WM_DELETE_WINDOW, as openbox sends it.
    Burst& closeBox(const QWidget& window);
    // Returns once all of it has reached the game, which has handled none of it: the
    // game finds it all queued at once. False when the window manager never passed it
    // on within kSettle.
    bool send();
    // For a burst that begins with the window's close: returns at once, the game takes
    // the close, and the window manager passes on what it takes first only as the window
    // closes (it waits till then, as a busy one may): a click right behind the close box
    // comes as the window closes.
    void sendCloseFirst(QWidget& window);

  private:
    void flush();
    struct Input {
        enum Kind { Key, Click, Close } kind;
        uint32_t value;  // the key code; the window closed
        QPoint point;
    };
    std::vector<Input> inputs_;
};

// The player's mouse and window manager: a click at a point of the screen; the window's
// minimise button (which window managers may take for the whole program); the taskbar
// entry that brings a window back (_NET_ACTIVE_WINDOW from a pager).
void clickAt(QPoint point);
// The player's drag with the mouse, from a point (a title bar's) by a distance.
void dragBy(QPoint from, QPoint by);
void minimise(const QWidget& window);
void bringBack(const QWidget& window);
// Minimised, as the window manager has it (ICCCM's WM_STATE Iconic).
bool isIconic(const QWidget& window);
// Where the window's frame stands among the screen's windows, bottom up; -1 when nowhere.
int stackPlace(const QWidget& window);

// Another program's window, made through a connection of its own and shown.
class OtherProgram {
  public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    // Made the active window, as the player's click would; false when it never is.
    bool activate();
    uint32_t window() const { return window_; }

  private:
    xcb_connection_t* c_;
    uint32_t window_ = 0;
};

// Opens the window of the frame table's row `name` as the game opens it, from the game
// main() started (a game in Hong Kong with cash and cargo), and runs `act` on it once it
// is shown: inside its modal loop when the game waits for it. Afterwards every window but
// the main window is closed. False (and a test failure) when the window never showed.
using Act = std::function<void(QWidget& window)>;
bool openAsTheGame(const std::string& name, const Act& act);
// The windows openAsTheGame knows, in the frame table's order.
std::vector<std::string> windowsTheGameOpens();

// Runs `act` on the next message box shown, inside its modal loop; for as long as the
// returned object lives.
class OnMessageBox {
  public:
    explicit OnMessageBox(std::function<void(QWidget& box)> act);
    ~OnMessageBox();
    OnMessageBox(const OnMessageBox&) = delete;
    OnMessageBox& operator=(const OnMessageBox&) = delete;
    bool shown() const;

  private:
    struct Watch;
    Watch* watch_;
};

// Runs `act` on the next window of that object name shown, inside its modal loop; for as
// long as the returned object lives.
class OnWindowShown {
  public:
    OnWindowShown(const std::string& name, std::function<void(QWidget& window)> act);
    ~OnWindowShown();
    OnWindowShown(const OnWindowShown&) = delete;
    OnWindowShown& operator=(const OnWindowShown&) = delete;
    // Waits until `act` has run, at most kSettle; false when it never did.
    bool waitDone() const;

  private:
    struct Watch;
    Watch* watch_;
};

// Records the push buttons of a window pressed while it lives (by key, click or code) and
// keeps each press from the game: the window stays open and the game unchanged.
class HeldPresses {
  public:
    explicit HeldPresses(QWidget& window);
    ~HeldPresses();
    HeldPresses(const HeldPresses&) = delete;
    HeldPresses& operator=(const HeldPresses&) = delete;
    // The buttons pressed, in order, named for failure messages.
    std::vector<QAbstractButton*> pressed;
    std::string names() const;

  private:
    std::vector<QMetaObject::Connection> connections_;
};

// The modifier keys (Shift, Ctrl, Alt) held down through the X server while it lives, as
// the player holds Shift for a click.
class HeldKeys {
  public:
    explicit HeldKeys(Qt::KeyboardModifiers modifiers);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

  private:
    std::vector<uint8_t> codes_;
};

// The X server's key code of the key that types the keysym (at any level); 0 for none.
uint8_t keyCodeOf(uint32_t keysym);

// The X server's keyboard set to the layout ("de") while it lives (setxkbmap, of
// x11-xkb-utils); the layout before is set again afterwards. set() is false when the
// layout could not be set.
class KeyboardLayout {
  public:
    explicit KeyboardLayout(const std::string& layout);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;
    bool set() const { return set_; }

  private:
    std::string before_;
    bool set_ = false;
};

// Closes every window but the main window and waits until the main window is active
// again: the clean state each test starts from. False when it never became active.
bool closeAllButMainWindow();

// The real start-up of the game (as shell/main.cpp, without its event loop): the desktop
// shell, every window opener, a new game prepared in Hong Kong and the main window shown.
// Inside platform::Application, before the tests run.
void startGame();

// The game's start once more, as the program runs it (the Open event): the new-game
// window "New Quendal", which startGame answered without showing, as the player meets
// it, then the new game's arrival in Hong Kong. Returns once the start is over; false
// when it never ran.
bool startAgain();

}  // namespace quendal_test::desktop
