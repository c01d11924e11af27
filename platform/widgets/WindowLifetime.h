#pragma once

class QObject;

// A window closed by a handler is deleted only after that handler has returned, also
// when the handler still runs a modal loop (a message box, a sheet) after the close.
// Qt's deleteLater() alone does not promise this: a deferred deletion posted from deep
// inside an event's delivery is carried out by a nested loop that runs at a shallower
// level, so the handler went on with a deleted window.
//
// Every event the application delivers (Application::notify) and every handler run by
// guarded() is a handler scope; a window handed to deleteWhenHandlersReturn() while any
// scope is open is deleted once the outermost one ends, otherwise at the next turn of
// the event loop. A window's own code may open a scope for code that is no event (its
// opening, called by the game), so nothing deletes it meanwhile.
namespace platform {

class HandlerScope {
  public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

    // True while any handler scope is open on this thread.
    static bool anyOpen();
    // How many are open on this thread: how deep in handlers the code runs.
    static int openCount();
};

// Deletes the closed window after every open handler scope has ended (deleteLater()
// then, so the event loop does it); dropped if something else deletes it first.
void deleteWhenHandlersReturn(QObject* window);

}  // namespace platform
