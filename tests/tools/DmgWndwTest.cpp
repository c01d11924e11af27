// The disk-image notice: its design, and what each way of closing it stores.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "engine/DmgWndwModule.h"
#include "shell/PictureCanvas.h"
#include "support/WindowManagerClose.h"
#include "tools/DmgWndw.h"

namespace {

using quendal_test::windowManagerClose;

class DmgWndwTest : public testing::Test {
  protected:
    // Any notice still open is closed and flag 1 cleared, so one case's window or stored box never
    // reaches the next. find returns null once no notice exists.
    ~DmgWndwTest() override {
        if (DmgWndw* open = DmgWndw::find()) open->close();
        DmgWndwModule::DmgWndwVar(1) = false;
    }
    // The notice comes from instance(), is shown, and the test waits until it is exposed, so
    // geometry and clicks act on a mapped window.
    DmgWndw& shown() {
        DmgWndw& notice = DmgWndw::instance();
        notice.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&notice));
        return notice;
    }
};

// Every size and position is pinned in pixels, so any change to the layout must update these
// numbers.
TEST_F(DmgWndwTest, Design) {
    DmgWndw& notice = shown();
    EXPECT_EQ(notice.windowTitle(), "Started from DMG image file");
    EXPECT_EQ(notice.size(), QSize(539, 225));
    EXPECT_EQ(notice.PushButton1().geometry(), QRect(439, 185, 80, 20));
    EXPECT_EQ(notice.PushButton1().text(), "OK");
    EXPECT_EQ(notice.DmgLabel().geometry(), QRect(64, 20, 450, 53));
    EXPECT_EQ(notice.AppiconCanvas().geometry(), QRect(20, 20, 32, 32));
    EXPECT_EQ(notice.Label1(0).geometry(), QRect(64, 72, 450, 20));
    EXPECT_EQ(notice.Label1(0).text(), "While running from Disk image file:");
    EXPECT_EQ(notice.CheckBox1().geometry(), QRect(64, 104, 455, 20));
    EXPECT_EQ(notice.CheckBox1().text(), "Don't save files to disk");
    EXPECT_FALSE(notice.CheckBox1().isChecked());
    EXPECT_EQ(notice.Label1(1).geometry(), QRect(64, 136, 450, 39));
    EXPECT_EQ(notice.AppiconCanvas().focusPolicy(), Qt::NoFocus);
}

// ticked says whether the box is clicked before closing, close is the way of closing, and stored
// is the value flag 1 is expected to hold afterwards.
struct CloseCase {
    const char* label;
    bool ticked;
    std::function<void(DmgWndw&)> close;
    bool stored;
};

class DmgWndwClosing : public DmgWndwTest, public testing::WithParamInterface<CloseCase> {};

// By the table, OK, Return and Escape store the box's state in flag 1, while the window manager's
// close box stores nothing even with the box ticked.
TEST_P(DmgWndwClosing, StoresTheBoxOnlyThroughTheButton) {
    DmgWndw& notice = shown();
    if (GetParam().ticked) notice.CheckBox1().click();
    GetParam().close(notice);
    QCoreApplication::processEvents();  // the close box is answered on the next turn
    // Whichever way it closes, no notice remains afterwards.
    EXPECT_EQ(DmgWndw::find(), nullptr);
    EXPECT_EQ(DmgWndwModule::DmgWndwVar(1), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DmgWndwClosing,
    testing::Values(
        CloseCase{"OkTicked", true,
                  [](DmgWndw& w) { QTest::mouseClick(&w.PushButton1(), Qt::LeftButton); }, true},
        CloseCase{"OkClear", false,
                  [](DmgWndw& w) { QTest::mouseClick(&w.PushButton1(), Qt::LeftButton); }, false},
        CloseCase{"ReturnTicked", true, [](DmgWndw& w) { QTest::keyClick(&w, Qt::Key_Return); },
                  true},
        CloseCase{"EscapeTicked", true, [](DmgWndw& w) { QTest::keyClick(&w, Qt::Key_Escape); },
                  true},
        CloseCase{"CloseBoxTicked", true, [](DmgWndw& w) { windowManagerClose(&w); }, false}),
    [](const testing::TestParamInfo<CloseCase>& test) { return test.param.label; });

}  // namespace
