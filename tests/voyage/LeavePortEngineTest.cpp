/*
 * Checks ShowLeavePortWndw at the engine level. With the recording shell it only asks for the
 * leave-port sheet and checks no overload itself. With StandInShell the call leaves the month and
 * current port unchanged.
 */
#include "engine/StandInShell.h"
#include "support/EngineFixture.h"

namespace {

using quendal_test::EngineTest;

TEST_F(EngineTest, ShowLeavePortWndwShowsTheSheetAndChecksNothingItself) {
    newQuietGame();
    shell.shown.clear();
    app.IsOverload = true;  // the commands refuse this before they call it
    app.ShowLeavePortWndw();
    EXPECT_EQ(shell.shown, std::vector<Window>{Window::LeavePort});
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(EngineTest, WithoutItsWindowTheLeavePortSheetChangesNothing) {
    newQuietGame();
    StandInShell standIn(app);
    app.setShell(&standIn);
    const int64_t month = app.PlayedMonth;
    app.ShowLeavePortWndw();
    EXPECT_EQ(app.PlayedMonth, month);
    EXPECT_EQ(app.AktuellerOrt, 0);
    // Restores the fixture's shell before standIn goes out of scope.
    app.setShell(&shell);
}

}  // namespace
