// The text-size rules of the help windows and the shared refresh, without windows.

#include <gtest/gtest.h>

#include <vector>

#include "help/HelpDesign.h"
#include "support/EngineFixture.h"

namespace {

// Positions 0 to 5 map to the six sizes and back. Positions beyond either end give nullopt, and so
// does any points value not in the table, including 13 between 12 and 16.
TEST(TextSize, SliderPositionsAndSizesCorrespondOneToOne) {
    const std::vector<int64_t> sizes{12, 16, 18, 24, 30, 36};
    for (int position = 0; position < 6; ++position) {
        EXPECT_EQ(help::sizeAt(position), sizes[static_cast<std::size_t>(position)]);
        EXPECT_EQ(help::sliderPosition(sizes[static_cast<std::size_t>(position)]), position);
    }
    for (int position : {-1, 6, 100}) EXPECT_EQ(help::sizeAt(position), std::nullopt);
    for (int64_t points : std::vector<int64_t>{0, 11, 13, 20, 37, -12, INT64_MAX})
        EXPECT_EQ(help::sliderPosition(points), std::nullopt) << points;
}

// One starting size, with what help::smaller and help::larger must return for it.
struct StepCase {
    int64_t from, smaller, larger;
};

TEST(TextSize, PicturesStepThroughTheTableAndStopAtItsEnds) {
    // Within the table each step moves one entry, and the ends hold: 12 down stays 12, and 36 up
    // stays 36. Sizes outside the table, such as 20 or 0, come back unchanged from both.
    for (const StepCase& c : std::vector<StepCase>{{12, 12, 16},
                                                   {16, 12, 18},
                                                   {18, 16, 24},
                                                   {24, 18, 30},
                                                   {30, 24, 36},
                                                   {36, 30, 36},
                                                   {20, 20, 20},
                                                   {0, 0, 0}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(help::smaller(c.from), c.smaller);
        EXPECT_EQ(help::larger(c.from), c.larger);
    }
}

// For each help window, classes 0 to 2 yield a size and any other class yields nullopt. Where a
// class asks less than the window allows, the result is raised, as the requested height 288 comes
// back as 300.
TEST(HelpDesign, SizeClassesHoldTheMinimum) {
    struct Case {
        Window window;
        int64_t wndwSize;
        std::optional<QSize> size;
    };
    for (const Case& c : std::vector<Case>{
             {Window::Hilfefenster, 0, QSize(302, 300)},  // asks 302 x 288
             {Window::Hilfefenster, 1, QSize(470, 400)},
             {Window::Hilfefenster, 2, QSize(530, 450)},
             {Window::Hilfefenster, 3, std::nullopt},
             {Window::HilfeOriginalFenster, 0, QSize(310, 600)},  // asks 310 x 300
             {Window::HilfeOriginalFenster, 1, QSize(410, 600)},
             {Window::HilfeOriginalFenster, 2, QSize(450, 660)},
             {Window::HilfeOriginalFenster, -1, std::nullopt},
             {Window::HilfeGeldgeberFenster, 0, QSize(300, 200)},
             {Window::HilfeGeldgeberFenster, 1, QSize(480, 200)},
             {Window::HilfeGeldgeberFenster, 2, QSize(534, 200)},
         }) {
        SCOPED_TRACE(c.wndwSize);
        EXPECT_EQ(help::sizeForClass(help::design(c.window), c.wndwSize), c.size);
    }
    // Only help windows have a design; asking for another window throws std::invalid_argument.
    EXPECT_THROW(help::design(Window::AboutWindow), std::invalid_argument);
}

// ---- App.CheckForHelpWndwMethod ----

using quendal_test::EngineTest;

class SharedRefresh : public EngineTest {};

TEST_F(SharedRefresh, VisitsEveryOpenHelpWindowFromTheLastWindowBack) {
    shell.openTitles = {"Quendal (macOS) Remake", "HINTS ABOUT QUENDAL",   "Commands",
                        "Money Lender Bug",       "original instructions", "Hints about"};
    // Six titles give three refreshes, so titles matching no help window are passed over; the
    // expected order follows the titles from the last one back.
    app.CheckForHelpWndwMethod();
    EXPECT_EQ(shell.refreshed,
              (std::vector<Window>{Window::HilfeOriginalFenster, Window::HilfeGeldgeberFenster,
                                   Window::Hilfefenster}));
    EXPECT_TRUE(shell.windows.empty());  // shows nothing
}

TEST_F(SharedRefresh, WithoutHelpWindowsDoesNothing) {
    shell.openTitles = {"Quendal (macOS) Remake", "About Quendal"};
    // The out-of-table 20 stays as it is: with nothing to refresh, no size is checked or
    // rewritten.
    app.ShTsize = 20;
    app.CheckForHelpWndwMethod();
    EXPECT_TRUE(shell.refreshed.empty());
    EXPECT_EQ(app.ShTsize, 20);
}

}  // namespace
