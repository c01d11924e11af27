/*
 * Implements the catch boundary. notify and guarded run a delivery or a handler inside a try and
 * pass any exception to reportException. That reports it on stderr, shows it through messageBox
 * and, only while fatalPhase_ is set, ends the program through the exit handler or std::exit(1).
 * FatalPhase sets that flag for a scope and restores the earlier value, so nested scopes unwind
 * correctly.
 */
#include "platform/widgets/Application.h"

#include <cstdio>
#include <cstdlib>

#include "platform/widgets/InputGate.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/WindowLifetime.h"
#include "platform/widgets/WindowRules.h"

namespace platform {

namespace {

// A function-local static, so tests can set a handler even when no Application exists.
std::function<void(int)>& exitHandler() {
    static std::function<void(int)> handler;
    return handler;
}

}  // namespace

// QApplication has taken its own options out of argv by now.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), nativeArguments_(argv, argv + argc) {
    installWindowRules();
    installInputGate();
}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
    const HandlerScope handling;  // a window closed meanwhile outlives this event
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportException(std::current_exception());
    }
    // An event whose handler threw counts as not handled.
    return false;
}

std::string Application::problemText(std::exception_ptr error) {
    // A null pointer or an exception not derived from std::exception keeps this text.
    std::string what = "unknown exception";
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    return "An unexpected problem occurred: " + what;
}

void Application::reportException(std::exception_ptr error) {
    const std::string text = problemText(error);
    std::fprintf(stderr, "quendal: %s\n", text.c_str());
    // The boundary must hold even if showing the message fails.
    try {
        messageBox(text);
    } catch (...) {
        std::fprintf(stderr, "quendal: the message could not be shown\n");
    }
    // Outside the fatal phase the program goes on with the next event.
    if (!fatalPhase_) return;
    if (exitHandler()) {
        // A replaced handler may return, and then reportException returns too.
        exitHandler()(1);
        return;
    }
    std::fflush(nullptr);
    std::exit(1);
}

void Application::setExitHandler(std::function<void(int)> handler) {
    exitHandler() = std::move(handler);
}

Application* application() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void guarded(const std::function<void()>& handler) {
    const HandlerScope handling;  // also where no platform::Application delivers
    Application* app = application();
    // Without a platform::Application there is nowhere to report, so the exception escapes to the
    // caller.
    if (!app) {
        handler();
        return;
    }
    try {
        handler();
    } catch (...) {
        app->reportException(std::current_exception());
    }
}

// previous_ is false when no Application runs; the destructor puts back exactly this value.
FatalPhase::FatalPhase() : previous_(application() && application()->fatalPhase()) {
    if (application()) application()->setFatalPhase(true);
}

FatalPhase::~FatalPhase() {
    if (application()) application()->setFatalPhase(previous_);
}

}  // namespace platform
