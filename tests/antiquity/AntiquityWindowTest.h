#pragma once

#include <deque>
#include <functional>

#include <QObject>

#include "AntiquityFixture.h"
#include "support/ScriptedShell.h"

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

// Plays each modal sheet as it opens, from inside its modal loop: the next step of
// `steps` receives the sheet. A sheet with no step left fails the test and is closed.
class SheetPlayer : public QObject {
    Q_OBJECT
  public:
    SheetPlayer();
    ~SheetPlayer() override;
    std::deque<std::function<void(QWidget*)>> steps;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The real windows on a fresh App with the starting values of a reign.
class AntiquityWindowTest : public AntiquityTest {
  protected:
    AntiquityWindowTest();
    ~AntiquityWindowTest() override;

    // Types the text into the land-and-grain dialog and presses OK.
    static std::function<void(QWidget*)> answer(const char* text);
    // Presses the sheet's default button (the message window, the annual report).
    static std::function<void(QWidget*)> pressDefault();
    static void releaseClosedWindows();

    WindowShell windows{app};
    SheetPlayer player;
};

}  // namespace antiquity_test
