// The main window renders once per turn of the event loop, however often the engine
// changes its model, and repaints only the controls whose content changed.

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <map>

#include "MainWindowFixture.h"
#include "platform/widgets/Captions.h"
#include "shell/QtShell.h"

namespace quendal_test {
namespace {

// The desktop shell, counting the engine's requests.
class CountingShell : public QtShell {
  public:
    void mainWindowChanged() override {
        ++changes;
        QtShell::mainWindowChanged();
    }
    int changes = 0;
};

// Records the region each widget of a window paints.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    bool paintedAny(const QWidget& widget) const { return painted.count(&widget) != 0; }
    std::map<const QObject*, QRegion> painted;
};

void letTheEventLoopTurn() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class Repaint : public MainWindowTest {
  protected:
    void SetUp() override {
        newQuietGame();
        app.setShell(&desktop);
        // The desktop shell gives the window its menu bar at the first change.
        desktop.mainWindowChanged();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        letTheEventLoopTurn();
        desktop.changes = 0;
    }
    void TearDown() override { app.setShell(&shell); }

    CountingShell desktop;
};

TEST_F(Repaint, AVoyageRendersOnceWhenTheEventLoopTurns) {
    Fenster1& w = window();
    const int64_t renders = w.renderCount();
    script(quietVoyage());
    script(quietArrival());
    app.NeuerOrt = 1;
    app.HafenVerlassenMethod();
    ASSERT_EQ(scriptedLeft(), 0u);
    EXPECT_GT(desktop.changes, 10);
    EXPECT_EQ(w.renderCount(), renders);  // nothing yet: the step is still running
    EXPECT_EQ(w.Textwert(0).text(), "Hong Kong");

    letTheEventLoopTurn();
    EXPECT_EQ(w.renderCount(), renders + 1);
    EXPECT_EQ(w.Textwert(0).text(), "Shanghai");
    EXPECT_EQ(w.Datum().text().toStdString(), app.Hauptfenster.Datum);
    EXPECT_EQ(w.CompradorTextfield().toPlainText().toStdString(),
              platform::displayText(app.Hauptfenster.CompradorText).toStdString());
    EXPECT_TRUE(
        w.CompradorTextfield().toPlainText().startsWith("Leaving Hong Kong\nArriving at Shanghai"));

    letTheEventLoopTurn();
    EXPECT_EQ(w.renderCount(), renders + 1);  // no change, no render
}

TEST_F(Repaint, OnlyWhatChangedIsRepainted) {
    Fenster1& w = window();
    PaintRecorder recorder(w);
    script(quietVoyage());
    script(quietArrival());
    app.NeuerOrt = 1;
    app.HafenVerlassenMethod();
    letTheEventLoopTurn();

    EXPECT_TRUE(recorder.paintedAny(w.Textwert(0)));
    EXPECT_TRUE(recorder.paintedAny(w.Datum()));
    // The firm, the hold, the warehouse, the cash and the condition stayed as they were.
    for (QLabel* unchanged :
         {&w.Fenstertext(0), &w.Fenstertext(8), &w.Zahlentext(6), &w.Zahlentext(4),
          &w.Zahlentext(5), &w.StatistikText(1), &w.Zahlentext(0), &w.Zahlentext(7)}) {
        EXPECT_FALSE(recorder.paintedAny(*unchanged)) << unchanged->objectName().toStdString();
    }
    const QRegion content = recorder.painted[w.centralWidget()];
    EXPECT_FALSE(content.contains(w.Fenstertext(0).geometry()));
    EXPECT_NE(content.boundingRect(), w.centralWidget()->rect());

    // A render without a change repaints nothing.
    recorder.painted.clear();
    w.render();
    letTheEventLoopTurn();
    EXPECT_TRUE(recorder.painted.empty());
}

}  // namespace
}  // namespace quendal_test
