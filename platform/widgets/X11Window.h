#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

class QWidget;

// Window properties Qt does not write as the game needs them, written on X11 through
// xcb; on other platforms (and offscreen) these do nothing.
namespace platform::x11 {

// Replaces a property of 32-bit values of the window's native window, of the type of
// the property's own name (as _MOTIF_WM_HINTS is).
void writeProperty(QWidget* window, const char* name, std::span<const uint32_t> values);

// Makes the window manager keep `window` with the window `over` (WM_TRANSIENT_FOR),
// without the transient parent Qt's modality would block it by; with `over` nullptr,
// with the whole program again, as Qt has it.
void setTransientFor(QWidget* window, QWidget* over);

// Whose window the window manager has made the active one (the root's
// _NET_ACTIVE_WINDOW): none, one of this program's, another program's, or unknown (not
// on X11, or a window manager that does not say). Followed through the server's reports
// of its changes (the first call starts that): no waiting round trip once it is known.
enum class ActiveWindow { Unknown, Nobody, Ours, Another };
ActiveWindow activeWindow();

// What the window manager's frame adds around the window, as it says itself
// (_NET_FRAME_EXTENTS: left, right, top, bottom); nothing before it framed the window, or
// off X11. Qt learns the frame from the window tree once and may keep a frame without
// the border a window manager adds later (the resize handle under a resizable window).
std::optional<std::array<uint32_t, 4>> frameExtents(const QWidget* window);

// The atoms (the server's numbers for property names) asked for so far, per connection.
// An atom keeps its number while the server runs, and asking waits for the server's
// answer: each name is asked for once, not at every show and focus change.
class AtomCache {
  public:
    // The atom of the name on the connection, from `lookUp` the first time; none (0) is
    // not kept.
    uint32_t find(const void* connection, std::string_view name,
                  const std::function<uint32_t(const char* name)>& lookUp);

  private:
    std::map<std::pair<const void*, std::string>, uint32_t> atoms_;
};

}  // namespace platform::x11
