#include "shell/WindowOpeners.h"

#include <map>

namespace shell {

namespace {

std::map<Window, Opener>& modalOpeners() {
    static std::map<Window, Opener> openers;
    return openers;
}

Opener& eventMessageOpener() {
    static Opener opener;
    return opener;
}

}  // namespace

void setModalOpener(Window window, Opener open) { modalOpeners()[window] = std::move(open); }

bool openModal(Window window) {
    const auto it = modalOpeners().find(window);
    if (it == modalOpeners().end() || !it->second) return false;
    // A copy: the opener may register again while its window is open.
    const Opener open = it->second;
    open();
    return true;
}

void setEventMessageOpener(Opener open) { eventMessageOpener() = std::move(open); }

bool openEventMessage() {
    if (!eventMessageOpener()) return false;
    const Opener open = eventMessageOpener();
    open();
    return true;
}

}  // namespace shell
