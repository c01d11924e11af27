/*
 * Checks that exceptions thrown from button handlers, event handlers, timers and guarded calls are
 * caught by the application's boundary. Each one is shown as a message beginning "An unexpected
 * problem occurred: " followed by the exception's text. Outside the fatal phase, the program keeps
 * running afterwards. The fixture swaps the message box and exit handlers for recorders, so each
 * test reads the texts that would have been shown and the exit statuses that were requested.
 * TearDown puts back empty handlers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/widgets/Application.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PlayerEvents.h"

namespace {

class CatchBoundary : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every test needs the running application, because it owns the catch boundary and the
        // fatal-phase flag; ASSERT in SetUp stops the test before any handler is installed.
        ASSERT_NE(platform::application(), nullptr);
        platform::setMessageBoxHandler([this](const std::string& t) { shown.push_back(t); });
        platform::Application::setExitHandler([this](int status) { exits.push_back(status); });
    }
    void TearDown() override {
        platform::setMessageBoxHandler({});
        platform::Application::setExitHandler({});
        // Clearing the flag here means a test that left the fatal phase on cannot turn a later
        // test's caught exception into an exit.
        platform::application()->setFatalPhase(false);
    }
    // Message texts in the order shown, and exit statuses in the order requested; both stay empty
    // when nothing is reported.
    std::vector<std::string> shown;
    std::vector<int> exits;
};

TEST_F(CatchBoundary, AnExceptionFromAButtonHandlerIsShownAndTheProgramGoesOn) {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->setGeometry(0, 0, 80, 20);
    int presses = 0;
    platform::onPress(button, [&] {
        ++presses;
        throw std::runtime_error("the hold is on fire");
    });
    window.show();
    // The click goes through Qt's real mouse handling, so the handler throws from inside a signal
    // emitted by the button.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "An unexpected problem occurred: the hold is on fire");
    EXPECT_FALSE(button->isDown());  // caught at the handler: Qt finished the click
    // Still running: the button works again and the event loop delivers timers.
    QTest::mouseClick(button, Qt::LeftButton);
    // A count of two proves the handler was still connected after the first throw.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(shown.size(), 2u);
    bool timerRan = false;
    // A zero-delay timer only runs when the event loop gets a turn, which qWait gives it for 20
    // ms.
    QTimer::singleShot(0, [&] { timerRan = true; });
    QTest::qWait(20);
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(exits.empty());
}

// An event handler that throws: notify() is the boundary. (A custom event to a plain
// object: key and mouse events would unwind through Qt Widgets' own frames, which are
// built without exceptions and leak a little when skipped; see Application.h.)
class ThrowingReceiver : public QObject {
  protected:
    void customEvent(QEvent*) override { throw std::runtime_error("bad event"); }
};

TEST_F(CatchBoundary, AnExceptionFromAnEventHandlerIsCaughtByNotify) {
    ThrowingReceiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QEvent direct(QEvent::User);
    // A directly sent event is caught too, and the boundary reports it as not handled. Together
    // with the posted event processed below, this gives two identical messages.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &direct));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<std::string>{"An unexpected problem occurred: bad event",
                                               "An unexpected problem occurred: bad event"}));
    EXPECT_TRUE(exits.empty());
}

TEST_F(CatchBoundary, ExceptionsInTimersAndUnknownExceptionsAreCaughtToo) {
    QTimer::singleShot(0, [] { throw std::out_of_range("index 9 outside 0..6"); });
    // A value not derived from std::exception has no text to show, so it is reported as "unknown
    // exception".
    QTimer::singleShot(0, [] { throw 42; });
    QTest::qWait(20);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "An unexpected problem occurred: index 9 outside 0..6");
    EXPECT_EQ(shown[1], "An unexpected problem occurred: unknown exception");
    EXPECT_TRUE(exits.empty());
}

TEST_F(CatchBoundary, InTheFatalPhaseTheProgramExitsWithStatusOne) {
    {
        // FatalPhase is a scope guard: the phase is on from here until the closing brace, as
        // checked below. A throw inside it is still shown, then exits with status 1. The exit is
        // only recorded here, so the test goes on.
        platform::FatalPhase startUp;
        EXPECT_TRUE(platform::application()->fatalPhase());
        QTimer::singleShot(0, [] { throw std::runtime_error("no preferences folder"); });
        QTest::qWait(20);
    }
    EXPECT_FALSE(platform::application()->fatalPhase());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "An unexpected problem occurred: no preferences folder");
    EXPECT_EQ(exits, std::vector<int>{1});
}

TEST_F(CatchBoundary, GuardedReportsAndGoesOn) {
    bool after = false;
    // guarded runs the callable, reports what it throws, and returns normally, so the next line
    // still runs.
    platform::guarded([] { throw std::logic_error("guarded"); });
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(shown, std::vector<std::string>{"An unexpected problem occurred: guarded"});
}

TEST_F(CatchBoundary, ReportExceptionServesCodeOutsideTheEventLoop) {
    try {
        throw std::runtime_error("bad start");
    } catch (...) {
        // reportException takes the exception as a std::exception_ptr, for code that catches
        // outside the event loop and has no boundary of its own.
        platform::application()->reportException(std::current_exception());
    }
    EXPECT_EQ(shown, std::vector<std::string>{"An unexpected problem occurred: bad start"});
}

}  // namespace
