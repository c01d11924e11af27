#include "platform/widgets/X11Window.h"

#include <QGuiApplication>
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

ActiveWindow activeWindow() {
    xcb_connection_t* c = connection();
    if (!c) return ActiveWindow::Unknown;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen) return ActiveWindow::Unknown;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, screen->root, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    ActiveWindow answer = ActiveWindow::Unknown;
    if (reply && xcb_get_property_value_length(reply) == 4) {
        uint32_t id = 0;
        std::memcpy(&id, xcb_get_property_value(reply), 4);
        // Every window this connection made carries its resource base.
        if (id == 0)
            answer = ActiveWindow::Nobody;
        else if ((id & ~setup->resource_id_mask) == setup->resource_id_base)
            answer = ActiveWindow::Ours;
        else
            answer = ActiveWindow::Another;
    }
    std::free(reply);
    return answer;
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
