#pragma once

// Input that arrives while one modal window gives way to the next waits for the next.
//
// Many handlers show one modal window after another (a message, then a sheet). When one
// closes, Qt ends its loop, but that loop still delivers every input event the window
// system had queued by then, before the handler that opened the window has returned or
// opened the next one: for that moment nothing blocks the windows under it, and a click
// queued behind the closing key ran a handler inside the running one.
//
// So from the moment a modal window or a popup menu closes (by code, while a handler
// runs) until the handler that opened it has returned, or the next modal window or popup
// has opened, input from the window system (mouse, wheel, keys, the window manager's
// close) is held. Then it is handed on in its order to the front of the queue, where Qt
// checks again, as for any event from the window system, whether a modal window blocks
// the window it is for: a click on a window the next sheet blocks is refused. While the
// next window stands the hold waits, and once that one closes it holds again until the
// first window's opener has returned (the next one may have been opened by the handler
// that closed the first, inside the first one's loop). Should a
// loop wait for the player while input is held (a loop that is no modal window), the
// input is handed on then rather than never.
//
// At all times: a key for a window that is gone or hidden goes to the window in front
// (typed ahead, as the player expects), and a click, wheel turn or close for such a
// window is dropped: a window that has closed takes no more input.
//
// Events that code sends (QCoreApplication::sendEvent, the test library's widget
// events) do not pass the window system's queue and are never held.
namespace platform {

// Once per program; platform::Application installs it.
void installInputGate();

// True while input from the window system is held.
bool inputGateHolding();

namespace detail {
// The handler scopes (WindowLifetime.h) report when one ends, with how many stay open.
void handlerScopeEnded(int scopesStillOpen);
}  // namespace detail

}  // namespace platform
