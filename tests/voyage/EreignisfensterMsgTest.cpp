/*
 * Tests the non-modal message window that showEventMessage opens. The tests cover the text for
 * each code with its amount filled in, the hidden code label, the window's type, fixed geometry
 * and stored position, and reuse of an open window by a later message. They also check that every
 * way of dismissing closes the window without touching the code, that a window-modal sheet on the
 * main window leaves it clickable, and that the arrows step the code round a ring. Each test calls
 * portState first, then sets app fields, calls showEventMessage and reaches the window through
 * EreignisfensterMsg::find.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "VoyageTestSupport.h"
#include "platform/widgets/FloatingWindow.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/UpDownArrows.h"
#include "shell/PictureCanvas.h"
#include "voyage/EreignisfensterMsg.h"

namespace {

using voyage_test::VoyageWindowTest;

// One row of the message table: code goes into app.Nachricht, n into app.n, and text is the exact
// editfield content expected for them.
struct MessageCase {
    int64_t code;
    int64_t n;
    std::string text;
};

// Names a failing case by its code alone, since the expected text can be long.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << "code " << c.code;
}

class MessageText : public VoyageWindowTest, public ::testing::WithParamInterface<MessageCase> {};

// The ship lies in Saigon, bound for Manila.
TEST_P(MessageText, ShowsTheCodesTextWithItsPlaceholderFilled) {
    portState();
    app.AktuellerOrt = 2;
    app.NeuerOrt = 6;
    // n fills the dollar placeholder; code 17 with n 1234 must read "... robbed of (in cash)
    // $1234.".
    app.n = GetParam().n;
    app.Nachricht = GetParam().code;
    app.shell().showEventMessage();

    EreignisfensterMsg* window = EreignisfensterMsg::find();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Editfield1().text().toStdString(), GetParam().text);
    EXPECT_EQ(window->StaticText1().text().toStdString(), std::to_string(GetParam().code));
    EXPECT_EQ(app.Nachricht, GetParam().code);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->StaticText1().isVisible());
    EXPECT_FALSE(window->UpDownArrows1().isVisible());
}

// Codes 0, 1, 13, 22, -3 and 100 expect an empty text even with n set to 5. Code 19 with n -56
// shows the amount printed with its sign, "$-56".
INSTANTIATE_TEST_SUITE_P(
    Codes, MessageText,
    ::testing::Values(
        MessageCase{3, 0, "Leaving Saigon"}, MessageCase{4, 0, "Arriving at Manila"},
        MessageCase{9, 0, "Storm, Quendal!"},
        MessageCase{10, 0, "We've been blown off course to Manila."},
        MessageCase{11, 0, "We made it!"}, MessageCase{12, 0, "I think we're going down!"},
        MessageCase{14, 0, "Good joss! They let us be!"},
        MessageCase{17, 1234, "Bad joss! You have been beaten up and robbed of (in cash) $1234."},
        MessageCase{19, -56,
                    "Bad Joss!  The local authorities have siezed your opium cargo and have "
                    "also fined you $-56."},
        MessageCase{20, 0, "Bad Joss! Messanger reports large theft from warehouse, Quendal!"},
        MessageCase{21, 0, "You're already in Saigon, Quendal."},
        MessageCase{23, 77, "We've captured some  booty! It's worth $77."}, MessageCase{0, 5, ""},
        MessageCase{1, 5, ""}, MessageCase{13, 5, ""}, MessageCase{22, 5, ""},
        MessageCase{-3, 5, ""}, MessageCase{100, 5, ""}));

TEST_F(VoyageWindowTest, MessageWindowIsAFloatingNonModalToolWindowAtTheStoredPlace) {
    // A shown, registered main window gives floatingWindowsOver a native window to report the
    // message window over.
    QWidget main;
    main.show();
    platform::setMainWindow(&main);
    portState();
    app.Nachricht = 20;
    app.shell().showEventMessage();
    EreignisfensterMsg& window = *EreignisfensterMsg::find();

    // Raised over the main window whenever that becomes active, blocking nothing and
    // blocked by none of its sheets.
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_TRUE(platform::isFloating(&window));
    ASSERT_NE(main.windowHandle(), nullptr);
    // The message window must be the only floating window listed over the main window.
    EXPECT_EQ(platform::floatingWindowsOver(main.windowHandle()), std::vector<QWidget*>{&window});
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    EXPECT_EQ(window.windowTitle(), QString("Comprador's Message"));
    EXPECT_EQ(window.size(), QSize(300, 157));
    // Equal minimum and maximum sizes mean the 300 by 157 size is fixed.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // These are the values portState stores for index 1, 100 + 1 and 150 + 1.
    EXPECT_EQ(window.pos(), QPoint(101, 151));
    EXPECT_EQ(window.EreignisButton().text(), QString("OK"));
    EXPECT_EQ(window.EreignisButton().geometry(), QRect(211, 116, 69, 20));
    EXPECT_EQ(window.Editfield1().geometry(), QRect(20, 14, 260, 84));
    EXPECT_EQ(window.UpDownArrows1().geometry(), QRect(156, 116, 13, 23));
    EXPECT_EQ(window.StaticText1().geometry(), QRect(172, 118, 27, 20));
    EXPECT_EQ(window.Canvas1().geometry(), QRect(20, 105, 32, 32));
    EXPECT_EQ(window.Canvas1().focusPolicy(), Qt::NoFocus);
    // The window has no parent, so the test deletes it itself before clearing the main-window
    // registration.
    delete &window;
    platform::setMainWindow(nullptr);
}

TEST_F(VoyageWindowTest, ALaterMessageReplacesTheTextInTheSameWindowAndPlacesItAgain) {
    portState();
    app.Nachricht = 20;
    app.shell().showEventMessage();
    EreignisfensterMsg* first = EreignisfensterMsg::find();
    // The move stands in for the player dragging the window away from its stored place.
    first->move(400, 300);  // the player moved it

    app.n = 12;
    app.Nachricht = 17;
    app.shell().showEventMessage();

    // The second message must reuse the open window rather than build another.
    EXPECT_EQ(EreignisfensterMsg::find(), first);
    EXPECT_EQ(first->Editfield1().text(),
              QString("Bad joss! You have been beaten up and robbed of (in cash) $12."));
    // Showing again puts the window back at the stored place, undoing the move to (400, 300).
    EXPECT_EQ(first->pos(), QPoint(101, 151));
}

// The five ways the player can close the message, each run as its own case.
enum class Dismiss { Click, Return, Enter, Escape, WindowManagerClose };

class DismissMessage : public VoyageWindowTest, public ::testing::WithParamInterface<Dismiss> {};

TEST_P(DismissMessage, ActsAsOKAndTheNextMessageBuildsANewWindow) {
    portState();
    app.Nachricht = 20;
    app.shell().showEventMessage();
    EreignisfensterMsg* window = EreignisfensterMsg::find();
    ASSERT_NE(window, nullptr);
    switch (GetParam()) {
        case Dismiss::Click:
            QTest::mouseClick(&window->EreignisButton(), Qt::LeftButton);
            break;
        case Dismiss::Return:
            QTest::keyClick(window, Qt::Key_Return);
            break;
        case Dismiss::Enter:
            // The numeric keypad's Enter key arrives with KeypadModifier, so it is tested apart
            // from Return.
            QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Dismiss::Escape:
            QTest::keyClick(window, Qt::Key_Escape);
            break;
        case Dismiss::WindowManagerClose:
            // Closing through the QWindow imitates the window manager's close button.
            window->windowHandle()->close();
            break;
    }
    EXPECT_EQ(EreignisfensterMsg::find(), nullptr);
    EXPECT_EQ(app.Nachricht, 20);  // OK changes no game state
    // Flushes pending deleteLater deletions so the closed window is gone before the next message
    // has to build a new one.
    releaseClosedWindows();

    app.Nachricht = 9;
    app.shell().showEventMessage();
    ASSERT_NE(EreignisfensterMsg::find(), nullptr);
    EXPECT_TRUE(EreignisfensterMsg::find()->isVisible());
    EXPECT_EQ(EreignisfensterMsg::find()->Editfield1().text(), QString("Storm, Quendal!"));
    EXPECT_FALSE(EreignisfensterMsg::find()->UpDownArrows1().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, DismissMessage,
                         ::testing::Values(Dismiss::Click, Dismiss::Return, Dismiss::Enter,
                                           Dismiss::Escape, Dismiss::WindowManagerClose));

TEST_F(VoyageWindowTest, AWindowModalSheetOnTheMainWindowDoesNotBlockTheMessage) {
    portState();
    QWidget mainWindow;
    mainWindow.resize(640, 480);
    auto* mainButton = new QPushButton("main", &mainWindow);
    mainButton->setGeometry(10, 10, 80, 20);
    int mainClicks = 0;
    QObject::connect(mainButton, &QPushButton::clicked, [&] { ++mainClicks; });
    mainWindow.show();
    platform::setMainWindow(&mainWindow);

    platform::Sheet sheet(QSize(200, 100));
    // The sheet is window-modal and would block its main window, which the first click below
    // confirms.
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();

    app.Nachricht = 20;
    app.shell().showEventMessage();
    EreignisfensterMsg* window = EreignisfensterMsg::find();
    ASSERT_NE(window, nullptr);

    // Clicks as the window system delivers them: a blocked window does not get them.
    QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(mainClicks, 0) << "the sheet should block its main window";
    // The click goes to the message's QWindow at the OK button's centre; it closes the window only
    // if the sheet's modality does not block it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      window->EreignisButton().geometry().center());
    EXPECT_EQ(EreignisfensterMsg::find(), nullptr);

    sheet.close();
    platform::setMainWindow(nullptr);
}

// One arrow press: starting code, direction, and the code expected afterwards.
struct StepCase {
    int64_t from;
    bool up;
    int64_t to;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << (c.up ? "up from " : "down from ") << c.from;
}

class StepCodes : public VoyageWindowTest, public ::testing::WithParamInterface<StepCase> {};

// Message 9 only opens the window; Nachricht is then overwritten so the step starts from the
// case's own code.
TEST_P(StepCodes, TheArrowsStepRoundOneToTwentyOne) {
    portState();
    app.AktuellerOrt = 2;
    app.Nachricht = 9;
    app.shell().showEventMessage();
    EreignisfensterMsg& window = *EreignisfensterMsg::find();
    app.Nachricht = GetParam().from;
    if (GetParam().up) {
        emit window.UpDownArrows1().up();
    } else {
        emit window.UpDownArrows1().down();
    }
    EXPECT_EQ(app.Nachricht, GetParam().to);
    EXPECT_EQ(window.StaticText1().text().toStdString(), std::to_string(GetParam().to));
    // After a step the editfield must hold whatever EreignisNachrichtText gives for the new code.
    EXPECT_EQ(window.Editfield1().text().toStdString(), app.EreignisNachrichtText());
}

// The ring runs 1 to 21: up from 21 wraps to 1 and down from 1 wraps to 21. Code 23 lies outside
// the ring, so up from it gives 1 and down gives 22.
INSTANTIATE_TEST_SUITE_P(Ring, StepCodes,
                         ::testing::Values(StepCase{21, true, 1}, StepCase{1, false, 21},
                                           StepCase{23, true, 1}, StepCase{23, false, 22},
                                           StepCase{2, true, 3}, StepCase{4, false, 3}));

}  // namespace
