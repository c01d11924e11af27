#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "platform/widgets/FloatingWindow.h"
#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/TitleBar.h"
#include "platform/widgets/WindowRules.h"

// Who has the keyboard around modal windows, where the platform activates every window
// it shows (the offscreen platform does): what is left to the game's own rules.
namespace {

bool hasKeyboard(const QWidget& window) {
    return QGuiApplication::focusWindow() == window.windowHandle();
}

class KeyboardRules : public ::testing::Test {
  protected:
    KeyboardRules() {
        main.setFixedSize(400, 300);
        main.show();
        platform::setMainWindow(&main);
        // Its activation done: the rules hand the keyboard on from a window a sheet blocks.
        EXPECT_TRUE(QTest::qWaitFor([this] { return hasKeyboard(main); }));
    }
    ~KeyboardRules() override { platform::setMainWindow(nullptr); }

    QMainWindow main;
};

// A sheet opened with a window that does not block (the comprador's message) has the
// keyboard once its opener's code is done, whichever the platform activated last.
TEST_F(KeyboardRules, ASheetOpenedWithAFloatingWindowHasTheKeyboard) {
    QWidget floating(nullptr, platform::titleBarFlags(Qt::Tool, 0));
    platform::makeFloating(&floating);
    bool floatingActivated = false;
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged,
        [&](QWindow* window) { floatingActivated |= window && window == floating.windowHandle(); });
    platform::Sheet sheet(QSize(200, 100));
    sheet.showWithin();
    floating.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return floatingActivated && hasKeyboard(sheet); }))
        << "the floating window activated: " << floatingActivated;
    QObject::disconnect(watch);
}

// Modal windows on one window (a message over a question) stand in the order they
// opened, a window opened again counting from then: the last one has the keyboard, and
// each one closing hands it to the one opened before.
TEST_F(KeyboardRules, ModalWindowsOnOneWindowStandInTheOrderTheyOpened) {
    std::vector<std::unique_ptr<platform::Sheet>> sheets;
    for (int i = 0; i < 6; ++i) {
        sheets.push_back(std::make_unique<platform::Sheet>(QSize(200 + 10 * i, 100)));
        sheets.back()->showWithin();
    }
    sheets.front()->hide();
    sheets.front()->showWithin();
    std::vector<QWidget*> order;
    for (std::size_t i = 1; i < sheets.size(); ++i) order.push_back(sheets[i].get());
    order.push_back(sheets.front().get());
    EXPECT_EQ(platform::openModalWindows(), order);
    while (!order.empty()) {
        EXPECT_EQ(platform::windowThePlayerIsIn(), order.back());
        EXPECT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(*order.back()); })) << order.size();
        order.back()->close();
        order.pop_back();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(main); }));
}

}  // namespace
