#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QObject>

#include "support/EngineFixture.h"
#include "support/ScriptedShell.h"

namespace voyage_test {

// The scripted shell, but the voyage windows are the real ones, reached through the
// shell's openers as in the program; every other window stays scripted.
class WindowShell : public quendal_test::ScriptedShell {
  public:
    explicit WindowShell(App& app) : ScriptedShell(app), app_(app) {}

    void showModal(Window window) override;
    void showEventMessage() override;

  private:
    App& app_;
};

// Plays the real sheets as they open: answers each question sheet and chooses the
// destination in each leave-port sheet, from inside their modal loops. A sheet the
// script has nothing for is cancelled, and the test fails.
class Player : public QObject {
    Q_OBJECT
  public:
    struct Answer {
        bool ok = false;
        bool option = false;  // the Option key held while OK is pressed
    };
    struct Departure {
        int64_t tile = 0;  // -1: choose nothing
        bool ok = true;
        bool byKey = false;  // Return for OK, Escape for Cancel
    };

    explicit Player(bool& optionKey);
    ~Player() override;

    // Answers in order; when they run out, answerFor (if set) decides by App.Frage.
    std::deque<Answer> answers;
    std::function<Answer(int64_t frage)> answerFor;
    std::deque<Departure> departures;

    std::vector<int64_t> asked;  // App.Frage of every question sheet, as it opened

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void answer(QWidget* sheet);
    void depart(QWidget* sheet);
    bool& optionKey_;
};

// A fresh game state with the real voyage windows registered; closes what a test
// left open.
class VoyageWindowTest : public quendal_test::EngineTest {
  protected:
    VoyageWindowTest();
    ~VoyageWindowTest() override;

    // A new game lying in Hong Kong after a quiet first arrival.
    void portState();
    // Deletes the windows closed so far.
    static void releaseClosedWindows();

    WindowShell windows{app};
    Player player{optionKey};
};

}  // namespace voyage_test
