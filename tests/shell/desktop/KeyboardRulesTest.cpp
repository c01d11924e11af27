#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

#include "Desktop.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/Sheet.h"
#include "platform/widgets/TitleBar.h"

// The keyboard rules where openbox alone would leave a window: a modal window whose
// window goes, and one that comes back while the player is in another program.
namespace {

using namespace quendal_test::desktop;

class Rules : public ::testing::Test {
  protected:
    Rules() { EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner(); }
    ~Rules() override { EXPECT_TRUE(closeAllButMainWindow()) << keyboardOwner(); }
};

// A question on a sheet that closes beneath it, or that opens on a sheet already closed,
// belongs to the main window: minimised with the game, it comes back with it, on top
// with the keyboard.
TEST_F(Rules, AModalWindowWhoseWindowClosesStaysWithTheGame) {
    for (const bool opensOnTheClosedSheet : {false, true}) {
        SCOPED_TRACE(opensOnTheClosedSheet ? "opens on the closed sheet"
                                           : "the sheet closes beneath it");
        QWidget& main = *platform::mainWindow();
        platform::Sheet sheet(QSize(320, 200));
        sheet.showWithin();
        ASSERT_TRUE(becomesActive(sheet)) << keyboardOwner();
        platform::Sheet question(QSize(240, 120), &sheet);
        if (opensOnTheClosedSheet) {
            sheet.close();
            ASSERT_TRUE(becomesActive(main)) << keyboardOwner();
        }
        question.showWithin();
        ASSERT_TRUE(becomesActive(question)) << keyboardOwner();
        if (!opensOnTheClosedSheet) sheet.close();
        EXPECT_TRUE(becomesActive(question)) << keyboardOwner();
        minimise(main);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return isIconic(main) && isIconic(question); }, kSettleMs))
            << "the main window minimised: " << isIconic(main)
            << ", the question: " << isIconic(question);
        bringBack(main);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !isIconic(main) && !isIconic(question); }, kSettleMs));
        EXPECT_TRUE(becomesActive(question)) << keyboardOwner();
        EXPECT_GT(stackPlace(question), stackPlace(main));
        question.close();
    }
}

// A modal window minimised alone (openbox minimises one of no window alone) while the
// player works in another program stays so, the keyboard with that program, until the
// player comes back to the game: bringing the window back would hand it the keyboard.
TEST_F(Rules, AModalWindowMinimisedAloneWhileThePlayerIsElsewhereWaitsForTheGame) {
    QDialog lone;
    platform::setTitleBar(&lone, Qt::Dialog, platform::MinimizeButton);
    lone.setFixedSize(240, 120);
    lone.setWindowModality(Qt::ApplicationModal);
    lone.show();
    ASSERT_TRUE(becomesActive(lone)) << keyboardOwner();
    OtherProgram other;
    ASSERT_TRUE(other.activate()) << keyboardOwner();
    QWidget& main = *platform::mainWindow();
    minimise(lone);  // a taskbar's request, which leaves the keyboard where it is
    ASSERT_TRUE(QTest::qWaitFor([&] { return isIconic(lone); }, kSettleMs));
    EXPECT_FALSE(isIconic(main));
    // Longer than the rules wait to tell a window minimised alone.
    EXPECT_FALSE(
        QTest::qWaitFor([&] { return !isIconic(lone) || activeXWindow() != other.window(); }, 1000))
        << "minimised: " << isIconic(lone) << "; " << keyboardOwner();
    bringBack(main);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isIconic(lone); }, kSettleMs));
    EXPECT_TRUE(becomesActive(lone)) << keyboardOwner();
}

}  // namespace
