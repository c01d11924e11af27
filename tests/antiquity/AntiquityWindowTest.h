#pragma once

#include "AntiquityFixture.h"
#include "support/ScriptedShell.h"
#include "support/SheetPlayer.h"

class QWidget;

namespace antiquity_test {

// The scripted shell, but the antiquity game's windows are the real ones, reached
// through the openers its folder registers, as in the program.
class WindowShell : public quendal_test::ScriptedShell {
  public:
    explicit WindowShell(App& app) : ScriptedShell(app) {}
    void showModal(Window window) override;
    void showWindow(Window window) override;
    void refreshWindow(Window window) override;
};

// The real windows on a fresh App with the starting values of a reign.
class AntiquityWindowTest : public AntiquityTest {
  protected:
    AntiquityWindowTest();
    ~AntiquityWindowTest() override;

    // Types the text into the land-and-grain dialog and presses OK.
    static quendal_test::SheetPlayer::Act answer(const char* text);
    // Presses the sheet's default button (the message window, the annual report).
    static quendal_test::SheetPlayer::Act pressDefault();
    static void releaseClosedWindows();

    WindowShell windows{app};
    // The play window, the question and the end window the tests press themselves.
    quendal_test::SheetPlayer player{isPressedByTheTest};

  private:
    static bool isPressedByTheTest(const QWidget& window);
};

}  // namespace antiquity_test
