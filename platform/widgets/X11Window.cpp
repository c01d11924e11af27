#include "platform/widgets/X11Window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <utility>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#endif

namespace platform::x11 {

uint32_t AtomCache::find(const void* connection, std::string_view name,
                         const std::function<uint32_t(const char* name)>& lookUp) {
    const auto key = std::make_pair(connection, std::string(name));
    if (const auto known = atoms_.find(key); known != atoms_.end()) return known->second;
    const uint32_t atom = lookUp(key.second.c_str());
    // None may be a failed round trip: asked again next time.
    if (atom != 0) atoms_.emplace(key, atom);
    return atom;
}

#if QT_CONFIG(xcb)

namespace {

// The offscreen platform answers the X11 interface too, without a connection.
xcb_connection_t* connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    static AtomCache known;
    return known.find(c, name, [c](const char* wanted) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(wanted)), wanted), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    });
}

void change(QWidget* window, xcb_atom_t property, xcb_atom_t type,
            std::span<const uint32_t> values) {
    xcb_connection_t* c = connection();
    if (!c || property == XCB_ATOM_NONE || !window->isWindow()) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        property, type, 32, static_cast<uint32_t>(values.size()), values.data());
    xcb_flush(c);
}

}  // namespace

void writeProperty(QWidget* window, const char* name, std::span<const uint32_t> values) {
    if (xcb_connection_t* c = connection()) {
        const xcb_atom_t property = atom(c, name);
        change(window, property, property, values);
    }
}

void setTransientFor(QWidget* window, QWidget* over) {
    xcb_connection_t* c = connection();
    if (!c) return;
    uint32_t id = over ? static_cast<uint32_t>(over->window()->winId()) : 0;
    if (!over) {  // the program's leader, which Qt names on each of its windows
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()),
                             atom(c, "WM_CLIENT_LEADER"), XCB_ATOM_WINDOW, 0, 1);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
        if (reply && xcb_get_property_value_length(reply) == 4)
            std::memcpy(&id, xcb_get_property_value(reply), 4);
        std::free(reply);
    }
    if (id != 0) change(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, {&id, 1});
}

std::optional<std::array<uint32_t, 4>> frameExtents(const QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created)) return {};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, static_cast<xcb_window_t>(window->internalWinId()),
                         atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    std::optional<std::array<uint32_t, 4>> extents;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        extents.emplace();
        std::memcpy(extents->data(), xcb_get_property_value(reply), 16);
    }
    std::free(reply);
    return extents;
}

namespace {

// The root's _NET_ACTIVE_WINDOW, followed through the changes the server reports: the
// keyboard rules ask at every opening and closing of a modal window, and asking the
// server waits for its answer. A change asks for the new value at once; the answer is
// read when wanted, by then mostly there. Until Qt hands on the report of a change the
// old value holds, as Qt's own focus window does. An answer still awaited when the
// application goes is left to the connection, which Qt closes before its children go.
class ActiveWindowWatch : public QObject, public QAbstractNativeEventFilter {
  public:
    ActiveWindowWatch(xcb_connection_t* c, QObject* parent)
        : QObject(parent),
          c_(c),
          root_(xcb_setup_roots_iterator(xcb_get_setup(c)).data->root),
          property_(atom(c, "_NET_ACTIVE_WINDOW")) {
        // Added to what Qt selects on the root (it follows the work area there too).
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_), nullptr);
        const uint32_t selected = attributes ? attributes->your_event_mask : 0;
        std::free(attributes);
        if (!(selected & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
            const uint32_t mask = selected | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
        }
        ask();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    xcb_connection_t* connection() const { return c_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == root_ && change->atom == property_) ask();
        return false;
    }

    ActiveWindow value() {
        if (pending_) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(c_, *pending_, nullptr);
            pending_.reset();
            value_ = whose(reply);
            std::free(reply);
        }
        return value_;
    }

  private:
    void ask() {
        if (pending_) xcb_discard_reply(c_, pending_->sequence);
        pending_ = xcb_get_property(c_, 0, root_, property_, XCB_ATOM_WINDOW, 0, 1);
        xcb_flush(c_);
    }

    ActiveWindow whose(const xcb_get_property_reply_t* reply) const {
        if (!reply || xcb_get_property_value_length(reply) != 4) return ActiveWindow::Unknown;
        uint32_t id = 0;
        std::memcpy(&id, xcb_get_property_value(reply), 4);
        if (id == 0) return ActiveWindow::Nobody;
        // Every window this connection made carries its resource base.
        const xcb_setup_t* setup = xcb_get_setup(c_);
        return (id & ~setup->resource_id_mask) == setup->resource_id_base ? ActiveWindow::Ours
                                                                          : ActiveWindow::Another;
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_atom_t property_;
    std::optional<xcb_get_property_cookie_t> pending_;
    ActiveWindow value_ = ActiveWindow::Unknown;
};

}  // namespace

ActiveWindow activeWindow() {
    xcb_connection_t* c = connection();
    if (!c || !xcb_setup_roots_iterator(xcb_get_setup(c)).data) return ActiveWindow::Unknown;
    // One per application and connection; it goes with the application.
    static QPointer<ActiveWindowWatch> watch;
    if (!watch || watch->connection() != c) {
        delete watch.data();
        watch = new ActiveWindowWatch(c, qApp);
    }
    return watch->value();
}

#else

ActiveWindow activeWindow() {
    return ActiveWindow::Unknown;
}
std::optional<std::array<uint32_t, 4>> frameExtents(const QWidget*) {
    return {};
}
void writeProperty(QWidget*, const char*, std::span<const uint32_t>) {}
void setTransientFor(QWidget*, QWidget*) {}

#endif

}  // namespace platform::x11
