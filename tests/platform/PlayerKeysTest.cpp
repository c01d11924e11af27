#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/core/Environment.h"
#include "platform/widgets/FloatingWindow.h"
#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/WindowRules.h"

// The keyboard rules every window inherits: Return on a focused button, the Option key
// as Shift, the keyboard back where the player was, and never on a control that takes no
// keys.
namespace {

// The Option key counts only as the events report it: the desktop's own query says up.
class PlayerKeys : public ::testing::Test {
  protected:
    PlayerKeys() {
        platform::installWindowRules();
        platform::setOptionKeyQuery([] { return false; });
    }
    ~PlayerKeys() override {
        platform::setOptionKeyQuery({});
        platform::setMainWindow(nullptr);
    }
};

bool getsKeyboard(const QWidget& window) {
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(getsKeyboard(window));
}

// A button that records its presses and whether the Option key was down.
struct Recorded {
    explicit Recorded(QPushButton* button) {
        QObject::connect(button, &QPushButton::clicked, [this] {
            ++presses;
            option = platform::optionKeyDown();
        });
    }
    int presses = 0;
    bool option = false;
};

TEST_F(PlayerKeys, ReturnPressesTheFocusedButtonOfAWindowWithTheOptionKeyAsShiftOrAlt) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool dialog;  // which keeps its own rules for Return
        int presses;
        bool option;
    };
    const Case cases[] = {{Qt::Key_Return, Qt::NoModifier, false, 1, false},
                          {Qt::Key_Enter, Qt::KeypadModifier, false, 1, false},
                          {Qt::Key_Return, Qt::ShiftModifier, false, 1, true},
                          {Qt::Key_Return, Qt::AltModifier, false, 1, true},
                          {Qt::Key_Return, Qt::ControlModifier, false, 0, false},
                          {Qt::Key_Return, Qt::NoModifier, true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers.toInt());
        const std::unique_ptr<QWidget> window(c.dialog ? new QDialog : new QWidget);
        auto* button = new QPushButton(QStringLiteral("Buy"), window.get());
        button->setAutoDefault(false);
        const Recorded recorded(button);
        showActive(*window);
        button->setFocus();
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(recorded.presses, c.presses);
        EXPECT_EQ(recorded.option, c.option);
    }
}

// A toolbar button or menu entry runs after the click; Shift held at the click counts
// then, though the player has let go of it.
TEST_F(PlayerKeys, AChosenCommandFindsTheOptionKeyAsItWasChosen) {
    for (const Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        QMainWindow main;
        QAction* action = main.addToolBar(QStringLiteral("Bar"))->addAction(QStringLiteral("Buy"));
        std::optional<bool> option;
        platform::onChosen(action, [&] { option = platform::optionKeyDown(); });
        showActive(main);
        QWidget* button = main.findChild<QToolBar*>()->widgetForAction(action);
        QTest::mouseClick(button, Qt::LeftButton, held);
        QTest::mouseMove(button, QPoint(1, 1));  // an event without Shift
        EXPECT_TRUE(QTest::qWaitFor([&] { return option.has_value(); }));
        EXPECT_EQ(option, held == Qt::ShiftModifier);
    }
}

// Held for the key's handler, not inside a window that handler waits for.
TEST_F(PlayerKeys, TheOptionKeyOfAnEventDoesNotReachIntoAWindowItsHandlerWaitsFor) {
    const platform::OptionKeyHeld held;
    EXPECT_TRUE(platform::optionKeyDown());
    std::optional<bool> inside;
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        inside = platform::optionKeyDown();
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(inside, false);
    EXPECT_TRUE(platform::optionKeyDown());
}

// The sheet a floating window's button opened gives the keyboard back to that button while
// the floating window is still shown, else to the window the sheet stood on.
TEST_F(PlayerKeys, AClosingSheetGivesTheKeyboardBackToTheWindowThePlayerWasIn) {
    for (const bool floatingStays : {true, false}) {
        SCOPED_TRACE(floatingStays);
        QMainWindow main;
        main.setCentralWidget(new QPushButton(QStringLiteral("Main")));
        platform::setMainWindow(&main);
        showActive(main);
        QWidget palette;
        platform::makeFloating(&palette);
        new QPushButton(QStringLiteral("Buy"), &palette);  // its first control
        auto* second = new QPushButton(QStringLiteral("Sell"), &palette);
        second->move(0, 30);
        showActive(palette);
        second->setFocus();
        auto* sheet = new platform::Sheet(QSize(200, 100));
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->showWithin();
        ASSERT_TRUE(getsKeyboard(*sheet));
        if (!floatingStays) palette.hide();
        sheet->close();
        QWidget& back = floatingStays ? palette : static_cast<QWidget&>(main);
        EXPECT_TRUE(getsKeyboard(back));
        EXPECT_EQ(QApplication::focusWidget(),
                  floatingStays ? second : static_cast<QWidget*>(main.centralWidget()));
        platform::setMainWindow(nullptr);
    }
}

// A group disabled while it holds the keyboard's control: Qt leaves the keyboard on the
// window itself, where no key reaches a control; it moves on to the next one instead.
TEST_F(PlayerKeys, NoWindowKeepsTheKeyboardOnAControlThatTakesNoKeys) {
    QWidget window;
    auto* group = new QGroupBox(&window);
    auto* inside = new QPushButton(QStringLiteral("Inside"), group);
    inside->move(10, 20);
    auto* after = new QPushButton(QStringLiteral("After"), &window);
    after->move(0, 120);
    showActive(window);
    inside->setFocus();
    group->setEnabled(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == after; }));
}

}  // namespace
