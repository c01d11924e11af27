#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <Qt>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class App;
class QWidget;

namespace quendal_test::monkey {

struct Options {
    uint64_t seed = 1;
    int64_t steps = 300;
    // 0: as many as the steps take.
    int64_t seconds = 0;
    // A step (or the modal loop it opened) that lets no next step run for this long
    // hangs the game.
    int64_t stepLimitSeconds = 10;
    // The program's path, for the replay line.
    std::string program;
};

// What the monkey's shell throws where the program would end the process.
inline constexpr const char* kGameEndedText = "the game ended the process";

// A seeded random player: at each step it acts once on the topmost window of the running
// game as a player could (a button, a field, a slider, a choice, a menu or toolbar item,
// Return or Escape, the close box, a click on the main window). Steps are driven from a
// zero timer, so the next step runs inside the modal loop the previous one opened. Now and
// then a step is a burst: two inputs queued on the window system at once, one answering
// the window in front and one for a window under it, as a quick player's two inputs reach
// the game before it has handled either. Each step goes to standard error as it happens;
// a fault ends the run with status 1.
class Monkey : public QObject {
  public:
    Monkey(const Options& options, std::filesystem::path documents);
    ~Monkey() override;

    // Runs the game until the steps or the seconds are spent, a fault is found or the
    // game quits; then closes every window. The process's status.
    int run(App& app);

    // The file dialog's answer, drawn from the private Documents folder.
    std::optional<std::filesystem::path> chooseFile(bool save);
    // An exception the game's catch boundary reported; the game's own quit is no fault.
    void reported(const std::string& problem);
    // The game ended the process (App::Beenden): the run ends as the program would.
    void gameEnded(int status);
    // The Option key, as the game asks for it: held for one step now and then.
    bool optionHeld() const { return optionHeld_; }

  protected:
    // Watches modal windows close and the input the window system delivers after.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // An input as the window system delivers it: what the log calls it, and its queuing.
    struct QueuedInput {
        std::string what;
        std::function<void()> queue;
    };
    // A modal window that has closed while the loop its exec() runs has not returned.
    struct ClosingLoop {
        QPointer<QEventLoop> loop;  // gone once exec() has returned
        const QObject* handle;      // its QWindow, only compared
        std::string name;
        int level;               // the loop level of its exec()
        QPointer<QWidget> next;  // the modal window opened since, which decides while open
    };

    void tick();
    void check();
    void actOn(QWidget& window);
    void actOnMainWindow(QWidget& window);
    void pressButton(QWidget& window);
    void typeIntoField(QWidget& window);
    void moveSlider(QWidget& window);
    void pickDropDownItem(QWidget& window);
    void pressKey(QWidget& window, int key);
    void closeBox(QWidget& window);
    void switchWindow(QWidget& window);
    void chooseMenuItem();
    void typeShortcut(QWidget& window);
    void chooseToolbarItem();
    void clickMainWindow(QWidget& window);
    void dropFiles(QWidget& window);
    bool burst(QWidget& front);
    QueuedInput answerFront(QWidget& front);
    std::optional<QueuedInput> inputUnder(const QWidget& front);
    void inputAfterClose(QObject* window, const QEvent& event, int level);
    bool closeOneWindow();
    Qt::KeyboardModifiers modifiers() const;

    void step(const std::string& what);
    void fail(const std::string& fault);
    bool draw(int outOf);
    template <typename T>
    T* pick(const std::vector<T*>& from);

    Options options_;
    std::filesystem::path documents_;
    std::mt19937_64 draws_;
    App* app_ = nullptr;
    int64_t step_ = 0;
    bool optionHeld_ = false;
    int depth_ = 0;         // steps whose action has not returned yet
    int actingLevel_ = -1;  // the loop level of the step acting now (its own events), or -1
    std::unordered_map<const QObject*, int> execLevels_;  // modal windows shown by exec()
    std::vector<ClosingLoop> closingLoops_;
    bool ending_ = false;
    bool finished_ = false;
    bool gameEnded_ = false;
    bool shipWrecked_ = false;
    int endingTicks_ = 0;
    int status_ = 0;
    std::string window_;  // the window the current step acts on, for its line
    std::chrono::steady_clock::time_point started_;

    std::atomic<int64_t> lastTick_{0};
    std::atomic<bool> watching_{true};
    std::thread watchdog_;
};

}  // namespace quendal_test::monkey
