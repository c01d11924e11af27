#include "platform/widgets/WindowLifetime.h"

#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>

#include "platform/widgets/InputGate.h"

namespace platform {

namespace {

// Per thread: Qt delivers events to objects of other threads (a file dialog's
// gatherer) through the same notify(); only the interface's thread closes windows.
thread_local int openScopes = 0;
thread_local std::vector<QPointer<QObject>> waiting;

void releaseWaiting() {
    // Taken whole first: deleteLater() runs no code now, but stay safe if it ever did.
    std::vector<QPointer<QObject>> windows = std::move(waiting);
    waiting.clear();
    for (const QPointer<QObject>& window : windows)
        if (window) window->deleteLater();
}

}  // namespace

HandlerScope::HandlerScope() {
    ++openScopes;
}

HandlerScope::~HandlerScope() {
    if (--openScopes == 0) releaseWaiting();
    detail::handlerScopeEnded(openScopes);
}

bool HandlerScope::anyOpen() {
    return openScopes > 0;
}

int HandlerScope::openCount() {
    return openScopes;
}

void deleteWhenHandlersReturn(QObject* window) {
    if (!window) return;
    if (openScopes == 0) {
        window->deleteLater();
        return;
    }
    waiting.emplace_back(window);
}

}  // namespace platform
