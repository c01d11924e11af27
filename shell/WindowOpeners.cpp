/*
 * Keeps three tables from window to callback (modal openers, non-blocking openers, refreshers)
 * plus one callback for the event message. The setters fill them and the open calls look them up;
 * a registration replaces any earlier one for the same window, and an empty callback counts as
 * none.
 */
#include "shell/WindowOpeners.h"

#include <map>

namespace shell {

namespace {

std::map<Window, Opener>& modalOpeners() {
    static std::map<Window, Opener> openers;
    return openers;
}

std::map<Window, Opener>& windowOpeners() {
    static std::map<Window, Opener> openers;
    return openers;
}

// A missing entry and an empty function both answer false, so setting an empty opener withdraws a
// window.
bool openFrom(std::map<Window, Opener>& openers, Window window) {
    const auto it = openers.find(window);
    if (it == openers.end() || !it->second) return false;
    // A copy: the opener may register again while its window is open.
    const Opener open = it->second;
    open();
    return true;
}

std::map<Window, Opener>& windowRefreshers() {
    static std::map<Window, Opener> refreshers;
    return refreshers;
}

Opener& eventMessageOpener() {
    static Opener opener;
    return opener;
}

}  // namespace

void setModalOpener(Window window, Opener open) {
    modalOpeners()[window] = std::move(open);
}

bool openModal(Window window) {
    return openFrom(modalOpeners(), window);
}

void setWindowOpener(Window window, Opener open) {
    windowOpeners()[window] = std::move(open);
}

bool openWindow(Window window) {
    return openFrom(windowOpeners(), window);
}

void setWindowRefresher(Window window, Opener refresh) {
    windowRefreshers()[window] = std::move(refresh);
}

bool refreshWindow(Window window) {
    return openFrom(windowRefreshers(), window);
}

void setEventMessageOpener(Opener open) {
    eventMessageOpener() = std::move(open);
}

bool openEventMessage() {
    if (!eventMessageOpener()) return false;
    // Copied for the same reason as in openFrom.
    const Opener open = eventMessageOpener();
    open();
    return true;
}

}  // namespace shell
