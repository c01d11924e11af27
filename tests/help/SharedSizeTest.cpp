// The one text size of all help windows: how opening reads it, how the slider and the
// pictures change it, and how a change reaches every open help window.

#include <QDialog>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <vector>

#include "HelpTestSupport.h"

namespace {

using help_test::HelpTest;

// The tests compare this pixel size directly with the point values stored in app.ShTsize, so a
// stored 24 is expected to show as a 24-pixel font.
int shownSize(const HelpWindow& w) {
    return w.Hilfefenstertext().font().pixelSize();
}

class SharedSize : public HelpTest {
  protected:
    // Every help window shows the size at the matching slider position.
    void expectEverywhere(int64_t points) {
        // The position is dereferenced without a check, so points must be one of the six table
        // sizes; every caller passes a size reached through the table.
        EXPECT_EQ(app.ShTsize, points);
        const int position = *help::sliderPosition(points);
        for (Window window : help::kHelpWindows) {
            // On failure ASSERT_NE ends only this helper, so callers open every help window first,
            // as openAll does; a closed window would skip the checks of the windows after it.
            const HelpWindow* w = HelpWindow::find(window);
            ASSERT_NE(w, nullptr);
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_EQ(shownSize(*w), points);
            EXPECT_EQ(w->Slider1().value(), position);
        }
    }
    void openAll() {
        for (Window window : help::kHelpWindows) opened(window);
    }
};

// Each table size must survive opening unchanged and put the slider at its position; the window is
// closed at the end of each round, so every round opens it again on the newly stored value.
TEST_F(SharedSize, OpeningKeepsAStoredSizeOfTheTable) {
    for (int64_t stored : {12, 16, 18, 24, 30, 36}) {
        SCOPED_TRACE(stored);
        app.ShTsize = stored;
        HelpWindow& w = opened(Window::HilfeOriginalFenster);
        EXPECT_EQ(app.ShTsize, stored);
        EXPECT_EQ(shownSize(w), stored);
        EXPECT_EQ(w.Slider1().value(), *help::sliderPosition(stored));
        w.close();
    }
}

TEST_F(SharedSize, OpeningTurnsAnyOtherStoredSizeInto12) {
    // Zero, a value between table entries, a negative value and the largest int64 all lie outside
    // the table; each help window, on opening, writes 12 back and puts its slider at position 0,
    // the position of 12.
    for (int64_t stored : {int64_t{0}, int64_t{20}, int64_t{-3}, int64_t{13}, INT64_MAX}) {
        for (Window window : help::kHelpWindows) {
            SCOPED_TRACE(stored);
            app.ShTsize = stored;
            HelpWindow& w = opened(window);
            EXPECT_EQ(app.ShTsize, 12);  // stored back
            EXPECT_EQ(shownSize(w), 12);
            EXPECT_EQ(w.Slider1().value(), 0);
            w.close();
        }
    }
}

TEST_F(SharedSize, TheSliderOfAnyWindowSetsTheSizeOfEveryOpenOne) {
    openAll();
    for (Window window : help::kHelpWindows) {
        SCOPED_TRACE(static_cast<int>(window));
        QSlider& slider = HelpWindow::find(window)->Slider1();
        // A single step from wherever the slider stands; the expected size is read back through
        // sizeAt, so the check holds from any start. After the first window, the reset below
        // leaves the next slider at 0, so its step lands on 16.
        slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);  // as the player
        expectEverywhere(*help::sizeAt(slider.value()));
        // Position 5 is the top of the table, 36, and position 0 its bottom, 12.
        slider.setSliderPosition(5);
        expectEverywhere(36);
        slider.setSliderPosition(0);
        expectEverywhere(12);
    }
}

TEST_F(SharedSize, DraggingChangesTheSizeAtEveryPositionPassed) {
    openAll();
    QSlider& slider = HelpWindow::find(Window::Hilfefenster)->Slider1();
    // Holding the slider down makes each move a drag; every position passed must reach all open
    // windows at once, not only on release.
    slider.setSliderDown(true);
    for (int position : {1, 2, 3, 4, 5, 4}) {
        slider.setSliderPosition(position);
        expectEverywhere(*help::sizeAt(position));
    }
    // Releasing at position 4 keeps its size, 30.
    slider.setSliderDown(false);
    expectEverywhere(30);
}

TEST_F(SharedSize, SettingTheSliderFromCodeWritesNothing) {
    app.ShTsize = 18;
    HelpWindow& w = opened(Window::Hilfefenster);
    // Only the player's actions write the size: a value set from code leaves the stored and shown
    // size at 18.
    w.Slider1().setValue(5);
    EXPECT_EQ(app.ShTsize, 18);
    EXPECT_EQ(shownSize(w), 18);
}

TEST_F(SharedSize, PicturesStepOneSizeAndStopAtTheEnds) {
    openAll();
    HelpWindow& hints = *HelpWindow::find(Window::Hilfefenster);
    // The size is stored directly, and the click steps from app.ShTsize, not from the slider:
    // picture 1 steps 18 up to 24, and picture 0 steps back to 18.
    app.ShTsize = 18;
    QTest::mouseClick(&hints.SizeCanvas(1), Qt::LeftButton, {}, QPoint(3, 3));
    expectEverywhere(24);
    QTest::mouseClick(&hints.SizeCanvas(0), Qt::LeftButton);
    expectEverywhere(18);

    HelpWindow& lender = *HelpWindow::find(Window::HilfeGeldgeberFenster);
    app.ShTsize = 12;
    // At the ends the step has nowhere to go: smaller from 12 stays 12 and larger from 36 stays
    // 36, yet every window is still checked at that size.
    QTest::mouseClick(&lender.SizeCanvas(0), Qt::LeftButton);
    expectEverywhere(12);
    app.ShTsize = 36;
    QTest::mouseClick(&lender.SizeCanvas(1), Qt::LeftButton);
    expectEverywhere(36);

    // A size outside the table becomes 12 by either picture.
    for (int64_t index : {0, 1}) {
        app.ShTsize = 20;
        // help::smaller and help::larger return 20 unchanged when called alone, yet a press on
        // either picture ends at 12 in every window.
        EXPECT_TRUE(lender.SizeCanvas_MouseDown(index));
        expectEverywhere(12);
    }
}

TEST_F(SharedSize, AChangeNeverOpensAClosedWindow) {
    // Only the money lender's help window is open; position 3 stores 24 while the other two
    // windows stay closed.
    opened(Window::HilfeGeldgeberFenster).Slider1().setSliderPosition(3);
    EXPECT_EQ(app.ShTsize, 24);
    EXPECT_EQ(HelpWindow::find(Window::Hilfefenster), nullptr);
    EXPECT_EQ(HelpWindow::find(Window::HilfeOriginalFenster), nullptr);
    // The size chosen meanwhile is in force when another window opens.
    EXPECT_EQ(shownSize(opened(Window::Hilfefenster)), 24);
}

TEST_F(SharedSize, AMinimizedWindowFollowsToo) {
    openAll();
    HelpWindow& original = *HelpWindow::find(Window::HilfeOriginalFenster);
    // A minimized window still takes the refresh: position 2 gives 18 in it too.
    original.showMinimized();
    HelpWindow::find(Window::Hilfefenster)->Slider1().setSliderPosition(2);
    EXPECT_EQ(shownSize(original), 18);
}

// A sheet open on the main window blocks that window only: the help windows, which
// have no parent, still take the player's clicks.
TEST_F(SharedSize, ASheetOnTheMainWindowDoesNotBlockHelp) {
    QWidget main;
    main.resize(400, 300);
    main.show();
    QDialog sheet(&main);
    // Window-modal blocks input only to the dialog's parent, main, and its ancestors.
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    app.ShTsize = 16;
    HelpWindow& hints = opened(Window::Hilfefenster);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hints));
    const QPoint inPicture = hints.SizeCanvas(1).mapTo(&hints, QPoint(5, 5));
    // Clicking through the window handle delivers the press as the window system would, which is
    // where Qt applies modal blocking; the point lies in picture 1, so 16 steps up to 18.
    QTest::mouseClick(hints.windowHandle(), Qt::LeftButton, {}, inPicture);
    EXPECT_EQ(app.ShTsize, 18);
    // The same click on the main window is held back while the sheet is open.
    bool pressed = false;
    // Records whether any mouse press reaches main, and returns false so that it consumes nothing.
    struct Watch : QObject {
        bool* pressed;
        explicit Watch(bool* p) : pressed(p) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress) *pressed = true;
            return false;
        }
    } watch(&pressed);
    main.installEventFilter(&watch);
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(pressed);
}

}  // namespace
