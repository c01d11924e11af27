/*
 * Holds the support for the voyage window tests. WindowShell records each request and then really
 * opens the leave-port and question windows through the shell openers. Player watches every Show
 * event and plays scripted answers or departures on sheets shown modally, after their modal loop
 * has started. VoyageWindowTest wires in the shell, registers the windows and brings the game to
 * port at home. It also closes and deletes windows left open, so each test starts without them.
 */
#include "VoyageTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "shell/WindowOpeners.h"
#include "voyage/EreignisfensterDialog.h"
#include "voyage/EreignisfensterMsg.h"
#include "voyage/LeavePort.h"
#include "voyage/PortTile.h"

void registerVoyageWindows();

namespace voyage_test {

void WindowShell::showModal(Window window) {
    // Other windows go to ScriptedShell's own handling; only these two are recorded here and
    // opened for real.
    if (window != Window::EreignisfensterDialog && window != Window::LeavePort) {
        ScriptedShell::showModal(window);
        return;
    }
    shown.push_back(window);
    if (window == Window::EreignisfensterDialog) questions.push_back(app_.Frage);
    EXPECT_TRUE(shell::openModal(window));
}

void WindowShell::showEventMessage() {
    ScriptedShell::showEventMessage();
    EXPECT_TRUE(shell::openEventMessage());
}

// optionKey_ refers to the caller's flag, which answer raises only for the duration of its click.
Player::Player(bool& optionKey) : optionKey_(optionKey) {
    qApp->installEventFilter(this);
}

Player::~Player() {
    qApp->removeEventFilter(this);
}

bool Player::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only sheets shown modally, as the program shows them; tests that show one
    // themselves press its buttons themselves.
    if (!widget || !widget->isWindow() || widget->windowModality() == Qt::NonModal) return false;
    // The guard lets a queued action skip a sheet that was deleted before it ran.
    const QPointer<QWidget> sheet(widget);
    // Played once the sheet's modal loop runs.
    if (qobject_cast<EreignisfensterDialog*>(widget)) {
        asked.push_back(App::instance().Frage);
        // Queued so the click happens inside the sheet's modal loop, after the Show event has
        // finished.
        QMetaObject::invokeMethod(
            this,
            [this, sheet] {
                if (sheet) answer(sheet);
            },
            Qt::QueuedConnection);
    } else if (qobject_cast<LeavePort*>(widget)) {
        QMetaObject::invokeMethod(
            this,
            [this, sheet] {
                if (sheet) depart(sheet);
            },
            Qt::QueuedConnection);
    }
    // Returning false lets every Show event through unchanged.
    return false;
}

void Player::answer(QWidget* widget) {
    auto* sheet = qobject_cast<EreignisfensterDialog*>(widget);
    ASSERT_EQ(sheet, EreignisfensterDialog::find());
    Answer a;
    // The answers queue comes first, then the answerFor callback; with neither, the test fails and
    // a default Answer is used.
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    } else if (answerFor) {
        a = answerFor(App::instance().Frage);
    } else {
        ADD_FAILURE() << "no answer scripted for question " << App::instance().Frage;
    }
    optionKey_ = a.option;
    // Button 0 answers yes and button 1 no; the option flag is reset once the click is delivered.
    QTest::mouseClick(&sheet->EreignisButton(a.ok ? 0 : 1), Qt::LeftButton);
    optionKey_ = false;
}

void Player::depart(QWidget* widget) {
    auto* sheet = qobject_cast<LeavePort*>(widget);
    ASSERT_EQ(sheet, LeavePort::find());
    Departure d;
    if (departures.empty()) {
        ADD_FAILURE() << "no departure scripted";
        // With nothing scripted it cancels instead of sailing.
        d.ok = false;
    } else {
        d = departures.front();
        departures.pop_front();
    }
    // A negative tile presses no tile and leaves the sheet's current selection.
    if (d.tile >= 0) QTest::mouseClick(&sheet->NeuerOrt(d.tile), Qt::LeftButton);
    if (d.byKey) {
        QTest::keyClick(sheet, d.ok ? Qt::Key_Return : Qt::Key_Escape);
    } else {
        QTest::mouseClick(&sheet->QuitTradingButton(d.ok ? 0 : 1), Qt::LeftButton);
    }
}

VoyageWindowTest::VoyageWindowTest() {
    app.setShell(&windows);
    registerVoyageWindows();
}

VoyageWindowTest::~VoyageWindowTest() {
    // Closes any window a test left open, then deletes them, so the next test's find() calls start
    // from null.
    if (auto* w = EreignisfensterMsg::find()) w->close();
    if (auto* w = EreignisfensterDialog::find()) w->close();
    if (auto* w = LeavePort::find()) w->close();
    releaseClosedWindows();
}

void VoyageWindowTest::portState() {
    startUp();
    for (int64_t i = 0; i <= 1; ++i) {  // as the start-up leaves them
        // Index 0 gets (100, 150) and index 1 gets (101, 151); the message window tests expect the
        // latter.
        app.FensterpositionenH(i) = 100 + i;
        app.FensterpositionenV(i) = 150 + i;
    }
    player.answers.push_back({});  // the first arrival's moneylender question: No
    script(quendal_test::quietHongKongArrival());
    // The new game's arrival uses the scripted quiet draws, and the check after it confirms none
    // are left over.
    app.NeuesSpiel();
    EXPECT_EQ(scriptedLeft(), 0u);
    // Clears the start-up records so each test sees only its own questions and windows.
    player.asked.clear();
    windows.shown.clear();
    windows.questions.clear();
}

void VoyageWindowTest::releaseClosedWindows() {
    // Runs pending deleteLater deletions now instead of waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace voyage_test
