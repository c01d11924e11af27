#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>

// The program's one catch boundary. Every event (input, timers, queued calls, and so
// every handler of every window) is delivered through notify(); an exception that
// escapes a handler ends there: the player is told through platform::messageBox
// ("An unexpected problem occurred: …") and the program goes on with the next event.
// An exception never terminates the program, except in the fatal phase (start-up),
// where after the message the program exits with status 1.
//
// Qt itself is built without exceptions: an exception that unwinds through its frames
// skips their clean-ups (a mouse event's points leak, a button may stay pressed). So
// handlers connected to signals run inside platform::guarded(), which reports at the
// handler, the same way and with the same rules; the helpers of PlayerEvents.h and
// ControlArray::onEach, the only way game code connects, do this for every handler.
// notify() stays the boundary for everything else (event handler overrides).
namespace platform {

// It also installs the rules every window keeps on the desktop (WindowRules.h).
class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The command line as the system gave it, byte for byte, Qt's own options left out.
    // arguments() decodes it as text and loses the bytes of a file name that is no
    // valid UTF-8.
    const std::vector<std::string>& nativeArguments() const { return nativeArguments_; }

    void setFatalPhase(bool on) { fatalPhase_ = on; }
    bool fatalPhase() const { return fatalPhase_; }

    // The one place an exception is reported; main() uses it for the code it runs
    // outside the event loop: catch (...) { app.reportException(std::current_exception()); }
    void reportException(std::exception_ptr error);

    // The text shown for an exception.
    static std::string problemText(std::exception_ptr error);

    // How the fatal phase ends the program; tests replace it. Default: std::exit.
    static void setExitHandler(std::function<void(int)> handler);

  private:
    bool fatalPhase_ = false;
    std::vector<std::string> nativeArguments_;
};

// The running platform::Application, or nullptr.
Application* application();

// Runs a handler; an exception that escapes it is reported as at the boundary and
// goes no further. Without a platform::Application (plain QApplication in some tests)
// the exception passes on unchanged.
void guarded(const std::function<void()>& handler);

// Sets the fatal phase for a scope (the start-up) and clears it again.
class FatalPhase {
  public:
    FatalPhase();
    ~FatalPhase();
    FatalPhase(const FatalPhase&) = delete;
    FatalPhase& operator=(const FatalPhase&) = delete;

  private:
    bool previous_;
};

}  // namespace platform
