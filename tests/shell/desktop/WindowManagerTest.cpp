#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include "Desktop.h"
#include "platform/widgets/MainWindow.h"

namespace {

using namespace quendal_test::desktop;

class UnderWindowManager : public ::testing::Test {
  protected:
    UnderWindowManager() { EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner(); }
};

TEST_F(UnderWindowManager, TheMainWindowIsFramedAndActive) {
    const QWidget* main = platform::mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(becomesActive(*main)) << keyboardOwner();
    EXPECT_EQ(main->screen()->size(), QSize(800, 600));
}

}  // namespace
