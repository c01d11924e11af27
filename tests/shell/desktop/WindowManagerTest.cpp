#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Desktop.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/TitleBar.h"
#include "shell/WindowFrames.h"

// Every window of the frame table an 800x600 screen shows, opened as the game opens it,
// as openbox frames, places and focuses it.
namespace {

using namespace quendal_test::desktop;

class UnderWindowManager : public ::testing::Test {
  protected:
    UnderWindowManager() { EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner(); }
};

std::string text(const QRect& r) {
    std::ostringstream out;
    out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
    return out.str();
}

std::string named(const QWidget* w) {
    if (!w) return "nothing";
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
}

// The window's own timers stop: the splash closes itself after three seconds and an
// encounter fires its volleys, either of which would end or change the window under the
// checks.
void holdTimers(QWidget& window) {
    for (QTimer* timer : window.findChildren<QTimer*>()) timer->stop();
}

// 1: framed by the window manager, the frame inside the screen, as the X server has it
// (Qt learns of the frame later, and may keep an earlier one), once the window has taken
// its place in the frame it got (a resizable one may shrink into the screen then).
void opensFramedInsideTheScreen(const QWidget& window) {
    QRect frame;
    bool framed = false;
    const QRect area = window.screen()->availableGeometry();
    const bool inside = QTest::qWaitFor(
        [&] {
            frame = xFrameGeometry(window);
            framed = frame.height() > window.height() && frame.contains(window.geometry());
            return framed && area.contains(frame);
        },
        kSettleMs);
    EXPECT_TRUE(framed) << "frame " << text(frame) << ", window " << text(window.geometry());
    EXPECT_TRUE(inside) << "frame " << text(frame) << " on " << text(area) << " (Qt's frame "
                        << text(window.frameGeometry()) << ")";
}

// 2: the active window, the keyboard on one of its controls: the one the window gives it
// (a field to type into, the page's button), else its first; Return reaches the default
// button from any of them (3).
void hasTheKeyboard(QWidget& window) {
    EXPECT_TRUE(becomesActive(window)) << "instead: " << keyboardOwner();
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    const bool controls = std::any_of(children.begin(), children.end(), [](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisible();
    });
    if (!controls) return;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QWidget* control = QApplication::focusWidget();
            return control && control != &window && control->window() == &window;
        },
        kSettleMs))
        << "no control of the window has the keyboard; " << keyboardOwner();
}

// 3: Return presses the default button, Escape the cancel button (the press held from
// the game).
void keysReachTheButtons(QWidget& window) {
    auto* sheet = qobject_cast<platform::Sheet*>(&window);
    if (!sheet) return;
    const std::pair<Qt::Key, QPushButton*> keys[] = {{Qt::Key_Return, sheet->defaultButton()},
                                                     {Qt::Key_Escape, sheet->cancelButton()}};
    for (const auto& [key, button] : keys) {
        if (!button) continue;
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Escape");
        if (!becomesActive(window)) {
            ADD_FAILURE() << "not typed: the window lacks the keyboard; " << keyboardOwner();
            continue;
        }
        HeldPresses presses(window);
        pressKey(key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !presses.pressed.empty(); }, kSettleMs))
            << "no button pressed; " << keyboardOwner();
        EXPECT_EQ(presses.names(), named(button));
    }
}

// 4: a message box over the window takes the keyboard; Return dismisses it and the window
// has the keyboard again, on the control that had it. The game shows boxes over the
// modal windows and the main window only.
void aMessageBoxLendsTheKeyboard(QWidget& window) {
    if (&window != platform::mainWindow() && window.windowModality() == Qt::NonModal) return;
    const QPointer<QWidget> control = QApplication::focusWidget();
    HeldPresses presses(window);
    OnMessageBox onBox([](QWidget& box) {
        if (becomesActive(box)) {
            pressKey(Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, kSettleMs))
                << "Return left the box open; " << keyboardOwner();
        } else {
            ADD_FAILURE() << "the box lacks the keyboard; " << keyboardOwner();
        }
        box.close();
    });
    platform::messageBox("A message over the window.");
    ASSERT_TRUE(onBox.shown());
    EXPECT_TRUE(presses.pressed.empty()) << "Return pressed " << presses.names();
    EXPECT_TRUE(becomesActive(window)) << "after the box: " << keyboardOwner();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }, kSettleMs))
        << "wanted on " << named(control) << " after the box; " << keyboardOwner();
}

// 5: the title-bar hints the X server holds are those of the window's row.
void holdsTheHintsOfItsRow(const QWidget& window, const shell::WindowFrame& row) {
    const bool resizable = window.minimumSize() != window.maximumSize();
    const platform::MotifHints want = platform::titleBarHints(row.buttons, resizable);
    const std::optional<std::vector<uint32_t>> hints =
        xProperty(xWindowOf(window), "_MOTIF_WM_HINTS");
    ASSERT_TRUE(hints && hints->size() >= 3) << "no _MOTIF_WM_HINTS";
    EXPECT_EQ((*hints)[0], want.flags);
    EXPECT_EQ((*hints)[1], want.functions);
    EXPECT_EQ((*hints)[2], want.decorations);
}

TEST_F(UnderWindowManager, EveryWindowOpensFramedActiveAndAnswersTheKeyboard) {
    const std::vector<std::string> windows = windowsTheGameOpens();
    // Every row but the encounter windows of the larger screens.
    EXPECT_EQ(windows.size(), shell::windowFrames().size() - 2);
    for (const std::string& name : windows) {
        SCOPED_TRACE(name);
        const shell::WindowFrame& row = shell::windowFrame(name.c_str());
        openAsTheGame(name, [&](QWidget& window) {
            holdTimers(window);
            opensFramedInsideTheScreen(window);
            holdsTheHintsOfItsRow(window, row);
            hasTheKeyboard(window);
            aMessageBoxLendsTheKeyboard(window);
            keysReachTheButtons(window);
        });
        EXPECT_TRUE(closeAllButMainWindow()) << "after " << name << ": " << keyboardOwner();
    }
}

}  // namespace
