/*
 * Drives the main window with synthetic Qt events and checks how the App and the shell react.
 * Clicks close the report strip or open the cheats window, a resize puts the window back at its
 * top, and drags and drops of saved games reach the drop handling. The close button goes through
 * the same question as quitting. showReport puts the window on the report page first, since most
 * click tests need that state. cheatsShown counts how often the shell was asked to show the cheats
 * window over the whole test.
 */
#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "MainWindowFixture.h"

namespace quendal_test {
namespace {

class EventsTest : public MainWindowTest {
  protected:
    // Builds the window before raising the report, because opening resets the panel to page 0; the
    // ASSERT stops a test early if the report page was not reached.
    void showReport() {
        window();  // opening shows the first page
        // Location 1 with message 4 yields the report line Arriving at Shanghai, as the release
        // test below checks.
        app.NeuerOrt = 1;
        app.Nachricht = 4;
        app.CompradorZeigenachricht();
        window().render();
        ASSERT_EQ(window().PagePanel1().currentIndex(), 1);
    }
    int page() { return window().PagePanel1().currentIndex(); }
    // Counts cumulatively, so a loop compares it with a running expected total.
    int cheatsShown() {
        return static_cast<int>(
            std::count(shell.shown.begin(), shell.shown.end(), Window::CheatsWindow));
    }
};

// Even with the App's page set to 1 beforehand, opening shows page 0 and writes 0 back to the App;
// the window accepts drops from the start.
TEST_F(EventsTest, OpeningShowsTheFirstPage) {
    app.Hauptfenster.PagePanel1 = 1;
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(app.Hauptfenster.PagePanel1, 0);
    EXPECT_TRUE(window().acceptDrops());
}

TEST_F(EventsTest, TheHiddenCornerOpensTheCheatsWindow) {
    struct Case {
        QPoint at;
        bool opens;
    };
    // The points bracket the corner's edges: x 561 with y 331 opens it, one pixel less on either
    // axis does not, and 594, 373 is the content's last pixel.
    const Case cases[] = {{{561, 331}, true},  {{594, 373}, true},  {{560, 331}, false},
                          {{561, 330}, false}, {{300, 350}, false}, {{580, 100}, false}};
    int expected = 0;
    for (const Case& c : cases) {
        QTest::mouseClick(&content(), Qt::LeftButton, Qt::NoModifier, c.at);
        if (c.opens) ++expected;
        EXPECT_EQ(cheatsShown(), expected) << c.at.x() << ", " << c.at.y();
    }
}

TEST_F(EventsTest, AClickOnTheStripBackgroundReachesTheCorner) {
    // Page 0 starts at content point -1, 288, so 590, 80 on the strip is 589, 368 in the content,
    // inside the corner. The corner must therefore react to clicks on the strip's background too.
    QWidget* strip = window().PagePanel1().widget(0);
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(590, 80));
    EXPECT_EQ(cheatsShown(), 1);
}

TEST_F(EventsTest, ClicksThroughTheWindowReachTheirControls) {
    // Through the window system, as the player clicks: Qt finds the control.
    const auto click = [this](QPoint inContent) {
        // QWindow events take window coordinates, so the content point is mapped to the window
        // first; Qt then picks the control under it.
        QWindow* handle = window().windowHandle();
        const QPoint at = content().mapTo(&window(), inContent);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
    };
    showReport();
    // 400, 270 falls inside Fenstertext(7), which the layout places at 310, 265 with size 255 by
    // 20.
    click({400, 270});  // the debt caption
    EXPECT_EQ(page(), 0);
    // The report is raised again so the next click is judged on its own.
    showReport();
    click({36, 300});  // the close mark on the strip
    EXPECT_EQ(page(), 0);
    // The strip now shows page 0, and 580, 365 lies both on it and in the corner.
    click({580, 365});  // the strip's background in the hidden corner
    EXPECT_EQ(cheatsShown(), 1);
}

// Each target is clicked at 5, 5 in its own coordinates, and the report is raised before every
// click so each target proves by itself that it closes the strip.
TEST_F(EventsTest, ClicksOnTheDebtCaptionTheReportAndTheStripShowTheFirstPage) {
    Fenster1& w = window();
    QWidget* const targets[] = {&w.Fenstertext(7), w.CompradorTextfield().viewport(),
                                &w.Rectangle1(), &w.Canvas1()};
    for (QWidget* target : targets) {
        showReport();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(page(), 0) << target->objectName().toStdString();
        EXPECT_EQ(app.Hauptfenster.PagePanel1, 0);
    }
}

// The report is raised only once: these captions must leave page 1 in place, which also keeps each
// later click meaningful.
TEST_F(EventsTest, OtherCaptionsLeaveTheReportShown) {
    showReport();
    for (int64_t i : {0, 1, 8, 14}) {
        QTest::mouseClick(&window().Fenstertext(i), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(page(), 1) << i;
    }
}

// The strip closes on release even when the cursor ends far outside it, and closing keeps the
// report's text.
TEST_F(EventsTest, ReleasingOutsideTheReportStillClosesIt) {
    showReport();
    QWidget* viewport = window().CompradorTextfield().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(-200, -100));
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(window().CompradorTextfield().toPlainText(), "Arriving at Shanghai");
}

// Switches dark, light and dark again so a change is checked in both directions. After grab paints
// the window, the report field and Rectangle1 carry the grey of the current appearance, while the
// border keeps one colour.
TEST_F(EventsTest, TheReportAreaFollowsTheAppearance) {
    for (bool dark : {true, false, true}) {
        platform::setDarkAppearanceQuery([dark] { return dark; });
        (void)window().grab();
        const QColor grey = dark ? QColor(0x33, 0x33, 0x33) : QColor(0xCC, 0xCC, 0xCC);
        EXPECT_EQ(window().CompradorTextfield().palette().color(QPalette::Base), grey);
        EXPECT_EQ(window().Rectangle1().fillColor(), grey);
        EXPECT_EQ(window().Rectangle1().borderColor(), QColor(0xB3, 0xB3, 0xB3));
    }
}

// The resize keeps the size, so only the placement runs: the top goes from 300 to 103, and the
// left edge and size stay.
TEST_F(EventsTest, AResizePutsTheWindowBackAtItsTop) {
    Fenster1& w = window();
    w.move(40, 300);
    QCoreApplication::processEvents();
    const QRect before = w.geometry();
    QResizeEvent resized(w.size(), w.size());
    QApplication::sendEvent(&w, &resized);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.geometry().top(), 103);
    EXPECT_EQ(w.geometry().left(), before.left());
    EXPECT_EQ(w.geometry().size(), before.size());
    EXPECT_EQ(content().size(), QSize(595, 374));
}

TEST_F(EventsTest, DragsAreTakenWhenTheyBringASavedGame) {
    struct Case {
        QList<QUrl> urls;
        bool taken;
    };
    // Only local file URLs count: a .qdl behind an https URL is refused, while one saved game
    // among other files is enough.
    const Case cases[] = {
        {{QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b.quendal")}, true},
        {{QUrl::fromLocalFile("/tmp/a.txt")}, false},
        {{QUrl("https://example.org/c.qdl")}, false},
    };
    for (const Case& c : cases) {
        QMimeData data;
        data.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        // Events start out accepted in Qt, so ignoring first leaves isAccepted true only if the
        // window itself took the drag.
        enter.ignore();
        QApplication::sendEvent(&window(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken);
    }
}

TEST_F(EventsTest, ADroppedSavedGameIsHandedToTheOpenStep) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Voyage.quendal");
    QFile(path).open(QIODevice::WriteOnly);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // Raised beforehand to show that the drop lowers it, as an opening does in DropTest.
    app.AboutToSaveaGame = true;
    // As a real drag: the entry makes the window the drop's target.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    // The drop goes to the window's own open step, after which DontAskForSavegameStr holds the
    // dropped path and both flags are lowered.
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    EXPECT_EQ(app.DontAskForSavegameStr, path.toStdString());
    EXPECT_FALSE(app.DontAskForSavegame);
    EXPECT_FALSE(app.AboutToSaveaGame);
}

// With two played years closing asks question 4. The shell answers no, so close returns false, the
// window stays visible and is still the single instance.
TEST_F(EventsTest, TheCloseButtonAsksLikeQuit) {
    app.PlayedYears = 2;
    shell.answers[4] = false;  // the player stays
    EXPECT_FALSE(window().close());
    EXPECT_EQ(shell.questions, std::vector<int64_t>{4});
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(Fenster1::find(), &window());
}

}  // namespace
}  // namespace quendal_test
