#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/widgets/FloatingWindow.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/ScreenPlace.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/TitleBar.h"
#include "platform/widgets/WindowRules.h"

// The rules every window keeps on the desktop: inside the screen, its title bar's hints,
// floating windows below the modal ones, no modal window left minimised.
namespace {

using platform::MotifHints;

TEST(ScreenPlace, AFrameMovesIntoTheAreaAsLittleAsNeeded) {
    const QRect area(0, 0, 800, 600);
    struct Case {
        QRect frame;
        QPoint expected;
    };
    for (const Case& c : {
             Case{{100, 120, 300, 200}, {100, 120}},  // room enough: stays
             Case{{100, 200, 300, 538}, {100, 62}},   // below the bottom: up
             Case{{600, 20, 300, 200}, {500, 20}},    // past the right edge: left
             Case{{-40, -10, 300, 200}, {0, 0}},      // past the left and top: in
             Case{{100, 50, 300, 700}, {100, 0}},     // taller than the area: at its top
             Case{{100, 50, 900, 100}, {0, 50}},      // wider: at its left
         }) {
        SCOPED_TRACE(c.frame.y());
        EXPECT_EQ(platform::insideArea(c.frame, area), QRect(c.expected, c.frame.size()));
        EXPECT_EQ(platform::insideArea(c.frame.translated(30, 40), area.translated(30, 40)),
                  QRect(c.expected + QPoint(30, 40), c.frame.size()));
    }
}

TEST(ScreenPlace, AWindowOpensInsideTheScreenAndOneThatMayChangeSizeFitsIt) {
    QWidget probe;
    const QRect area = probe.screen()->availableGeometry();
    QWidget fixed(nullptr, Qt::Tool);
    fixed.setFixedSize(300, 200);
    fixed.move(area.right() - 100, area.bottom() - 50);
    fixed.show();
    EXPECT_TRUE(area.contains(fixed.frameGeometry())) << fixed.frameGeometry().y();

    QWidget tall(nullptr, Qt::Tool);
    tall.setMinimumSize(300, area.height() + 50);
    tall.setMaximumSize(700, area.height() + 200);
    tall.resize(310, area.height() + 100);
    tall.move(area.left() + 40, area.top() + 30);
    tall.show();
    EXPECT_TRUE(area.contains(tall.frameGeometry())) << tall.frameGeometry().height();
    EXPECT_EQ(tall.width(), 310);
    EXPECT_EQ(tall.x(), area.left() + 40);
    // A later size change is held to the screen as well.
    tall.resize(320, area.height() + 150);
    EXPECT_TRUE(area.contains(tall.frameGeometry()));

    QWidget roomy(nullptr, Qt::Tool);
    roomy.setFixedSize(200, 100);
    roomy.move(area.left() + 60, area.top() + 70);
    roomy.show();
    EXPECT_EQ(roomy.pos(), QPoint(area.left() + 60, area.top() + 70));  // its own place
}

TEST(ScreenPlace, ASheetRisesOverTheToolbarOnlyAsFarAsTheScreenNeeds) {
    QMainWindow main;
    auto* content = new QWidget;
    content->setFixedSize(595, 374);
    main.setCentralWidget(content);
    const QRect area = main.screen()->availableGeometry();
    main.move(area.left() + 50, area.top() + 100);
    main.show();
    platform::setMainWindow(&main);
    const int contentTop = content->mapToGlobal(QPoint(0, 0)).y();
    for (const int height : {200, area.bottom() - contentTop + 60, area.height() + 40}) {
        SCOPED_TRACE(height);
        platform::Sheet sheet(QSize(300, height));
        sheet.show();
        const QRect place = sheet.frameGeometry();
        if (contentTop + height <= area.bottom() + 1) {
            EXPECT_EQ(place.top(), contentTop);
        } else if (height <= area.height()) {
            EXPECT_EQ(place.bottom(), area.bottom());
        } else {
            EXPECT_EQ(place.top(), area.top());
        }
        const QRect mainArea = main.geometry();
        EXPECT_LE(
            std::abs(2 * place.left() + place.width() - 2 * mainArea.left() - mainArea.width()), 1);
    }
    platform::setMainWindow(nullptr);
}

TEST(TitleBarHints, BothPartsAskForExactlyTheRowsButtons) {
    using M = MotifHints;
    constexpr unsigned both = M::Functions | M::Decorations;
    constexpr unsigned titled = M::BorderDecoration | M::TitleDecoration;
    struct Case {
        unsigned buttons;
        bool resizable;
        MotifHints expected;
    };
    for (const Case& c : {
             Case{platform::NoTitleBarButtons, false, {both, M::MoveFunction, titled}},
             Case{platform::CloseButton, false, {both, M::MoveFunction | M::CloseFunction, titled}},
             Case{platform::MinimizeButton,
                  false,
                  {both, M::MoveFunction | M::MinimizeFunction, titled | M::MinimizeDecoration}},
             Case{platform::CloseButton | platform::ZoomButton,
                  false,
                  {both, M::MoveFunction | M::CloseFunction | M::MaximizeFunction,
                   titled | M::MaximizeDecoration}},
             Case{platform::CloseButton | platform::MinimizeButton | platform::ZoomButton,
                  true,
                  {both, 0x3Eu, 0x6Eu}},
         }) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(platform::titleBarHints(c.buttons, c.resizable), c.expected);
    }
    // Written as xprop shows them: a sheet without buttons asks for a border and a
    // title and no more.
    EXPECT_EQ(platform::titleBarHints(platform::NoTitleBarButtons, false),
              (MotifHints{0x3, 0x4, 0xA}));
}

TEST(TitleBarHints, OnlyWindowsWithTheirOwnTitleBarWriteThem) {
    QWidget framed;
    platform::setTitleBar(&framed, Qt::Dialog, platform::CloseButton);
    framed.setFixedSize(200, 100);
    EXPECT_EQ(platform::titleBarHints(&framed),
              platform::titleBarHints(platform::CloseButton, false));
    framed.setMaximumSize(400, 300);
    EXPECT_EQ(platform::titleBarHints(&framed),
              platform::titleBarHints(platform::CloseButton, true));
    QWidget plain(nullptr, Qt::Dialog);
    EXPECT_FALSE(platform::titleBarHints(&plain).has_value());
}

// A main window with a sheet open on it and a floating window beside.
class Stacking : public ::testing::Test {
  protected:
    Stacking() {
        main.setFixedSize(400, 300);
        main.show();
        platform::setMainWindow(&main);
        floating = std::make_unique<QWidget>(nullptr, platform::titleBarFlags(Qt::Tool, 0));
        platform::makeFloating(floating.get());
        floating->show();
    }
    ~Stacking() override { platform::setMainWindow(nullptr); }

    QMainWindow main;
    std::unique_ptr<QWidget> floating;
};

TEST_F(Stacking, FloatingWindowsStandAboveTheMainWindowAndBelowEveryModalWindow) {
    EXPECT_EQ(platform::windowsToRaise(main.windowHandle()), std::vector<QWidget*>{floating.get()});
    platform::Sheet sheet(QSize(200, 100));
    sheet.showWithin();
    platform::Sheet box(QSize(100, 50), &sheet);
    box.showWithin();
    const std::vector<QWidget*> over = {floating.get(), &sheet, &box};
    EXPECT_EQ(platform::openModalWindows(), (std::vector<QWidget*>{&sheet, &box}));
    for (QWidget* active :
         {static_cast<QWidget*>(&main), static_cast<QWidget*>(&sheet), static_cast<QWidget*>(&box)})
        EXPECT_EQ(platform::windowsToRaise(active->windowHandle()), over);
    // The floating window the player clicks (or that opened the sheet) goes back below.
    EXPECT_EQ(platform::windowsToRaise(floating->windowHandle()),
              (std::vector<QWidget*>{&sheet, &box}));
    EXPECT_TRUE(platform::windowsToRaise(nullptr).empty());
}

// Window managers minimise a dialog with its owner: the player minimised the game, and it
// stays so until the player brings the main window back.
TEST_F(Stacking, AModalWindowMinimisedWithTheMainWindowStaysUntilTheMainWindowComesBack) {
    platform::Sheet sheet(QSize(200, 100));
    sheet.showWithin();
    main.showMinimized();
    sheet.showMinimized();
    QTest::qWait(600);  // longer than the window manager is given to minimise both
    EXPECT_TRUE(sheet.isMinimized());
    EXPECT_TRUE(main.isMinimized());
    main.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet.isMinimized(); }));
    EXPECT_TRUE(sheet.isVisible());
}

TEST_F(Stacking, AModalWindowMinimisedAloneComesBack) {
    platform::Sheet sheet(QSize(200, 100));
    sheet.showWithin();
    // The activations of its showing done, the main window's among them, which would bring
    // it back as well: only the rule for a window minimised alone does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.isActiveWindow(); }));
    sheet.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet.isMinimized(); }));
    EXPECT_FALSE(main.isMinimized());
}

TEST_F(Stacking, AMinimisedModalWindowComesBackWhenTheMainWindowIsActivated) {
    platform::Sheet sheet(QSize(200, 100));
    sheet.showWithin();
    sheet.showMinimized();  // its own minimise button: the main window stays
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet.isMinimized(); }));
    // Nothing to bring back without a modal window.
    sheet.close();
    main.showMinimized();
    QTest::qWait(400);
    EXPECT_TRUE(main.isMinimized());
}

}  // namespace
