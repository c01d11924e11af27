/*
 * Drives the game under a real X server and window manager for desktop tests, speaking XCB over
 * Qt's own connection so that each request queues in one order with the game's. Reads of root and
 * window properties (active window, WM_STATE, frames, stacking) tell what the window manager has
 * done. XTEST fakes keys, clicks and drags, and Burst collects several inputs to flush at once.
 * Waiting rests on a never-shown probe window: each frame-extents request first deletes the old
 * answer, and since the window manager answers in order, a new _NET_FRAME_EXTENTS means it has
 * handled everything sent before. ShowWatch, an application-wide Show filter, lets callers act on
 * a window from inside its modal loop, while the helper classes hold modifiers, a keyboard layout,
 * a server grab or another program's window for their lifetime.
 */
#include "Desktop.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/App.h"
#include "engine/Shell.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "screenshots/Shots.h"
#include "shell/Startup.h"
#include "shell/WindowFrames.h"

namespace quendal_test::desktop {

namespace {

// Qt's own XCB connection, taken from its X11 native interface; null when Qt runs on another
// platform, a case the callers below check or pass on.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Interns the name in one round trip, creating the atom if the server lacks it; XCB_ATOM_NONE
// without a connection or a reply. XCB allocates the reply, and it is released with free.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    if (!c) return XCB_ATOM_NONE;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

xcb_atom_t atom(const char* name) {
    return atom(connection(), name);
}

// A client message about a window, to the window manager (as pagers and taskbars send
// it, through the root) or to the window's own program (as the window manager sends it).
// Queued, not flushed.
void queueClientMessage(xcb_connection_t* c, uint32_t window, xcb_atom_t type,
                        std::array<uint32_t, 5> data, bool toWindowManager) {
    // Format 32 makes the payload five 32-bit words, copied whole from data.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::memcpy(event.data.data32, data.data(), sizeof(event.data.data32));
    // Requests to the window manager go to the root with the substructure masks, where a window
    // manager listens. With an empty mask, the X server hands the event to the client that created
    // the window.
    if (toWindowManager)
        xcb_send_event(c, 0, rootWindow(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    else
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
}

// A request to the window manager about a window, as pagers and taskbars send it.
void askWindowManager(xcb_connection_t* c, uint32_t window, const char* message,
                      std::array<uint32_t, 5> data) {
    // Flushed at once, unlike queueClientMessage, so the request has left before the caller waits.
    queueClientMessage(c, window, atom(c, message), data, true);
    xcb_flush(c);
}

// A window never shown: the window manager names the frame it would give it
// (_NET_REQUEST_FRAME_EXTENTS), which it answers in turn, after what came before.
uint32_t probeWindow() {
    // Created once, 1×1 and unmapped, on the game's connection and not flushed here; the creation
    // request travels ahead of the first probe request.
    static const uint32_t probe = [] {
        xcb_connection_t* c = connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const uint32_t window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        return window;
    }();
    return probe;
}

// Asks the window manager about the probe, queued behind what the connection sent before;
// probeAnswered() once it has answered.
void queueProbe(xcb_connection_t* c, xcb_atom_t extents, xcb_atom_t request) {
    // Deleting the earlier answer first means probeAnswered only turns true on the answer to this
    // request. Both requests are queued, in that order.
    xcb_delete_property(c, probeWindow(), extents);
    queueClientMessage(c, probeWindow(), request, {0, 0, 0, 0, 0}, true);
}

bool probeAnswered() {
    return xProperty(probeWindow(), "_NET_FRAME_EXTENTS").has_value();
}

// The window manager's frame around a client window: its ancestor just below the root.
uint32_t frameOf(uint32_t window) {
    // Walks up parent by parent. Example: for a client C reparented into frame F under the root,
    // C's parent is F, so the walk moves to F, whose parent is the root, and F is returned. An
    // unreparented window, or one whose query fails, comes back as it is; window 0 or no
    // connection gives 0.
    xcb_connection_t* c = connection();
    const uint32_t root = rootWindow();
    while (c && window != 0) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        const uint32_t parent = tree ? tree->parent : 0;
        std::free(tree);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
    return 0;
}

bool isShownWindow(const QWidget* widget) {
    // Only visible top-levels count; popups, tool tips and the desktop widget are left out of
    // listings and closing.
    if (!widget->isWindow() || !widget->isVisible()) return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

std::string describe(const QWidget* widget) {
    if (!widget) return "nothing";
    std::string name = widget->metaObject()->className();
    if (!widget->objectName().isEmpty()) name += " " + widget->objectName().toStdString();
    return name;
}

// Calls `act` once, queued, after the first Show of a window `matches` accepts: inside the
// modal loop of a window shown modally.
class ShowWatch : public QObject {
  public:
    ShowWatch(std::function<bool(const QWidget&)> matches, std::function<void(QWidget&)> act)
        : matches_(std::move(matches)), act_(std::move(act)) {
        // Installed on the application, so it sees the Show events of every object. The destructor
        // removes it, so the watch acts only while the caller keeps it.
        qApp->installEventFilter(this);
    }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // seen makes it fire once, and false is returned on every path, so the Show still reaches
        // the window.
        if (event->type() != QEvent::Show || seen) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow() || !matches_(*widget)) return false;
        seen = true;
        // The zero timer runs act from the event loop after the Show, which for a dialog shown
        // modally is that dialog's own loop. The QPointer skips act if the window was deleted
        // meanwhile, and done is set either way so waiters stop. Because the timer is bound to
        // this, it is dropped if the watch is destroyed first.
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(widget)] {
            if (window) act_(*window);
            done = true;
        });
        return false;
    }

    bool seen = false;
    bool done = false;

  private:
    std::function<bool(const QWidget&)> matches_;
    std::function<void(QWidget&)> act_;
};

App& game() {
    App* app = App::find();
    // Throws logic_error when App::find gives null, so a test that did not start the game fails
    // loudly.
    if (!app) throw std::logic_error("the game has not started");
    return *app;
}

// How the game opens the window of a row of the frame table: as the picture taker does.
// The encounter window opens on the attackers of its first picture.
const Shot* shotOf(const std::string& window) {
    const std::string name = window == "Piratenfenster" ? "Piratenfenster1Ship" : window;
    // A linear search of the shot list; null when no shot carries the name.
    for (const Shot& shot : shots())
        if (name == shot.name) return &shot;
    return nullptr;
}

// Closes every window but the main window, without waiting for the window manager.
void closeOtherWindows() {
    QWidget* main = platform::mainWindow();
    // Up to five rounds: a window shown while others close is caught by the next round, and a
    // round with nothing to close stops early.
    for (int round = 0; round < 5; ++round) {
        bool any = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == main || !isShownWindow(window)) continue;
            any = true;
            window->close();
            // A dialog still visible after close is rejected, which also ends its modal loop;
            // anything still visible after that is hidden.
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->reject();
            if (window->isVisible()) window->hide();
        }
        // Lets the events queued by close, reject and hide run before the next round looks again.
        QCoreApplication::processEvents();
        if (!any) break;
    }
}

}  // namespace

bool windowManagerRuns(std::chrono::milliseconds deadline) {
    // A running EWMH window manager puts a nonzero window in _NET_SUPPORTING_WM_CHECK on the root.
    // qWaitFor keeps processing events until that appears or the deadline passes.
    return QTest::qWaitFor(
        [] {
            const auto check = xProperty(rootWindow(), "_NET_SUPPORTING_WM_CHECK");
            return check && !check->empty() && check->front() != 0;
        },
        static_cast<int>(deadline.count()));
}

std::optional<std::vector<uint32_t>> xProperty(uint32_t window, const char* name) {
    xcb_connection_t* c = connection();
    const xcb_atom_t property = atom(name);
    // nullopt without a connection, for a name with no atom, for window 0, and below for a missing
    // property (type NONE) or one not of format 32.
    if (!c || property == XCB_ATOM_NONE || window == 0) return std::nullopt;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    std::optional<std::vector<uint32_t>> values;
    if (reply && reply->type != XCB_ATOM_NONE && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, so it is divided by 4: 12 bytes give three values.
        values.emplace(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

uint32_t rootWindow() {
    xcb_connection_t* c = connection();
    // 0 without a connection; otherwise the root of the first screen.
    if (!c) return 0;
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

uint32_t xWindowOf(const QWidget& window) {
    // Goes through the widget's top-level; 0 while that has no native window yet.
    const QWindow* handle = window.window()->windowHandle();
    return handle ? static_cast<uint32_t>(handle->winId()) : 0;
}

QRect xFrameGeometry(const QWidget& window) {
    xcb_connection_t* c = connection();
    const uint32_t client = xWindowOf(window);
    const uint32_t frame = client ? frameOf(client) : 0;
    // An empty rectangle also when the window is not reparented, since then there is no frame to
    // measure.
    if (!c || frame == 0 || frame == client) return {};
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr);
    QRect area;
    if (g)
        area = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return area;
}

uint32_t activeXWindow() {
    const auto active = xProperty(rootWindow(), "_NET_ACTIVE_WINDOW");
    // 0 when the property is missing or empty.
    return active && !active->empty() ? active->front() : 0;
}

unsigned xRequestsDuring(const std::function<void()>& act) {
    xcb_connection_t* c = connection();
    // Requests are numbered in the order sent: the count between two of the test's own.
    const auto mark = [c] {
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
        // The reply is discarded, so XCB does not keep it waiting to be read.
        xcb_discard_reply(c, cookie.sequence);
        return cookie.sequence;
    };
    const unsigned before = mark();
    act();
    // Example: the first mark gets sequence 100, act sends three requests (101 to 103), and the
    // second mark gets 104, so 104 − 100 − 1 = 3. Only requests on the game's connection are
    // counted.
    return mark() - before - 1;
}

bool isActive(const QWidget& window) {
    const QWindow* handle = window.window()->windowHandle();
    // Both sides must agree: Qt's focus window and the window manager's _NET_ACTIVE_WINDOW, which
    // may name either the client or its frame.
    if (!handle || QGuiApplication::focusWindow() != handle) return false;
    const uint32_t client = xWindowOf(window);
    const uint32_t active = activeXWindow();
    return active != 0 && (active == client || active == frameOf(client));
}

bool becomesActive(const QWidget& window) {
    // Waits up to kSettleMs, processing events meanwhile.
    return QTest::qWaitFor([&] { return isActive(window); }, kSettleMs);
}

std::string keyboardOwner() {
    // Diagnostic text for failed expectations, naming who holds the keyboard on Qt's side and on
    // the window manager's.
    std::ostringstream out;
    out << "Qt's active window: " << describe(QApplication::activeWindow())
        << ", its focused control: " << describe(QApplication::focusWidget());
    const uint32_t active = activeXWindow();
    const QWidget* named = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const uint32_t client = xWindowOf(*window);
        // If several windows match, the last one in topLevelWidgets wins.
        if (client != 0 && (client == active || frameOf(client) == active)) named = window;
    }
    out << ", the window manager's active window: "
        << (named    ? describe(named)
            : active ? "a window of no game window"
                     : "none");
    return out.str();
}

std::string openWindows() {
    std::vector<std::pair<int, const QWidget*>> shown;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (isShownWindow(window)) shown.emplace_back(stackPlace(*window), window);
    // Sorted by stackPlace. The root's children come bottom to top, so the list reads from the
    // lowest window to the highest, with frameless ones (-1) first.
    std::sort(shown.begin(), shown.end());
    std::string all;
    for (const auto& [place, window] : shown) {
        if (!all.empty()) all += ", ";
        all += describe(window);
        if (window->isModal()) all += " (modal)";
    }
    return all.empty() ? "no window" : all;
}

bool windowManagerCaughtUp() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    // Twice: what the game does with the window manager's doings goes to it in turn.
    for (int round = 0; round < 2; ++round) {
        // The probe queues behind everything the game's connection has sent, so its answer means
        // the window manager has handled all of it.
        queueProbe(c, atom("_NET_FRAME_EXTENTS"), atom("_NET_REQUEST_FRAME_EXTENTS"));
        xcb_flush(c);
        // False when no answer comes within kSettleMs.
        if (!QTest::qWaitFor(probeAnswered, kSettleMs)) return false;
        // What the window manager did before reached the game ahead of the answer; the
        // second pass runs what the first queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    return true;
}

namespace {

// Presses and releases the key that types the X keysym.
// The key's press and release, and a click at a point of the screen, through XTEST;
// queued, not flushed.
void queueKey(xcb_connection_t* c, uint8_t code) {
    xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void queueClick(xcb_connection_t* c, QPoint point) {
    // The motion names the root as its window, so the point is in screen coordinates; button 1
    // then goes down and up there.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(),
                        static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void pressKeysym(uint32_t wanted) {
    xcb_connection_t* c = connection();
    // An ASSERT in a void function returns at once on failure, so nothing is sent.
    ASSERT_NE(c, nullptr);
    const uint8_t code = keyCodeOf(wanted);
    ASSERT_NE(code, 0) << "no key code for the key";
    queueKey(c, code);
    xcb_flush(c);
}

uint32_t keysymOf(Qt::Key key) {
    struct Row {
        Qt::Key key;
        uint32_t keysym;
    };
    // Qt keys paired with their X keysyms. A key not listed records a failure and gives 0.
    static constexpr Row kKeys[] = {
        {Qt::Key_Return, 0xff0d}, {Qt::Key_Enter, 0xff8d}, {Qt::Key_Escape, 0xff1b},
        {Qt::Key_Tab, 0xff09},    {Qt::Key_Left, 0xff51},  {Qt::Key_Up, 0xff52},
        {Qt::Key_Right, 0xff53},  {Qt::Key_Down, 0xff54},  {Qt::Key_Home, 0xff50},
        {Qt::Key_End, 0xff57},    {Qt::Key_Space, 0x20},   {Qt::Key_Question, 0x3f}};
    for (const Row& row : kKeys)
        if (row.key == key) return row.keysym;
    ADD_FAILURE() << "no keysym for the key " << key;
    return 0;
}

}  // namespace

// Looks the keysym up in the current keyboard mapping, so the code found depends on the layout in
// force; 0 without a connection or mapping.
uint8_t keyCodeOf(uint32_t keysym) {
    xcb_connection_t* c = connection();
    if (!c) return 0;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* mapping =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr);
    if (!mapping) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perCode = mapping->keysyms_per_keycode;
    uint8_t code = 0;
    // The keysyms come keysyms_per_keycode to a key code, starting at min_keycode, and the first
    // match wins. Example: with first 8 and 7 per code, a match at index 15 gives 8 + 15 / 7 = 10.
    for (int i = 0; i < count * perCode && code == 0; ++i)
        if (syms[i] == keysym) code = static_cast<uint8_t>(first + i / perCode);
    std::free(mapping);
    return code;
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The modifiers go down first and come up when held is destroyed, after the key.
    const HeldKeys held(modifiers);
    pressKeysym(keysymOf(key));
}

void typeDigits(const std::string& digits) {
    for (const char digit : digits) {
        // A non-digit stops the typing there.
        ASSERT_TRUE(digit >= '0' && digit <= '9');
        pressKeysym(static_cast<uint32_t>(digit));  // the digits' keysyms are their ASCII codes
    }
}

std::vector<std::string> windowsTheGameOpens() {
    std::vector<std::string> names;
    // Table order, keeping only the rows whose window a shot can open.
    for (const shell::WindowFrame& row : shell::windowFrames())
        if (shotOf(row.window)) names.push_back(row.window);
    return names;
}

bool openAsTheGame(const std::string& name, const Act& act) {
    const Shot* shot = shotOf(name);
    if (!shot) {
        ADD_FAILURE() << "no way to open " << name;
        return false;
    }
    const QString objectName = QString::fromStdString(name);
    bool acted = false;
    // The main window is already shown, so act runs on it directly.
    if (QWidget* main = platform::mainWindow(); main && main->objectName() == objectName) {
        act(*main);
        acted = true;
    } else {
        // act runs inside the opened window's loop, and closing the other windows afterwards lets
        // a modal loop end, so opening returns if it waits there.
        ShowWatch watch([&](const QWidget& w) { return w.objectName() == objectName; },
                        [&](QWidget& window) {
                            act(window);
                            closeOtherWindows();
                        });
        shot->open(game());
        // acted is true only if act ran within kSettleMs.
        acted = QTest::qWaitFor([&] { return watch.done; }, kSettleMs);
        if (!watch.seen) ADD_FAILURE() << name << " never showed";
    }
    // Runs whatever happened, leaving only the main window, which is activated again.
    closeAllButMainWindow();
    return acted;
}

struct OnMessageBox::Watch : ShowWatch {
    using ShowWatch::ShowWatch;
};

OnMessageBox::OnMessageBox(std::function<void(QWidget& box)> act)
    : watch_(new Watch([](const QWidget& w) { return qobject_cast<const QMessageBox*>(&w); },
                       std::move(act))) {}

OnMessageBox::~OnMessageBox() {
    delete watch_;
}

bool OnMessageBox::shown() const {
    // True once a box has shown, even if act has not run yet.
    return watch_->seen;
}

struct OnWindowShown::Watch : ShowWatch {
    using ShowWatch::ShowWatch;
};

OnWindowShown::OnWindowShown(const std::string& name, std::function<void(QWidget& window)> act)
    : watch_(new Watch([name = QString::fromStdString(name)](
                           const QWidget& w) { return w.objectName() == name; },
                       std::move(act))) {}

OnWindowShown::~OnWindowShown() {
    delete watch_;
}

bool OnWindowShown::waitDone() const {
    // Waits up to kSettleMs for act to have run.
    return QTest::qWaitFor([this] { return watch_->done; }, kSettleMs);
}

HeldPresses::HeldPresses(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // pressed comes before released and clicked, which the game's handlers hear.
        connections_.push_back(
            QObject::connect(button, &QAbstractButton::pressed, button, [this, button] {
                pressed.push_back(button);
                // Blocking the button and its group at pressed keeps released, clicked and the
                // group's signals from reaching anyone. The zero timer unblocks both on the next
                // pass of the event loop.
                button->blockSignals(true);
                if (QButtonGroup* group = button->group()) group->blockSignals(true);
                QTimer::singleShot(0, button, [button] {
                    button->blockSignals(false);
                    if (QButtonGroup* group = button->group()) group->blockSignals(false);
                });
            }));
    }
}

HeldPresses::~HeldPresses() {
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
}

std::string HeldPresses::names() const {
    std::string all;
    for (const QAbstractButton* button : pressed) {
        if (!all.empty()) all += ", ";
        all += describe(button);
    }
    // "none" when no button was pressed.
    return all.empty() ? "none" : all;
}

void minimise(const QWidget& window) {
    // 3 is the ICCCM iconic state, the same value isIconic reads back from WM_STATE.
    askWindowManager(connection(), xWindowOf(window), "WM_CHANGE_STATE", {3, 0, 0, 0, 0});
}

void bringBack(const QWidget& window) {
    // The same request OtherProgram::activate sends, here for a game window.
    askWindowManager(connection(), xWindowOf(window), "_NET_ACTIVE_WINDOW", {2, 0, 0, 0, 0});
}

bool isIconic(const QWidget& window) {
    // True only once the window manager has set WM_STATE with the iconic state as its first value.
    const auto state = xProperty(xWindowOf(window), "WM_STATE");
    return state && !state->empty() && state->front() == 3;
}

void clickAt(QPoint point) {
    xcb_connection_t* c = connection();
    queueClick(c, point);
    xcb_flush(c);
}

Burst& Burst::key(Qt::Key key) {
    // The key code is resolved now, under the layout in force when the burst is built, and 0 is
    // stored after a failed expectation.
    const uint8_t code = keyCodeOf(keysymOf(key));
    EXPECT_NE(code, 0) << "no key code for the key " << key;
    inputs_.push_back({Input::Key, code, {}});
    return *this;
}

Burst& Burst::click(QPoint point) {
    inputs_.push_back({Input::Click, 0, point});
    return *this;
}

Burst& Burst::closeBox(const QWidget& window) {
    // value holds the X window that the close message goes to.
    inputs_.push_back({Input::Close, xWindowOf(window), {}});
    return *this;
}

namespace {

// Asked of the server only, so that the game's event loop takes nothing meanwhile.
bool probeAnsweredWithin(std::chrono::milliseconds deadline) {
    // Spins on round trips without sleeping; false once the deadline has passed.
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!probeAnswered())
        if (std::chrono::steady_clock::now() > end) return false;
    return true;
}

// Keeps the window manager from passing on what it takes first (the server grabbed by the
// game's connection, whose own requests go on) until the window hides; then waits, the
// game handling nothing meanwhile, until it has passed all of it on.
class WindowManagerHeld : public QObject {
  public:
    // Parented to the window, so it is deleted with it. The grab is taken on the game's
    // connection, so the window manager's requests wait while the game's go on.
    explicit WindowManagerHeld(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
        xcb_grab_server(connection());
    }
    ~WindowManagerHeld() override { release(); }
    WindowManagerHeld(const WindowManagerHeld&) = delete;
    WindowManagerHeld& operator=(const WindowManagerHeld&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // On the window's first hide the grab ends and the object deletes itself through the event
        // loop.
        if (event->type() == QEvent::Hide && watched == parent()) {
            release();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void release() {
        // held_ makes release run once, whether from the hide or the destructor. After ungrabbing,
        // it waits for the probe the burst queued during the grab.
        if (!held_) return;
        held_ = false;
        xcb_ungrab_server(connection());
        xcb_flush(connection());
        EXPECT_TRUE(probeAnsweredWithin(kSettle)) << "the window manager passed nothing on";
    }

    bool held_ = true;
};

}  // namespace

void Burst::flush() {
    xcb_connection_t* c = connection();
    // Every name asked of the server first: an answer awaited flushes what is queued.
    const xcb_atom_t protocols = atom("WM_PROTOCOLS"), deleteWindow = atom("WM_DELETE_WINDOW");
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
    // Called here so that the probe window exists before the first input is queued.
    probeWindow();
    for (const Input& input : inputs_) {
        switch (input.kind) {
            case Input::Key:
                queueKey(c, static_cast<uint8_t>(input.value));
                break;
            case Input::Click:
                queueClick(c, input.point);
                break;
            case Input::Close:
                // WM_DELETE_WINDOW goes straight to the game, as a window manager sends it when
                // the close box is pressed.
                queueClientMessage(c, input.value, protocols,
                                   {deleteWindow, XCB_CURRENT_TIME, 0, 0, 0}, false);
                break;
        }
    }
    // The window manager handles what it gets in order: once it has answered a request
    // sent after the burst, it has passed on every click it took first.
    queueProbe(c, extents, request);
    xcb_flush(c);
    // Cleared so the burst can be filled and sent again.
    inputs_.clear();
}

bool Burst::send() {
    // False without a connection, or when the window manager does not answer within kSettle.
    if (!connection()) return false;
    flush();
    return probeAnsweredWithin(kSettle);
}

void Burst::sendCloseFirst(QWidget& window) {
    ASSERT_NE(connection(), nullptr);
    // The close must lead the burst: it goes straight to the game, which can handle it while the
    // grab keeps the window manager from passing on the inputs after it.
    ASSERT_TRUE(!inputs_.empty() && inputs_.front().kind == Input::Close &&
                inputs_.front().value == xWindowOf(window))
        << "the burst begins with no close of the window";
    // The grab is taken before flushing and released by the window's hide; the object is owned by
    // the window.
    new WindowManagerHeld(window);
    flush();
}

void dragBy(QPoint from, QPoint by) {
    xcb_connection_t* c = connection();
    // Each step once the window manager has followed the one before, as a hand moves.
    const auto moveTo = [&](QPoint point) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(),
                            static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()), 0);
        EXPECT_TRUE(windowManagerCaughtUp()) << "the window manager is stuck in a drag";
    };
    // moveTo flushes through windowManagerCaughtUp, so the button press queued after it leaves
    // with the first step.
    moveTo(from);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Ten steps of a tenth each, and QPoint division rounds: for by (25, 0), step 1 gives 2.5,
    // rounded to 3. Step 10 lands exactly on from + by.
    for (int step = 1; step <= 10; ++step) moveTo(from + by * step / 10);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

int stackPlace(const QWidget& window) {
    xcb_connection_t* c = connection();
    // Index among the root's children, listed bottom to top, so a higher number is nearer the top;
    // -1 when the query fails or the window's frame is not among them.
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow()), nullptr);
    if (!tree) return -1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    const uint32_t frame = frameOf(xWindowOf(window));
    int place = -1;
    for (int i = 0; i < count; ++i)
        if (children[i] == frame) place = i;
    std::free(tree);
    return place;
}

// A second connection to the display named by DISPLAY, so the window manager sees a separate
// program. Its 200×100 window at (500, 420) is mapped and flushed at once.
OtherProgram::OtherProgram() : c_(xcb_connect(nullptr, nullptr)) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    window_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 500, 420, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(c_, window_);
    xcb_flush(c_);
}

OtherProgram::~OtherProgram() {
    // The window is destroyed before the connection closes.
    xcb_destroy_window(c_, window_);
    xcb_disconnect(c_);
}

bool OtherProgram::activate() {
    // A request about a window the window manager does not manage yet goes unheard.
    if (!QTest::qWaitFor([this] { return xProperty(window_, "WM_STATE").has_value(); }, kSettleMs))
        return false;
    askWindowManager(c_, window_, "_NET_ACTIVE_WINDOW", {2, 0, 0, 0, 0});
    return QTest::qWaitFor([this] { return activeXWindow() == window_; }, kSettleMs);
}

HeldKeys::HeldKeys(Qt::KeyboardModifiers modifiers) {
    // Shift_L, Control_L, Alt_L
    const std::pair<Qt::KeyboardModifier, uint32_t> keys[] = {
        {Qt::ShiftModifier, 0xffe1}, {Qt::ControlModifier, 0xffe3}, {Qt::AltModifier, 0xffe9}};
    xcb_connection_t* c = connection();
    for (const auto& [modifier, keysym] : keys) {
        // Only the requested modifiers are pressed. One without a key code records a failure and
        // is skipped, and codes_ keeps the codes pressed.
        if (!modifiers.testFlag(modifier)) continue;
        const uint8_t code = keyCodeOf(keysym);
        if (code == 0) {
            ADD_FAILURE() << "no key code for the modifier " << modifier;
            continue;
        }
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        codes_.push_back(code);
    }
    xcb_flush(c);
}

HeldKeys::~HeldKeys() {
    xcb_connection_t* c = connection();
    // Released in reverse order of pressing.
    for (auto code = codes_.rbegin(); code != codes_.rend(); ++code)
        xcb_test_fake_input(c, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

namespace {

// setxkbmap with the arguments; its output, or nothing when it failed.
std::optional<QString> setxkbmap(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("setxkbmap"), arguments);
    // nullopt when setxkbmap does not finish within kSettleMs, crashes or exits nonzero.
    if (!process.waitForFinished(kSettleMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

KeyboardLayout::KeyboardLayout(const std::string& layout) {
    const auto query = setxkbmap({QStringLiteral("-query")});
    if (!query) {
        ADD_FAILURE() << "setxkbmap -query failed (apt-get install x11-xkb-utils)";
        return;
    }
    // The query line reads "layout:" and then the name, which is taken after those seven
    // characters and trimmed: "layout:     us" gives "us".
    for (const QString& line : query->split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("layout:")))
            before_ = line.mid(7).trimmed().toStdString();
    // set_ records whether the new layout took.
    set_ = setxkbmap({QStringLiteral("-layout"), QString::fromStdString(layout)}).has_value();
    if (!set_) ADD_FAILURE() << "setxkbmap could not set the layout " << layout;
}

KeyboardLayout::~KeyboardLayout() {
    // Restored only when this object set a layout and the earlier one was found.
    if (!set_ || before_.empty()) return;
    EXPECT_TRUE(setxkbmap({QStringLiteral("-layout"), QString::fromStdString(before_)}))
        << "the layout " << before_ << " could not be set again";
}

bool closeAllButMainWindow() {
    // False when there is no main window, or it does not become active within kSettleMs.
    closeOtherWindows();
    QWidget* main = platform::mainWindow();
    if (!main) return false;
    main->activateWindow();
    return becomesActive(*main);
}

void startGame() {
    // Tests close windows freely, so the application must not quit when the last one closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The static starts the prepared game on the first call only and keeps it until the program
    // ends; later calls only show and activate the main window.
    static const std::unique_ptr<App> app = startPreparedGame();
    if (QWidget* main = platform::mainWindow()) {
        main->show();
        main->activateWindow();
    }
}

bool startAgain() {
    // From the event loop, as the program runs it: in a handler of its own.
    const auto done = std::make_shared<bool>(false);
    platform::runLater(qApp, [done] {
        runOpenEvent(game());
        *done = true;
    });
    // False if the handler has not run within kSettleMs.
    return QTest::qWaitFor([done] { return *done; }, kSettleMs);
}

}  // namespace quendal_test::desktop
