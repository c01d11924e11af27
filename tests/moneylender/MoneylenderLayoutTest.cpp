/*
 * Checks where each moneylender sheet puts its controls in each window size class. A parameterized
 * test sets app.WndwSize, opens the sheet through the fixture with cash 500 and debt 5000, and
 * compares every control's rectangle, taken in window coordinates by inWindow, with one table row.
 * Tops and heights stay fixed across classes, while widths and left edges move with the class. The
 * last test checks that the typed-loan and donation sheets keep one size whatever the class.
 */
#include <QFrame>
#include <QLineEdit>

#include "MoneylenderFixture.h"

namespace {

using namespace moneylender_test;

// One table row for the sheet with a typed loan and a repay slider. From class 0 to class 1 every
// width and left edge grows by 50 (400 to 450, OK 311 to 361), and from class 1 to class 2 by 150.
struct Sheet1Geometry {
    int64_t wndwSize;
    int width;
    int ok;       // left
    int cancel;   // left
    int group;    // width
    int radio0;   // width
    int radio1;   // width
    int line;     // width
    int slider;   // width
    int amount;   // width of ElderMorrekText(1)
    int maximum;  // left of ElderMorrekText(2)
};

// Only the size class is printed, so a failing row is named by its class.
inline void PrintTo(const Sheet1Geometry& g, std::ostream* os) {
    *os << "WndwSize " << g.wndwSize;
}

class TypedLoanGeometry : public MoneylenderTest,
                          public ::testing::WithParamInterface<Sheet1Geometry> {};

TEST_P(TypedLoanGeometry, FollowsTheWindowSizeClass) {
    const Sheet1Geometry& g = GetParam();
    app.WndwSize = g.wndwSize;
    auto& s = open<ElderMorrekFenster1Slider>(500, 5000);
    // The height stays 292 in every class; only the width follows the table.
    EXPECT_EQ(s.size(), QSize(g.width, 292));
    EXPECT_EQ(inWindow(s.BankButtons(1)), QRect(g.ok, 252, 69, 20));
    EXPECT_EQ(inWindow(s.BankButtons(0)), QRect(g.cancel, 252, 98, 20));
    EXPECT_EQ(inWindow(s.GroupBox1()), QRect(20, 20, g.group, 220));
    EXPECT_EQ(inWindow(s.ElderMorrekRadio(0)), QRect(40, 56, g.radio0, 20));
    EXPECT_EQ(inWindow(s.ElderMorrekRadio(1)), QRect(40, 138, g.radio1, 20));
    EXPECT_EQ(inWindow(s.Separator1()), QRect(30, 122, g.line, 4));
    EXPECT_EQ(inWindow(s.ElderMorrekSlider(1)), QRect(65, 170, g.slider, 23));
    EXPECT_EQ(inWindow(s.EditField1()), QRect(61, 88, 65, 22));
    EXPECT_EQ(inWindow(s.UpDownArrows1(1)), QRect(40, 170, 13, 23));
    EXPECT_EQ(inWindow(s.ElderMorrekText(0)), QRect(65, 205, 31, 20));
    EXPECT_EQ(inWindow(s.ElderMorrekText(1)), QRect(138, 205, g.amount, 20));
    // The maximum label ends where the slider ends. In class 0, 307 + 53 = 360 = 65 + 295, and in
    // class 1, 357 + 53 = 410 = 65 + 345.
    EXPECT_EQ(inWindow(s.ElderMorrekText(2)), QRect(g.maximum, 205, 53, 20));
    // OK keeps 20 to the right edge, both buttons 20 to the bottom.
    EXPECT_EQ(s.width() - inWindow(s.BankButtons(1)).right() - 1, 20);
    // Worked for class 0: OK spans 311..379, so 400 - 379 - 1 = 20. Cancel's bottom row is 252 +
    // 20 - 1 = 271, so 292 - 271 - 1 = 20.
    EXPECT_EQ(s.height() - inWindow(s.BankButtons(0)).bottom() - 1, 20);
}

// The row for class 7 repeats class 2's numbers exactly, so any class above 2 must lay out as
// class 2 does.
INSTANTIATE_TEST_SUITE_P(
    SizeClasses, TypedLoanGeometry,
    ::testing::Values(Sheet1Geometry{0, 400, 311, 201, 360, 320, 334, 340, 295, 130, 307},
                      Sheet1Geometry{1, 450, 361, 251, 410, 370, 384, 390, 345, 180, 357},
                      Sheet1Geometry{2, 600, 511, 401, 560, 520, 534, 540, 495, 330, 507},
                      Sheet1Geometry{7, 600, 511, 401, 560, 520, 534, 540, 495, 330, 507}));

struct Sheet2Geometry {
    int64_t wndwSize;
    int width;
    int ok;       // left
    int cancel;   // left
    int group;    // width
    int radio;    // width
    int slider0;  // width
    int slider1;  // width
    int line;     // width
    int amount;   // width of ElderMorrekText
    int right;    // left of ElderMorrekRight
};

inline void PrintTo(const Sheet2Geometry& g, std::ostream* os) {
    *os << "WndwSize " << g.wndwSize;
}

class AllSliderGeometry : public MoneylenderTest,
                          public ::testing::WithParamInterface<Sheet2Geometry> {};

TEST_P(AllSliderGeometry, FollowsTheWindowSizeClass) {
    const Sheet2Geometry& g = GetParam();
    app.WndwSize = g.wndwSize;
    auto& s = open<ElderMorrekFenster2Slider>(500, 5000);
    EXPECT_EQ(s.size(), QSize(g.width, 320));
    EXPECT_EQ(inWindow(s.BankButtons(1)), QRect(g.ok, 287, 69, 20));
    EXPECT_EQ(inWindow(s.BankButtons(0)), QRect(g.cancel, 287, 98, 20));
    EXPECT_EQ(inWindow(s.GroupBox1()), QRect(20, 20, g.group, 255));
    EXPECT_EQ(inWindow(s.Separator1()), QRect(40, 155, g.line, 4));
    // Row 1 repeats row 0's controls 115 pixels lower. Row 0's texts end at 142, the separator
    // sits at 155, and row 1's radio starts at 56 + 115 = 171.
    const int tops[2] = {0, 115};  // the repay row lies 115 lower
    for (int64_t row : {0, 1}) {
        const int dy = tops[row];
        EXPECT_EQ(inWindow(s.ElderMorrekRadio(row)), QRect(40, 56 + dy, g.radio, 20));
        EXPECT_EQ(inWindow(s.ElderMorrekSlider(row)),
                  QRect(65, 88 + dy, row == 0 ? g.slider0 : g.slider1, 23));
        EXPECT_EQ(inWindow(s.UpDownArrows1(row)), QRect(40, 88 + dy, 13, 23));
        EXPECT_EQ(inWindow(s.ElderMorrekLeft(row)), QRect(65, 123 + dy, 41, 20));
        EXPECT_EQ(inWindow(s.ElderMorrekRight(row)), QRect(g.right, 123 + dy, 56, 20));
        EXPECT_EQ(inWindow(s.ElderMorrekText(row)), QRect(118, 123 + dy, g.amount, 20));
    }
    // OK keeps 25 to the right edge, both buttons 13 to the bottom.
    EXPECT_EQ(s.width() - inWindow(s.BankButtons(1)).right() - 1, 25);
    // Worked for class 0: OK spans 306..374, so 400 - 374 - 1 = 25. The buttons' bottom row is 287
    // + 19 = 306, so 320 - 306 - 1 = 13.
    EXPECT_EQ(s.height() - inWindow(s.BankButtons(0)).bottom() - 1, 13);
}

// Unlike the other sheets, class 2 here is 838 wide, and every width and left edge is class 0's
// plus 438 (306 to 744). The row for -1 expects a 600-wide sheet.
INSTANTIATE_TEST_SUITE_P(
    SizeClasses, AllSliderGeometry,
    ::testing::Values(Sheet2Geometry{0, 400, 306, 196, 360, 337, 300, 295, 320, 160, 304},
                      Sheet2Geometry{1, 450, 356, 246, 410, 387, 350, 345, 370, 210, 354},
                      Sheet2Geometry{2, 838, 744, 634, 798, 775, 738, 733, 758, 598, 742},
                      Sheet2Geometry{-1, 600, 506, 396, 560, 537, 500, 495, 520, 360, 504}));

// One table row shared by the borrow and the repay slider sheets. Each class from 0 to 2 adds 50
// to every width and left edge, and class 5 repeats class 2.
struct SliderSheetGeometry {
    int64_t wndwSize;
    int width;
    int texts;   // width of StaticText1 and StaticText2
    int slider;  // width
    int amount;  // width of ElderMorrekText
    int cancel;  // left
    int ok;      // left
};

inline void PrintTo(const SliderSheetGeometry& g, std::ostream* os) {
    *os << "WndwSize " << g.wndwSize;
}

class SliderSheetGeometries : public MoneylenderTest,
                              public ::testing::WithParamInterface<SliderSheetGeometry> {};

// The borrow and the repay sheet share one layout; the height stays 194.
TEST_P(SliderSheetGeometries, FollowTheWindowSizeClass) {
    const SliderSheetGeometry& g = GetParam();
    app.WndwSize = g.wndwSize;
    // Both sheets are cast to their common base, so one list holds both and a single set of checks
    // runs on each.
    for (moneylender::ElderMorrekSliderWndw* s :
         {static_cast<moneylender::ElderMorrekSliderWndw*>(
              &open<ElderMorrekBorrowSliderWndw>(500, 5000)),
          static_cast<moneylender::ElderMorrekSliderWndw*>(
              &open<ElderMorrekRepaySliderWndw>(500, 5000))}) {
        EXPECT_EQ(s->size(), QSize(g.width, 194));
        EXPECT_EQ(inWindow(s->StaticText1()), QRect(20, 20, g.texts, 20));
        EXPECT_EQ(inWindow(s->StaticText2()), QRect(20, 52, g.texts, 20));
        EXPECT_EQ(inWindow(s->UpDownArrows1()), QRect(20, 84, 13, 23));
        EXPECT_EQ(inWindow(s->ElderMorrekSlider()), QRect(45, 84, g.slider, 23));
        EXPECT_EQ(inWindow(s->ElderMorrekText()), QRect(45, 119, g.amount, 20));
        EXPECT_EQ(inWindow(s->BankButtons(0)), QRect(g.cancel, 154, 98, 20));
        // Worked for class 0: Cancel ends at 191 + 98 = 289, leaving 12 pixels before OK at 301.
        // OK ends at 369, leaving 30 pixels to the right edge.
        EXPECT_EQ(inWindow(s->BankButtons(1)), QRect(g.ok, 154, 69, 20));
    }
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, SliderSheetGeometries,
                         ::testing::Values(SliderSheetGeometry{0, 400, 360, 330, 325, 191, 301},
                                           SliderSheetGeometry{1, 450, 410, 380, 375, 241, 351},
                                           SliderSheetGeometry{2, 500, 460, 430, 425, 291, 401},
                                           SliderSheetGeometry{5, 500, 460, 430, 425, 291, 401}));

// The typed-loan and the donation sheet have one size for every size class.
TEST_F(MoneylenderTest, TheTypedLoanAndTheDonationIgnoreTheSizeClass) {
    // The same rectangles are expected for sizes 0, 1 and 2.
    for (int64_t size : {0, 1, 2}) {
        app.WndwSize = size;
        auto& typed = open<ElderMorrekBorrowTextWndw>(500, 0);
        EXPECT_EQ(typed.size(), QSize(500, 162));
        EXPECT_EQ(inWindow(typed.BankButtons(1)), QRect(411, 122, 69, 20));
        typed.close();
        // One scripted draw is queued for the donation sheet to use as it opens.
        script({0.5});
        auto& donation = open<Donatewindow>(0, 0);
        EXPECT_EQ(donation.size(), QSize(300, 254));
        EXPECT_EQ(inWindow(donation.SarokinButton(0)), QRect(213, 118, 69, 20));
        donation.close();
        // Runs any pending deferred deletions, so the sheets closed in this pass are gone before
        // the next pass opens them again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
