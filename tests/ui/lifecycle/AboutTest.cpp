/*
 * Tests the about window, which is opened through `AboutWindow::showShared` or the shell's window
 * opener and found again with `AboutWindow::find`. The tests check that only one instance exists,
 * what it shows, and its layout for each `app.WndwSize` size class. They also check its colours in
 * light and dark appearance, its anchors after a resize, its picture at paint time, and which
 * inputs close it. `opened` writes the size class before showing, because the layout is taken when
 * the window opens, while the picture is chosen again at each paint.
 */
#include <QFontMetrics>
#include <QTest>

#include "LifecycleTestSupport.h"
#include "shell/Pictures.h"
#include "shell/WindowOpeners.h"
#include "texts/quendaltexte.h"
#include "ui/lifecycle/AboutWindow.h"

namespace {

using lifecycle_test::inWindow;
using lifecycle_test::LifecycleTest;

class About : public LifecycleTest {
  protected:
    // `EXPECT_NE` records a missing window as a failure, but the test carries on.
    AboutWindow& opened(int64_t wndwSize) {
        app.WndwSize = wndwSize;
        AboutWindow::showShared();
        AboutWindow* about = AboutWindow::find();
        EXPECT_NE(about, nullptr);
        return *about;
    }
};

// The window is application modal, yet `showShared` returns and the test goes on. A second request
// leaves the 300×300 size alone, and exactly one top-level `AboutWindow` exists.
TEST_F(About, OpensWithoutBlockingAndOnlyOnce) {
    AboutWindow& first = opened(0);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(first.windowTitle(), "About Quendal");
    first.resize(300, 300);  // a second request keeps the open window as it is
    AboutWindow::showShared();
    EXPECT_EQ(AboutWindow::find(), &first);
    EXPECT_EQ(first.size(), QSize(300, 300));
    int abouts = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<AboutWindow*>(w)) ++abouts;
    EXPECT_EQ(abouts, 1);
}

// The menu items reach it through the shell's opener for Window::AboutWindow.
TEST_F(About, TheShellOpensItWithoutWaiting) {
    // The opener reports success both times, and the second call returns the same instance.
    ASSERT_TRUE(shell::openWindow(Window::AboutWindow));
    AboutWindow* about = AboutWindow::find();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    ASSERT_TRUE(shell::openWindow(Window::AboutWindow));
    EXPECT_EQ(AboutWindow::find(), about);
}

TEST_F(About, ShowsNameMakerVersionAndCredits) {
    AboutWindow& a = opened(0);
    EXPECT_EQ(a.AboutText().text(), "Quendal Remake");
    EXPECT_EQ(a.Label1().text(), "Vintrellis");
    EXPECT_TRUE(a.Label1().font().italic());
    EXPECT_EQ(a.Label1().font().pixelSize(), 32);
    // Only the "11.1" substring is pinned, not the version's full wording.
    EXPECT_TRUE(a.AboutVersion().text().contains("11.1"));
    EXPECT_EQ(a.StaticText2().text().toStdString(), quendaltexte::Untertitel3());
    EXPECT_EQ(a.StaticText2().font().pixelSize(), 9);
    EXPECT_EQ(a.PushButton1().text(), "OK");
    EXPECT_TRUE(a.PushButton1().isDefault());
    // Equal cache keys mean the canvas holds the very pixmap `Pictures::Quendal64` returns.
    EXPECT_EQ(a.Canvas2().picture().cacheKey(), Pictures::Quendal64().cacheKey());
    EXPECT_EQ(a.minimumSize(), QSize(64, 64));
    EXPECT_EQ(a.maximumSize(), QSize(32000, 32000));
}

// Rectangles are in window coordinates. `productPoints` is the largest pixel size the product
// label may use in that class.
struct LayoutCase {
    int64_t wndwSize;
    QSize window;
    QRect credit, separator, ok, version, product;
    int productPoints;
};

class AboutLayout : public About, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AboutLayout, FollowsTheSizeClass) {
    const LayoutCase& c = GetParam();
    // Only `Label1` and `Canvas2` have the same place in every class; the rest depend on the size
    // class.
    AboutWindow& a = opened(c.wndwSize);
    EXPECT_EQ(a.size(), c.window);
    EXPECT_EQ(inWindow(a.StaticText2()), c.credit);
    EXPECT_EQ(inWindow(a.Separator1()), c.separator);
    EXPECT_EQ(inWindow(a.PushButton1()), c.ok);
    EXPECT_EQ(inWindow(a.AboutVersion()), c.version);
    EXPECT_EQ(inWindow(a.Label1()), QRect(101, 8, 198, 43));
    EXPECT_EQ(inWindow(a.AboutText()), c.product);
    // The class's size, unless this desktop's font is too wide for the label.
    const QFont product = a.AboutText().font();
    // The font must fit the label and stay at or below the class size. If it is smaller, one pixel
    // more must overflow, so it is the largest size that fits. For class 0, that means at most 48
    // px and no wider than 360.
    EXPECT_LE(product.pixelSize(), c.productPoints);
    EXPECT_LE(QFontMetrics(product).horizontalAdvance("Quendal Remake"), c.product.width());
    if (product.pixelSize() < c.productPoints) {
        QFont larger = product;
        larger.setPixelSize(product.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).horizontalAdvance("Quendal Remake"), c.product.width());
    }
    EXPECT_EQ(inWindow(a.Canvas2()), QRect(20, 14, 64, 67));
}

// Classes 0, 1 and 2 grow the window from 400×220 to 570×340. A value of -1 keeps class 0's
// window, but its product label is 49 high with a 36 px cap, and the version label sits at y 126.
INSTANTIATE_TEST_SUITE_P(Classes, AboutLayout,
                         ::testing::Values(LayoutCase{0,
                                                      {400, 220},
                                                      {8, 195, 374, 20},
                                                      {13, 195, 369, 4},
                                                      {318, 162, 69, 20},
                                                      {8, 127, 152, 56},
                                                      {20, 64, 360, 59},
                                                      48},
                                           LayoutCase{1,
                                                      {470, 272},
                                                      {8, 247, 444, 20},
                                                      {13, 247, 439, 4},
                                                      {388, 214, 69, 20},
                                                      {8, 174, 222, 56},
                                                      {20, 64, 430, 75},
                                                      60},
                                           LayoutCase{2,
                                                      {570, 340},
                                                      {8, 315, 544, 20},
                                                      {13, 315, 539, 4},
                                                      {488, 282, 69, 20},
                                                      {8, 197, 322, 56},
                                                      {20, 64, 530, 96},
                                                      72},
                                           LayoutCase{-1,
                                                      {400, 220},
                                                      {8, 195, 374, 20},
                                                      {13, 195, 369, 4},
                                                      {318, 162, 69, 20},
                                                      {8, 126, 152, 56},
                                                      {20, 65, 360, 49},
                                                      36}));

// `dark` is switched while the window is open. Each `grab` repaints, so the band must take the
// current appearance's colours. The frame is at (0,0) and at the right edge, the fill at (5,5),
// and (5,61) is plain window background below the band.
TEST_F(About, PaintsTheBandAndNamesInTheAppearanceColours) {
    AboutWindow& a = opened(0);
    for (bool isDark : {false, true}) {
        SCOPED_TRACE(isDark);
        dark = isDark;
        const AboutWindow::Colours c = AboutWindow::colours(isDark);
        const QImage shot = a.grab().toImage();
        EXPECT_EQ(shot.pixelColor(0, 0).rgb(), c.bandFrame.rgb());
        EXPECT_EQ(shot.pixelColor(a.width() - 1, 30).rgb(), c.bandFrame.rgb());
        EXPECT_EQ(shot.pixelColor(5, 5).rgb(), c.bandFill.rgb());
        EXPECT_EQ(shot.pixelColor(5, 61).rgb(), a.palette().color(QPalette::Window).rgb());
        EXPECT_EQ(a.Label1().palette().color(QPalette::Active, QPalette::WindowText), c.maker);
        EXPECT_EQ(a.Label1().palette().color(QPalette::Inactive, QPalette::WindowText), c.maker);
        EXPECT_EQ(a.AboutText().palette().color(QPalette::WindowText), c.product);
    }
    // Pins two absolute colours, so that both `colours` and the painting cannot drift together
    // unnoticed.
    EXPECT_EQ(AboutWindow::colours(false).maker, QColor(0x000099));
    EXPECT_EQ(AboutWindow::colours(true).bandFill, QColor(0xCC9966));
}

// The credit keeps 26 px to the right edge (400→374, 600→574) and 25 px to the bottom (220→195,
// 300→275). OK keeps 82 from the right (318→518) and 58 from the bottom (162→242). The label and
// canvas stay put.
TEST_F(About, AResizedWindowKeepsTheBandAcrossAndTheAnchors) {
    AboutWindow& a = opened(0);
    a.resize(600, 300);
    const QImage shot = a.grab().toImage();
    EXPECT_EQ(shot.pixelColor(599, 0).rgb(), AboutWindow::colours(false).bandFrame.rgb());
    EXPECT_EQ(shot.pixelColor(598, 30).rgb(), AboutWindow::colours(false).bandFill.rgb());
    EXPECT_EQ(inWindow(a.StaticText2()), QRect(8, 275, 574, 20));
    EXPECT_EQ(inWindow(a.PushButton1()), QRect(518, 242, 69, 20));
    EXPECT_EQ(inWindow(a.Label1()), QRect(101, 8, 198, 43));
    EXPECT_EQ(inWindow(a.Canvas2()), QRect(20, 14, 64, 67));
}

// Changing the size class after opening swaps the picture at the next paint. The big picture's
// pixel (200,140) appears at (297,187), while the window size does not change.
TEST_F(About, ItsPictureFollowsTheSizeClassAtEveryPaint) {
    AboutWindow& a = opened(0);
    const QPixmap big = Pictures::Qd1600Bright();
    app.WndwSize = 2;  // changed while open: the next paint draws the other picture
    const QImage shot = a.grab().toImage();
    const QImage expected = big.toImage();
    EXPECT_EQ(shot.pixelColor(97 + 200, 47 + 140), expected.pixelColor(200, 140));
    EXPECT_EQ(a.size(), QSize(400, 220));  // the layout stays
}

TEST_F(About, ClosesByOkReturnOrAPressButNotByEscape) {
    enum Way { Ok, Return, Press, Escape };
    // Escape comes first, so the window it leaves open is reused by the next `opened`. Flushing
    // deferred deletes after each pass makes sure a closed window is gone before the next one
    // opens.
    for (Way way : {Escape, Ok, Return, Press}) {
        SCOPED_TRACE(way);
        AboutWindow& a = opened(0);
        switch (way) {
            case Ok:
                QTest::mouseClick(&a.PushButton1(), Qt::LeftButton);
                break;
            case Return:
                QTest::keyClick(&a, Qt::Key_Return);
                break;
            case Press:
                QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(380, 20));
                break;
            case Escape:
                QTest::keyClick(&a, Qt::Key_Escape);
                break;
        }
        // Every way except Escape closes the window; a plain click at (380,20) counts as a press.
        EXPECT_EQ(AboutWindow::find() == nullptr, way != Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
