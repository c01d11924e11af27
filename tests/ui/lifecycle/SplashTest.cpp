/*
 * Tests the splash window: its layout in each size class, its titles and fixed size, its
 * one-second timer that closes it on the third tick, its closing on any key or mouse press, and
 * whether the app's start-up shows it before the first new-game dialog. The fixture opens the
 * splash with its opening steps for a given size class. tick delivers a timer event by hand, so no
 * test waits in real time.
 */
#include <QTest>
#include <QTimerEvent>
#include <algorithm>

#include "LifecycleTestSupport.h"
#include "shell/Pictures.h"
#include "ui/lifecycle/StartFenster.h"

namespace {

using lifecycle_test::LifecycleTest;

class Splash : public LifecycleTest {
  protected:
    StartFenster& opened(int64_t wndwSize) {
        app.WndwSize = wndwSize;
        StartFenster& splash = StartFenster::instance();
        splash.Event_Open();
        splash.show();
        return splash;
    }
    // One tick of the splash's own timer, delivered as the timer delivers it.
    static void tick(StartFenster& splash) {
        QTimerEvent event(splash.Timer1().timerId());
        QCoreApplication::sendEvent(&splash.Timer1(), &event);
    }
};

// Each case gives the window size, the picture, the canvas width, the title's top, height and
// pixel size, and the subtitle's top.
struct LayoutCase {
    int64_t wndwSize;
    QSize window;
    const char* picture;
    int canvasWidth;
    int titleTop, titleHeight, titlePoints;
    int subtitleTop;
};

class SplashLayout : public Splash, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SplashLayout, FollowsTheSizeClass) {
    const LayoutCase& c = GetParam();
    StartFenster& s = opened(c.wndwSize);
    EXPECT_EQ(s.size(), c.window);
    const QPixmap picture = Pictures::get(c.picture);
    EXPECT_EQ(s.Canvas1().picture().cacheKey(), picture.cacheKey());
    // The canvas is as high as its picture, except in the design layout.
    const int canvasHeight = c.wndwSize == 7 ? 543 : Pictures::logicalSize(picture).height();
    EXPECT_EQ(s.Canvas1().geometry(), QRect(43, -1, c.canvasWidth, canvasHeight));
    EXPECT_EQ(s.StaticText1().geometry(), QRect(0, c.titleTop, c.window.width(), c.titleHeight));
    EXPECT_EQ(s.StaticText1().font().pixelSize(), c.titlePoints);
    EXPECT_TRUE(s.StaticText1().font().bold());
    EXPECT_TRUE(s.StaticText1().font().underline());
    EXPECT_EQ(s.StaticText2().geometry(), QRect(0, c.subtitleTop, c.window.width(), 20));
    EXPECT_EQ(s.StaticText2().font().pixelSize(), 12);
    EXPECT_EQ(s.ProgressWheel1().geometry(), QRect(0, 0, 16, 16));
    EXPECT_EQ(s.zaehler, 0);
}

// Class 7 shares class 2's window, picture and text layout; only the canvas height differs.
INSTANTIATE_TEST_SUITE_P(
    Classes, SplashLayout,
    ::testing::Values(LayoutCase{0, {546, 338}, "StartfensterBild640", 460, 13, 61, 48, 298},
                      LayoutCase{1, {701, 450}, "StartfensterBild1024", 615, 20, 86, 64, 410},
                      LayoutCase{2, {911, 600}, "StartfensterBild1600", 825, 20, 113, 96, 560},
                      LayoutCase{7, {911, 600}, "StartfensterBild1600", 825, 20, 113, 96, 560}));

TEST_F(Splash, ShowsItsTitlesAndIsNotResizable) {
    StartFenster& s = opened(0);
    EXPECT_EQ(s.windowTitle(), "Quendal!");
    EXPECT_EQ(s.StaticText1().text(), "Q U E N D A L !");
    EXPECT_EQ(s.StaticText2().text(),
              QString::fromUtf8("A game based on the Chinese trade of the 1800\u00B4s"));
    EXPECT_EQ(s.minimumSize(), s.maximumSize());
    EXPECT_FALSE(s.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The timer repeats every 1000 ms. Two ticks bring zaehler to 2 with the splash still open, and
// the third closes it and stops the timer.
TEST_F(Splash, TheThirdTickOfItsOneSecondTimerClosesIt) {
    StartFenster& s = opened(1);
    EXPECT_EQ(s.Timer1().interval(), 1000);
    EXPECT_FALSE(s.Timer1().isSingleShot());
    EXPECT_TRUE(s.Timer1().isActive());
    tick(s);
    tick(s);
    EXPECT_EQ(s.zaehler, 2);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(StartFenster::find(), &s);
    tick(s);
    EXPECT_EQ(StartFenster::find(), nullptr);
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.Timer1().isActive());  // no tick after closing
}

// A key "a" and a left press at (300, 590) are sent directly. Each leaves its event unaccepted and
// closes the splash with zaehler still 0. Deferred deletes then run before the next pass reopens
// it.
TEST_F(Splash, AnyPressClosesItAtOnceWithoutClaimingThePress) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey);
        StartFenster& s = opened(0);
        if (byKey) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QCoreApplication::sendEvent(&s, &key);
            EXPECT_FALSE(key.isAccepted());
        } else {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 590), QPointF(300, 590),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&s, &press);
            EXPECT_FALSE(press.isAccepted());
        }
        EXPECT_EQ(StartFenster::find(), nullptr);
        EXPECT_EQ(s.zaehler, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A press on the picture, a child of the splash, closes the splash too.
TEST_F(Splash, APressOnThePictureClosesItToo) {
    StartFenster& s = opened(2);
    QTest::mouseClick(&s.Canvas1(), Qt::LeftButton);
    EXPECT_EQ(StartFenster::find(), nullptr);
}

// The start-up shows the splash, when the preference asks for it, before the first
// new-game dialog.
TEST_F(Splash, ComesBeforeTheFirstNewGameDialogOnlyWhenWanted) {
    // For each preference value, the shell's record is cleared, showing the splash does nothing,
    // and one OK press and an arrival are queued. After app.Event_Open, the first window shown is
    // the splash only when wanted, and the splash is shown once or not at all.
    for (bool wanted : {true, false}) {
        SCOPED_TRACE(wanted);
        shell.shown.clear();
        app.ShowSplashScreenVar = wanted;
        shell.onShow[Window::StartFenster] = [] {};
        newGameSteps.push_back(press(0));
        script(quendal_test::quietHongKongArrival());
        app.Event_Open();
        ASSERT_FALSE(shell.shown.empty());
        EXPECT_EQ(shell.shown.front(),
                  wanted ? Window::StartFenster : Window::NeuesSpielFenster640);
        EXPECT_EQ(std::count(shell.shown.begin(), shell.shown.end(), Window::StartFenster),
                  wanted ? 1 : 0);
    }
}

}  // namespace
