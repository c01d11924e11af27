/*
 * Drives the game with random player input, one step per timer tick, from a generator seeded with
 * the run's seed, so the same seed and step count repeat the same run. run installs an
 * application-wide event filter and schedules tick; each tick waits until queued window-system
 * input has drained, runs posted events, checks window placement, reported problems and the game's
 * rules, then picks the window in front (menu, modal window, or a weighted pick of shown windows)
 * and acts once on it. Bursts queue an answer to the front window and an input beneath it so both
 * arrive together; eventFilter follows each dialog's exec loop and inputAfterClose fails the run
 * when such input is handled by the loop of a dialog that had already closed. A watchdog thread
 * aborts when no tick runs for stepLimitSeconds, and once ending_ is set each tick closes one
 * window until none is left, then leaves the loop with status_.
 */
#include "Monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <QtWidgets/private/qdialog_p.h>
#include <qpa/qwindowsysteminterface.h>

#include "engine/App.h"
#include "engine/Menu.h"
#include "pirates/ui/Piratenfenster.h"
#include "platform/widgets/InputGate.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/Sheet.h"
#include "shell/MenuBarWidget.h"
#include "support/GameRules.h"
#include "support/WindowManagerClose.h"
#include "texts/Cheats.h"
#include "tools/CheatCodes.h"
#include "tools/CommandsWindow.h"
#include "ui/main/Fenster1.h"
#include "ui/main/Toolbar640.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with this macro; Clang only through __has_feature, checked below.
// Either way the death callback is installed.
#define QUENDAL_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENDAL_MONKEY_SANITIZED 1
#endif
#endif
#ifdef QUENDAL_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace quendal_test::monkey {

namespace {

using Clock = std::chrono::steady_clock;

// Steady-clock milliseconds shared by tick (lastTick_) and the watchdog thread; only differences
// between two readings are used, since the clock's epoch means nothing.
int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// Text that opens the game's problem messages; check passes every open message box that starts
// with it to reported.
const QString kProblem = QStringLiteral("An unexpected problem occurred: ");

// What the run says when it dies of a sanitizer report or a hang: the steps are above.
char replayLine[512];
// Atomic because the watchdog thread and the sanitizer's death callback read it while the main
// thread writes it; replayLine itself is written once, in the constructor, before the watchdog
// starts.
std::atomic<int64_t> currentStep{0};

// Uses only fprintf on fixed buffers, so it can run from the sanitizer's death callback or just
// before the watchdog's abort; the flush matters because abort skips stdio's buffers.
void sayReplay() {
    std::fprintf(stderr, "%s (died at step %lld; its steps are listed above)\n", replayLine,
                 static_cast<long long>(currentStep.load()));
    std::fflush(stderr);
}

// A top-level window the player sees and can act on; menus, tooltips and the desktop widget are
// left out, so tick, check, switchWindow and closeOneWindow never treat them as windows.
bool isShownWindow(const QWidget* widget) {
    if (!widget->isWindow() || !widget->isVisible()) return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

// Keeps each step's log line short and on one line: at most 40 characters, the full length
// appended when cut, newlines escaped. The 4000-character entry of typedTexts logs as its first 40
// characters and "… (4000 characters)".
std::string text(const QString& s) {
    QString shown = s.left(40);
    if (s.size() > 40) shown += QStringLiteral("… (%1 characters)").arg(s.size());
    return shown.replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString();
}

// The object name when set, else the class name; a button's label is appended in quotes so a log
// line tells two buttons of one class apart.
std::string nameOf(const QWidget* widget) {
    std::string name = widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                      : widget->objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty())
        name += " \"" + text(button->text()) + "\"";
    return name;
}

// The controls of a window the player can reach: shown and enabled, in the window itself
// (not in a window parented to it).
template <typename T>
std::vector<T*> controls(QWidget& window) {
    std::vector<T*> found;
    // findChildren also returns widgets of windows parented to this one; comparing window() keeps
    // only this window's own.
    for (T* control : window.findChildren<T*>())
        if (control->window() == &window && control->isVisible() && control->isEnabled())
            found.push_back(control);
    return found;
}

// Follows QObject parents, not only widget parents, so a button inside any toolbar counts;
// pressButton uses this to leave the main window's toolbar to chooseToolbarItem.
bool inToolBar(const QWidget* widget) {
    for (const QObject* o = widget; o != nullptr; o = o->parent())
        if (qobject_cast<const QToolBar*>(o)) return true;
    return false;
}

// What a player types: nothing, zero, negative, huge, with blanks, not a number,
// non-Latin, over long, and the cheats' codes in the game's language.
const std::vector<QString>& typedTexts() {
    // Built once, on first use; the cheat texts are read at that moment, in the language the game
    // has then.
    static const std::vector<QString> texts = {
        QString(),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("5"),
        QStringLiteral("42"),
        QStringLiteral("250"),
        QStringLiteral("1000"),
        QStringLiteral("99999"),
        QStringLiteral("-1"),
        QStringLiteral("-0.5"),
        QStringLiteral("-9223372036854775808"),
        QStringLiteral("9223372036854775807"),
        QStringLiteral("99999999999999999999999999999999999999999"),
        QStringLiteral("1e300"),
        QStringLiteral("inf"),
        QStringLiteral("nan"),
        QStringLiteral("  17  "),
        QStringLiteral(" "),
        QStringLiteral("\t3"),
        QStringLiteral("12abc"),
        QStringLiteral("+8"),
        QStringLiteral("3,5"),
        QStringLiteral("0x1F"),
        QStringLiteral("Jardine Matheson"),
        QStringLiteral("Ωμέγα & Söhne"),
        QStringLiteral("東京の港"),
        QStringLiteral("⛵😀\u200d"),
        QString::fromStdString(Cheats::CountCharsCommand()),
        QString::fromStdString(Cheats::CrewMastCommand()),
        QString::fromStdString(Cheats::IronMuscleOnText()),
        QString::fromStdString(Cheats::IronMuscleOffText()),
        QString::fromStdString(Cheats::ZufallswortTitel()),
        QString::fromLatin1(tools::kSandglass),
        QString(300, QLatin1Char('9')),
        QString(4000, QChar(0x00E4)),
    };
    return texts;
}

// Only text of at most 24 characters from space to tilde is typed key by key; for longer or
// non-ASCII text, such as "東京の港" or 300 nines, typeIntoField inserts it into the field directly.
bool typedAsKeys(const QString& s) {
    if (s.size() > 24) return false;
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// One step in this many, with a modal window or menu in front, is a burst: about one in
// ten of all.
constexpr int kBurstOneIn = 5;

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// A click queued on the window system at a point of a control, as the desktop reports
// it to the control's window: its place there and on the screen, press and release.
void queueClick(QWidget* control, QPoint at, Qt::KeyboardModifiers modifiers) {
    QWidget* window = control->window();
    QWindow* handle = window->windowHandle();
    // A window not yet shown has no native window, so nothing can be queued for it and the click
    // is dropped.
    if (!handle) return;
    // The window system addresses the top-level window, so the point is given in its coordinates;
    // Qt then delivers the click to the widget under it.
    const QPointF local = control->mapTo(window, at);
    const QPointF global = control->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent<Queued>(
        handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, modifiers);
    // The modifier is let go with the button, so the desktop's key state is clear after.
    QWindowSystemInterface::handleMouseEvent<Queued>(handle, local, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

// Accepts any widget: the events go to its top-level window's native window. The release carries
// no modifiers, matching queueClick, so no modifier stays down after the key.
void queueKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWindow* handle = window->window()->windowHandle();
    if (!handle) return;
    QWindowSystemInterface::handleKeyEvent<Queued>(handle, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Queued>(handle, QEvent::KeyRelease, key, Qt::NoModifier,
                                                   text);
}

// The input that starts what a window does; a release alone starts nothing. Not the
// close: QWidget::close() by code also reaches the window as one from the window system.
const char* inputName(QEvent::Type type) {
    // A nullptr answer makes inputAfterClose ignore the event.
    switch (type) {
        case QEvent::MouseButtonPress:
            return "a mouse press";
        case QEvent::MouseButtonDblClick:
            return "a double click";
        case QEvent::KeyPress:
            return "a key press";
        default:
            return nullptr;
    }
}

// The loop exec() runs for a dialog, or nullptr while it runs none: a window-modal
// window shown without waiting is modal too, and nothing tells the two apart but this.
QEventLoop* execLoopOf(QDialog* dialog) {
    // Reads Qt's private dialog data, so this depends on Qt's internals; eventLoop is a guarded
    // pointer, so it reads nullptr once exec() has returned and destroyed its loop.
    return static_cast<QDialogPrivate*>(QObjectPrivate::get(dialog))->eventLoop.data();
}

// Maps a native window back to its widget's name for fault messages, falling back to the native
// window's own object name when no top-level widget owns it.
std::string nameOfWindow(const QObject* handle) {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == handle) return nameOf(widget);
    return handle->objectName().toStdString();
}

}  // namespace

// draws_ is seeded with the run's seed; every random choice below comes from it, which is what
// makes a seed replay the same steps.
Monkey::Monkey(const Options& options, std::filesystem::path documents)
    : options_(options), documents_(std::move(documents)), draws_(options.seed) {
    // snprintf cuts the line at the buffer's 512 bytes rather than overrunning it.
    std::snprintf(replayLine, sizeof replayLine, "monkey: replay with: %s --seed %llu --steps %lld",
                  options_.program.c_str(), static_cast<unsigned long long>(options_.seed),
                  static_cast<long long>(options_.steps));
#ifdef QUENDAL_MONKEY_SANITIZED
    __sanitizer_set_death_callback(sayReplay);
#endif
    // Polls every 200 ms. lastTick_ is 0 before run starts and after it returns, so the watchdog
    // fires only during a run. With stepLimitSeconds 30 it aborts once 30000 ms pass without a
    // tick, reported within about 200 ms of that.
    watchdog_ = std::thread([this] {
        while (watching_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const int64_t last = lastTick_;
            if (last == 0 || nowMs() - last < options_.stepLimitSeconds * 1000) continue;
            std::fprintf(stderr,
                         "monkey: FAULT: step %lld let no next step run for %lld s: the game "
                         "hangs\n",
                         static_cast<long long>(currentStep.load()),
                         static_cast<long long>(options_.stepLimitSeconds));
            sayReplay();
            // abort ends the process at once, whatever the stuck main thread is doing.
            std::abort();
        }
    });
}

// The watchdog sees watching_ false after at most one 200 ms sleep, so the join waits no longer
// than that.
Monkey::~Monkey() {
    watching_ = false;
    watchdog_.join();
}

// True with chance one in outOf: draw(8) is true for one value of 0..7. outOf must be at least 1.
bool Monkey::draw(int outOf) {
    return std::uniform_int_distribution<int>(0, outOf - 1)(draws_) == 0;
}

template <typename T>
T* Monkey::pick(const std::vector<T*>& from) {
    // An empty list gives nullptr, which each caller reads as nothing to act on.
    if (from.empty()) return nullptr;
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(draws_)];
}

// One log line per action, with the window name tick stored; flushed so the log is complete up to
// a crash or abort.
void Monkey::step(const std::string& what) {
    std::fprintf(stderr, "monkey %llu step %lld: %s: %s%s\n",
                 static_cast<unsigned long long>(options_.seed), static_cast<long long>(step_),
                 window_.c_str(), what.c_str(), optionHeld_ ? " (Option held)" : "");
    std::fflush(stderr);
}

// Sets status_ and ending_ rather than stopping: the following ticks close every window and run
// then returns 1. A fault seen later in the same run is still printed.
void Monkey::fail(const std::string& fault) {
    std::fprintf(stderr, "monkey: FAULT after step %lld: %s\n%s\n", static_cast<long long>(step_),
                 fault.c_str(), replayLine);
    std::fflush(stderr);
    status_ = 1;
    ending_ = true;
}

// The filter goes in before exec so eventFilter sees every event of the run, nested loops
// included; the zero timer makes the first tick run inside exec. lastTick_ is set first so the
// watchdog measures from the start, and cleared after so it stays quiet through teardown.
int Monkey::run(App& app) {
    app_ = &app;
    started_ = Clock::now();
    lastTick_ = nowMs();
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { tick(); });
    const int status = QApplication::exec();
    qApp->removeEventFilter(this);
    lastTick_ = 0;
    // A fault's status outranks the loop's own exit status.
    return status_ != 0 ? status_ : status;
}

// Called by the shell's endProcess just before it throws; from then on reported ignores problems
// that quote kGameEndedText, which that exception produces.
void Monkey::gameEnded(int status) {
    std::fprintf(stderr,
                 "monkey %llu: the game ended the process (status %d) at step %lld; the run "
                 "ends there, as the program would\n",
                 static_cast<unsigned long long>(options_.seed), status,
                 static_cast<long long>(step_));
    gameEnded_ = true;
    ending_ = true;
}

void Monkey::reported(const std::string& problem) {
    if (gameEnded_ && problem.find(kGameEndedText) != std::string::npos) return;
    fail("the game reported \"" + problem + "\"");
}

// Cancels one time in six. Saving offers paths that cannot be written as well (a missing folder,
// the read-only folder, folders themselves); opening offers every entry of the Documents folder
// plus a missing file, so offered is never empty.
std::optional<std::filesystem::path> Monkey::chooseFile(bool save) {
    std::optional<std::filesystem::path> chosen;
    if (!draw(6)) {
        std::vector<std::filesystem::path> offered;
        if (save) {
            offered = {documents_ / "Monkey.qdl",
                       documents_ / ("Monkey " + std::to_string(step_) + ".qdl"),
                       documents_ / "Ünïcödé 名前.quendal",
                       documents_ / "no such folder" / "Monkey.qdl",
                       documents_ / "read-only" / "Monkey.qdl",
                       documents_ / "read-only",
                       documents_};
        } else {
            // A failure to list the folder is ignored through the error code, leaving the missing
            // file as the only offer.
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(documents_, error))
                offered.push_back(entry.path());
            offered.push_back(documents_ / "missing.qdl");
        }
        chosen = offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(draws_)];
    }
    std::fprintf(stderr, "monkey %llu step %lld: the file dialog (%s) answers %s\n",
                 static_cast<unsigned long long>(options_.seed), static_cast<long long>(step_),
                 save ? "save" : "open", chosen ? chosen->c_str() : "Cancel");
    return chosen;
}

// Runs once per step from a single-shot timer and always schedules the next tick before acting, so
// a modal loop opened by this step keeps the steps going inside it.
void Monkey::tick() {
    if (finished_) return;
    // A burst's inputs all reach the game before the player acts again, held ones too:
    // the player's input never overtakes them. A queue that never empties is a hang,
    // which the watchdog reports.
    if (QWindowSystemInterface::windowSystemEventsQueued() > 0 || platform::inputGateHolding()) {
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { tick(); });
        return;
    }
    // Scheduled first: when this step opens a modal loop, the next one runs inside it.
    // A timer, not a zero one, which Qt posts as an event: the posted events below run
    // before the next step. Now and then the player waits, and the game's own timers
    // (the encounter's volleys) run between two steps.
    const int wait = draw(20) ? std::uniform_int_distribution<int>(20, 200)(draws_) : 1;
    QTimer::singleShot(wait, Qt::PreciseTimer, this, [this] { tick(); });
    // Updated only by ticks that get past the queue check, so a queue that never drains leaves it
    // stale and the watchdog reports the hang.
    lastTick_ = nowMs();
    // Cleared before the posted events run, so what they do sees the Option key up; it is drawn
    // anew below only for this step's own action.
    optionHeld_ = false;
    // What the last step queued (a menu item's handler, the close box's press) runs
    // before the player's next action, as it would on the desktop.
    ++depth_;
    QCoreApplication::sendPostedEvents();
    --depth_;
    // A tick nested inside a loop the posted events opened may already have finished the run.
    if (finished_) return;
    check();
    // seconds 0 means no time limit, only the step count.
    const bool outOfTime =
        options_.seconds > 0 && Clock::now() - started_ >= std::chrono::seconds(options_.seconds);
    if (!ending_ && (step_ >= options_.steps || outOfTime)) {
        std::fprintf(stderr, "monkey %llu: %lld steps done, every window closes\n",
                     static_cast<unsigned long long>(options_.seed), static_cast<long long>(step_));
        ending_ = true;
    }
    if (ending_) {
        // A window the game opens as another closes is closed at the next tick.
        if (!closeOneWindow() || ++endingTicks_ > 500) {
            finished_ = true;
            QCoreApplication::exit(status_);
        }
        return;
    }
    // An open menu comes before the modal window beneath it, since it takes the input first.
    QWidget* window = QApplication::activePopupWidget();
    if (!window) window = QApplication::activeModalWidget();
    const bool inFront = window != nullptr;  // a menu or modal window the player must answer
    if (!window) {
        // A floating window or the main window, which the player uses most.
        std::vector<QWidget*> open;
        QWidget* main = platform::mainWindow();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (isShownWindow(w)) open.insert(open.end(), w == main ? 4 : 1, w);
        window = pick(open);
    }
    // No shown window: no step is counted and the tick already scheduled tries again.
    if (!window) return;
    ++step_;
    currentStep = step_;
    window_ = nameOf(window);
    // From the first step on a window of this name, check skips the ShipStatus rules for the rest
    // of the run.
    if (window->objectName() == QLatin1String("SchiffDestr")) shipWrecked_ = true;
    optionHeld_ = draw(8);
    ++depth_;
    // Saved and restored because a nested tick changes it; inputAfterClose treats events delivered
    // at the level this step acts in as the step's own.
    const int outerActingLevel = actingLevel_;
    actingLevel_ = QThread::currentThread()->loopLevel();
    // Only a menu or modal window in front can start a burst, one step in five, and only when
    // inputUnder finds something beneath to click or type.
    if (inFront && draw(kBurstOneIn) && burst(*window)) {
        // both inputs are queued; the running loop handles them once this step returns
    } else if (window->windowType() == Qt::Popup) {
        step("Escape closes the menu");
        QTest::keyClick(window, Qt::Key_Escape);
    } else if (window == platform::mainWindow()) {
        actOnMainWindow(*window);
    } else {
        actOn(*window);
    }
    actingLevel_ = outerActingLevel;
    --depth_;
}

// Every shown window's frame must lie inside its screen's available area, and every message box
// carrying the problem text counts as a reported problem.
void Monkey::check() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!isShownWindow(window)) continue;
        const QScreen* screen = window->screen();
        const QRect frame = window->frameGeometry();
        if (screen && !screen->availableGeometry().contains(frame))
            fail(nameOf(window) + " stands outside the screen: " + std::to_string(frame.x()) + "," +
                 std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x" +
                 std::to_string(frame.height()));
        if (const auto* box = qobject_cast<const QMessageBox*>(window);
            box && box->text().startsWith(kProblem))
            reported(box->text().toStdString());
    }
    // The rules hold between the player's actions: nothing of a step still running (no
    // modal loop, whatever opened it), no modal window open, a game begun.
    if (depth_ == 0 && QThread::currentThread()->loopLevel() == 1 && !ending_ &&
        !QApplication::activeModalWidget() && app_->Year > 0) {
        // Only the first broken rule is reported; the fault already ends the run.
        for (const std::string& rule : brokenRules(*app_)) {
            // The Option key's sheet in the shipyard wrecks the ship on purpose, to any
            // condition typed; the next voyage ends it.
            if (shipWrecked_ && rule.rfind("ShipStatus", 0) == 0) continue;
            fail("the game breaks its rules: " + rule);
            break;
        }
    }
}

// One roll of 0..99 picks the action; a range whose controls the window lacks falls through to the
// next fitting one. A roll of 50 in a window without fields goes to the sliders, and without
// sliders or drop-downs to Return or Enter. Return is chosen only one time in eight there, Enter
// otherwise.
void Monkey::actOn(QWidget& window) {
    const auto buttons = controls<QAbstractButton>(window);
    const bool fields = !controls<QLineEdit>(window).empty() ||
                        !controls<QTextEdit>(window).empty() ||
                        !controls<QPlainTextEdit>(window).empty();
    const bool sliders = !controls<QSlider>(window).empty();
    const bool dropDowns = !controls<QComboBox>(window).empty();
    const int roll = std::uniform_int_distribution<int>(0, 99)(draws_);
    if (roll < 45 && !buttons.empty()) return pressButton(window);
    if (roll < 65 && fields) return typeIntoField(window);
    if (roll < 75 && sliders) return moveSlider(window);
    if (roll < 80 && dropDowns) return pickDropDownItem(window);
    if (roll < 88) return pressKey(window, draw(8) ? Qt::Key_Return : Qt::Key_Enter);
    if (roll < 93) return pressKey(window, Qt::Key_Escape);
    if (roll < 95) return typeShortcut(window);
    if (roll < 97) return switchWindow(window);
    closeBox(window);
}

// Of 100 rolls: 30 choose a menu item, 8 type a shortcut, 27 use the toolbar, 21 click the
// content, 5 drop files, 3 switch windows and 6 press Return or Escape, half each.
void Monkey::actOnMainWindow(QWidget& window) {
    const int roll = std::uniform_int_distribution<int>(0, 99)(draws_);
    if (roll < 30) return chooseMenuItem();
    if (roll < 38) return typeShortcut(window);
    if (roll < 65) return chooseToolbarItem();
    if (roll < 86) return clickMainWindow(window);
    if (roll < 91) return dropFiles(window);
    if (roll < 94) return switchWindow(window);
    pressKey(window, draw(2) ? Qt::Key_Return : Qt::Key_Escape);
}

// The Option key reaches Qt as the Alt modifier.
Qt::KeyboardModifiers Monkey::modifiers() const {
    return optionHeld_ ? Qt::AltModifier : Qt::NoModifier;
}

// The main window's toolbar buttons are left to chooseToolbarItem; a window with no other button
// gets Return instead.
void Monkey::pressButton(QWidget& window) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : controls<QAbstractButton>(window))
        if (&window != platform::mainWindow() || !inToolBar(button)) buttons.push_back(button);
    QAbstractButton* button = pick(buttons);
    if (!button) return pressKey(window, Qt::Key_Return);
    step("presses " + nameOf(button));
    // QTest sends the press and release straight to the button, not through the window system's
    // queue, so this click needs no waiting.
    QTest::mouseClick(button, Qt::LeftButton, modifiers(), button->rect().center());
}

// Read-only fields are skipped; a window without an editable field gets Escape instead.
void Monkey::typeIntoField(QWidget& window) {
    std::vector<QWidget*> fields;
    for (QLineEdit* field : controls<QLineEdit>(window))
        if (!field->isReadOnly()) fields.push_back(field);
    for (QTextEdit* field : controls<QTextEdit>(window))
        if (!field->isReadOnly()) fields.push_back(field);
    for (QPlainTextEdit* field : controls<QPlainTextEdit>(window))
        if (!field->isReadOnly()) fields.push_back(field);
    QWidget* field = pick(fields);
    if (!field) return pressKey(window, Qt::Key_Escape);
    const std::vector<QString>& texts = typedTexts();
    QString typed = texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(draws_)];
    // One time in five a random number replaces the text, from 0 to 2 to a power drawn in 0..39: a
    // power of 10 gives 0..1024.
    if (draw(5))
        typed = QString::number(
            std::uniform_int_distribution<int64_t>(0, int64_t{1} << (draws_() % 40))(draws_));
    // Three times in four the field's content is selected and erased first; otherwise the text is
    // added to it.
    const bool replace = !draw(4);
    step((replace ? "types into " : "adds to ") + nameOf(field) + " \"" + text(typed) + "\"");
    // Into the field as the player gets there: a click, then the keys.
    QTest::mouseClick(field, Qt::LeftButton);
    if (replace) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    if (typedAsKeys(typed)) {
        QTest::keyClicks(field, typed);
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->insert(typed);  // as typed: the field reports an edit
    } else if (auto* edit = qobject_cast<QTextEdit*>(field)) {
        edit->insertPlainText(typed);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        plain->insertPlainText(typed);
    }
}

// Half the time the slider is pressed, set to a value in its range and released, as a drag does;
// the other half it takes one of six step or page actions.
void Monkey::moveSlider(QWidget& window) {
    QSlider* slider = pick(controls<QSlider>(window));
    if (!slider) return;
    static constexpr QAbstractSlider::SliderAction actions[] = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
        QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
    if (draw(2)) {
        const int to =
            std::uniform_int_distribution<int>(slider->minimum(), slider->maximum())(draws_);
        step("drags " + nameOf(slider) + " to " + std::to_string(to));
        slider->setSliderDown(true);
        slider->setSliderPosition(to);
        slider->setSliderDown(false);
        return;
    }
    const QAbstractSlider::SliderAction action = actions[draws_() % std::size(actions)];
    // The action is logged as its enum number.
    step("moves " + nameOf(slider) + " by action " + std::to_string(action));
    slider->triggerAction(action);
}

// setCurrentIndex alone signals only a change of index, so the two signals of a player's own pick
// are sent by hand, also when the same item is picked again. An empty drop-down is skipped.
void Monkey::pickDropDownItem(QWidget& window) {
    QComboBox* dropDown = pick(controls<QComboBox>(window));
    if (!dropDown || dropDown->count() == 0) return;
    const int index = std::uniform_int_distribution<int>(0, dropDown->count() - 1)(draws_);
    step("picks \"" + text(dropDown->itemText(index)) + "\" in " + nameOf(dropDown));
    dropDown->setCurrentIndex(index);
    emit dropDown->activated(index);
    emit dropDown->textActivated(dropDown->itemText(index));
}

// The key goes to the control with the keyboard when it belongs to this window, else to the window
// itself.
void Monkey::pressKey(QWidget& window, int key) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window) target = &window;
    step(std::string(key == Qt::Key_Escape  ? "Escape"
                     : key == Qt::Key_Enter ? "Enter"
                                            : "Return") +
         " on " + nameOf(target));
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers());
}

// Minimises one time in three, otherwise brings another shown window forward; a modal window may
// block the one chosen.
void Monkey::switchWindow(QWidget& window) {
    // The player clicks another window of the game (one a sheet may block), or minimises
    // this one and brings it back later from the taskbar.
    if (draw(3)) {
        step("minimises it");
        window.showMinimized();
        return;
    }
    // A minimised window is still visible; one the game closed or hid has left the
    // taskbar, even when it was minimised as it went, so it never comes back.
    std::vector<QWidget*> others;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && isShownWindow(other)) others.push_back(other);
    QWidget* other = pick(others);
    if (!other) return;
    step("brings " + nameOf(other) + " to the front");
    // Restored first, since raising alone leaves a minimised window minimised.
    if (other->isMinimized()) other->showNormal();
    other->raise();
    other->activateWindow();
}

// Goes through the window manager's path only for a window with a native window.
void Monkey::closeBox(QWidget& window) {
    step("the window manager's close");
    if (window.windowHandle()) windowManagerClose(&window);
}

// updateItems runs first so the actions' enabled state matches the game's state now. enabled and
// items are filled together, so one index picks an action and its menu item.
void Monkey::chooseMenuItem() {
    shell::MenuBarWidget* bar = shell::menuBar();
    if (!bar) return;
    bar->updateItems();
    std::vector<QAction*> enabled;
    std::vector<const MenuItem*> items;
    for (const MenuItem& item : bar->menu().items()) {
        // Quit would end the run; the monkey leaves it alone.
        if (item.isTitle() || item.isSeparator() || item.Kind == MenuItemKind::QuitMenuItem)
            continue;
        QAction* action = bar->action(item.Name, item.Index);
        if (action && action->isEnabled() && action->isVisible()) {
            enabled.push_back(action);
            items.push_back(&item);
        }
    }
    if (enabled.empty()) return;
    const std::size_t i = std::uniform_int_distribution<std::size_t>(0, enabled.size() - 1)(draws_);
    step("chooses " + items[i]->MenuName + " > " + text(enabled[i]->text()));
    enabled[i]->trigger();
}

// The shortcut is typed whether or not its menu item is enabled now; the game decides what it
// does.
void Monkey::typeShortcut(QWidget& window) {
    shell::MenuBarWidget* bar = shell::menuBar();
    if (!bar) return;
    std::vector<const MenuItem*> items;
    for (const MenuItem& item : bar->menu().items())
        if (!item.KeyboardShortcut.empty() && item.Kind != MenuItemKind::QuitMenuItem)
            items.push_back(&item);
    const MenuItem* item = pick(items);
    if (!item) return;
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window) target = &window;
    step("types " + item->KeyboardShortcut + " (" + item->Name + ") on " + nameOf(target));
    QTest::keySequence(target, shell::keySequence(item->KeyboardShortcut));
}

// A drop-down item picks one enabled entry of its menu and triggers it; any other item gets a
// click on its button. The menu comes from the button or, failing that, from the action.
void Monkey::chooseToolbarItem() {
    Fenster1* main = Fenster1::find();
    if (!main) return;
    Toolbar640& toolbar = main->Toolbar6401();
    std::vector<QAction*> items;
    for (QAction* item : toolbar.items())
        if (item->isEnabled() && item->isVisible()) items.push_back(item);
    QAction* item = pick(items);
    if (!item) return;
    QToolButton* button = toolbar.buttonFor(item);
    QMenu* menu = button ? button->menu() : nullptr;
    if (!menu) menu = item->menu();
    if (toolbar.isDropDown(item) && menu) {
        std::vector<QAction*> entries;
        for (QAction* entry : menu->actions())
            if (entry->isEnabled() && entry->isVisible() && !entry->isSeparator())
                entries.push_back(entry);
        QAction* entry = pick(entries);
        if (!entry) return;
        step("chooses " + item->objectName().toStdString() + " > " + text(entry->text()));
        entry->trigger();
        return;
    }
    if (!button) return;
    step("presses the toolbar's " + item->objectName().toStdString());
    QTest::mouseClick(button, Qt::LeftButton, modifiers(), button->rect().center());
}

// A random point of the central widget; the click goes to the deepest child there, with the point
// mapped into that child's coordinates.
void Monkey::clickMainWindow(QWidget& window) {
    auto* main = qobject_cast<QMainWindow*>(&window);
    QWidget* content = main ? main->centralWidget() : nullptr;
    if (!content) return;
    const QPoint at(std::uniform_int_distribution<int>(0, content->width() - 1)(draws_),
                    std::uniform_int_distribution<int>(0, content->height() - 1)(draws_));
    QWidget* target = content->childAt(at);
    if (!target) target = content;
    step("clicks the content at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " (" +
         nameOf(target) + ")");
    QTest::mouseClick(target, Qt::LeftButton, modifiers(), target->mapFrom(content, at));
}

// One to three files of the Documents folder or the missing one, repeats allowed, and one time in
// six a web address too. The drop is sent only when the window accepts the drag entering, as with
// a real drag.
void Monkey::dropFiles(QWidget& window) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(documents_, error))
        files.push_back(entry.path());
    files.push_back(documents_ / "missing.qdl");
    QList<QUrl> urls;
    std::string named;
    for (int n = 1 + static_cast<int>(draws_() % 3); n > 0; --n) {
        const std::filesystem::path& file = files[draws_() % files.size()];
        urls << QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(file.native())));
        named += " \"" + file.filename().string() + "\"";
    }
    if (draw(6)) {
        urls << QUrl(QStringLiteral("https://example.org/a.qdl"));
        named += " and a web address";
    }
    step("drops" + named + " on it");
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    // A refused drag ends here, as it would on the desktop.
    if (!enter.isAccepted()) return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
}

// inputUnder draws first, answerFront after; keeping that order keeps a seed's draws the same. The
// answer is queued first, so the window system delivers it before the input beneath.
bool Monkey::burst(QWidget& front) {
    const std::optional<QueuedInput> under = inputUnder(front);
    if (!under) return false;
    const QueuedInput answer = answerFront(front);
    step("burst: " + answer.what + ", then " + under->what);
    answer.queue();
    under->queue();
    return true;
}

// A menu always gets Escape. Otherwise of 100 rolls: 0..24 Return or Enter (Enter one time in
// four), 25..39 Escape, 40..54 the default button, 55..64 the cancel button, 65..89 any button,
// and the rest the window manager's close. A default or cancel button that is hidden, disabled or
// missing gives way to any button; no button at all gives the close.
Monkey::QueuedInput Monkey::answerFront(QWidget& front) {
    QWidget* window = &front;
    const Qt::KeyboardModifiers held = modifiers();
    const QueuedInput escape{
        "Escape",
        [window] { queueKey(window, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }};
    if (front.windowType() == Qt::Popup) return escape;
    QPushButton* defaultButton = nullptr;
    QPushButton* cancelButton = nullptr;
    if (const auto* sheet = qobject_cast<const platform::Sheet*>(&front)) {
        defaultButton = sheet->defaultButton();
        cancelButton = sheet->cancelButton();
    } else if (const auto* box = qobject_cast<const QMessageBox*>(&front)) {
        defaultButton = box->defaultButton();
        // An escape button that is not a push button is left out.
        cancelButton = qobject_cast<QPushButton*>(box->escapeButton());
    }
    const std::vector<QPushButton*> buttons = controls<QPushButton>(front);
    // Only buttons the player can reach in this window are kept.
    const auto usable = [&buttons](QPushButton* button) {
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end() ? button
                                                                                  : nullptr;
    };
    const int roll = std::uniform_int_distribution<int>(0, 99)(draws_);
    if (roll < 25) {
        const int key = draw(4) ? Qt::Key_Enter : Qt::Key_Return;
        return {key == Qt::Key_Enter ? "Enter" : "Return",
                [window, key, held] { queueKey(window, key, held, QStringLiteral("\r")); }};
    }
    if (roll < 40) return escape;
    if (roll < 90) {
        QPushButton* button = roll < 55   ? usable(defaultButton)
                              : roll < 65 ? usable(cancelButton)
                                          : nullptr;
        if (!button) button = pick(buttons);
        if (button)
            return {"a click on " + nameOf(button),
                    [button, held] { queueClick(button, button->rect().center(), held); }};
    }
    return {"the window manager's close", [window] {
                if (QWindow* handle = window->windowHandle())
                    QWindowSystemInterface::handleCloseEvent<Queued>(handle);
            }};
}

// Gathers what beneath the front window could be clicked or typed: toolbar buttons, command
// buttons, the encounter's orders, the main window's content and its shortcuts. Each kind present
// has the same chance, then one target within it: with toolbar buttons and content only, each kind
// gets half.
std::optional<Monkey::QueuedInput> Monkey::inputUnder(const QWidget& front) {
    // A window the player can click: shown, not minimised, not the one in front.
    const auto reachable = [&front](const QWidget* window) {
        return window && window != &front && window->isVisible() && !window->isMinimized() &&
               window->windowHandle();
    };
    QWidget* main = platform::mainWindow();
    auto* mainWindow = qobject_cast<QMainWindow*>(main);
    // The content, the toolbar and the shortcuts count only while the main window itself can be
    // reached.
    QWidget* content = reachable(main) && mainWindow ? mainWindow->centralWidget() : nullptr;
    // Disabled ones too: the player clicks where a button stands, and it may be enabled
    // again by the time the click arrives.
    std::vector<QWidget*> toolbarButtons;
    if (Fenster1* fenster = Fenster1::find(); fenster && content)
        for (QAction* item : fenster->Toolbar6401().items())
            if (QToolButton* button = fenster->Toolbar6401().buttonFor(item);
                button && button->isVisible())
                toolbarButtons.push_back(button);
    std::vector<QWidget*> commandButtons;
    // The command window's buttons count only while that window can be reached.
    if (CommandsWindow* commands = CommandsWindow::find(); reachable(commands))
        for (QPushButton* button : commands->findChildren<QPushButton*>())
            if (button->isVisible()) commandButtons.push_back(button);
    // The encounter's orders, while a dialog or a message stands over it.
    std::vector<QWidget*> orders;
    if (QWidget* encounter = pirates::openEncounterWindow(); reachable(encounter))
        for (QPushButton* button : encounter->findChildren<QPushButton*>())
            if (button->isVisible() &&
                button->objectName().startsWith(QLatin1String("PiratenButton")))
                orders.push_back(button);
    std::vector<const MenuItem*> shortcuts;
    if (shell::MenuBarWidget* bar = shell::menuBar(); bar && content)
        for (const MenuItem& item : bar->menu().items())
            if (!item.KeyboardShortcut.empty() && item.Kind != MenuItemKind::QuitMenuItem)
                shortcuts.push_back(&item);

    std::vector<const std::vector<QWidget*>*> buttonKinds;
    for (const std::vector<QWidget*>* kind : {&toolbarButtons, &commandButtons, &orders})
        if (!kind->empty()) buttonKinds.push_back(kind);
    const std::size_t kinds = buttonKinds.size() + (content ? 1 : 0) + (shortcuts.empty() ? 0 : 1);
    if (kinds == 0) return std::nullopt;
    const std::size_t kind = std::uniform_int_distribution<std::size_t>(0, kinds - 1)(draws_);
    const Qt::KeyboardModifiers held = modifiers();
    if (kind < buttonKinds.size()) {
        QWidget* button = pick(*buttonKinds[kind]);
        return QueuedInput{"a click on " + nameOf(button) + " of " + nameOf(button->window()),
                           [button, held] { queueClick(button, button->rect().center(), held); }};
    }
    if (content && kind == buttonKinds.size()) {
        const QPoint at(std::uniform_int_distribution<int>(0, content->width() - 1)(draws_),
                        std::uniform_int_distribution<int>(0, content->height() - 1)(draws_));
        QWidget* target = content->childAt(at);
        return QueuedInput{"a click on the content of " + nameOf(main) + " at " +
                               std::to_string(at.x()) + "," + std::to_string(at.y()) + " (" +
                               nameOf(target ? target : content) + ")",
                           [content, at, held] { queueClick(content, at, held); }};
    }
    const MenuItem* item = pick(shortcuts);
    const QKeySequence keys = shell::keySequence(item->KeyboardShortcut);
    // A shortcut that gives no key sequence yields no burst.
    if (keys.isEmpty()) return std::nullopt;
    // Only the sequence's first key is queued.
    const QKeyCombination combination = keys[0];
    return QueuedInput{
        "types " + item->KeyboardShortcut + " (" + item->Name + ") on " + nameOf(main),
        [main, combination] {
            queueKey(main, combination.key(), combination.keyboardModifiers(), QString());
        }};
}

// Never consumes an event: it only watches. Events other than show and hide matter only while a
// closed dialog's loop is being followed.
bool Monkey::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool showOrHide = type == QEvent::Show || type == QEvent::Hide;
    if (!showOrHide && closingLoops_.empty()) return false;
    const int level = QThread::currentThread()->loopLevel();
    // Loops that have returned: exec() is done, or this event comes from a lower level.
    std::erase_if(closingLoops_,
                  [level](const ClosingLoop& loop) { return !loop.loop || loop.level > level; });
    if (!showOrHide) {
        inputAfterClose(watched, *event, level);
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    // Only shows and hides sent by Qt itself count; the window system's own ones, such as a
    // minimise, are not exec()'s.
    if (!dialog || !dialog->isWindow() || event->spontaneous()) return false;
    if (type == QEvent::Show) {
        // exec() shows its window, then runs its loop one level deeper.
        execLevels_[dialog] = level + 1;
        // A modal window opened since a window closed stands in front of it while it is
        // open: input goes to it, or to the windows it does not block, as at any time.
        if (dialog->isModal())
            for (ClosingLoop& loop : closingLoops_)
                if (!loop.next || !loop.next->isVisible()) loop.next = dialog;
    } else if (const auto shown = execLevels_.find(dialog); shown != execLevels_.end()) {
        // Closed from inside its loop, which ends only once the events of this pass
        // have been delivered.
        QEventLoop* loop = execLoopOf(dialog);
        // Kept only when the dialog is hidden, its loop still exists and the hide arrived at the
        // loop's level or deeper: closed from inside its own exec().
        if (loop && !dialog->isVisible() && level >= shown->second)
            closingLoops_.push_back(
                {loop, dialog->windowHandle(), nameOf(dialog), shown->second, nullptr});
        // Each show is matched by at most one hide here, so the map holds only dialogs now shown.
        execLevels_.erase(shown);
    }
    return false;
}

// Fails the run when the window system's input reaches a window from inside a loop whose dialog
// closed at that same level, unless a modal window opened since still stands in front.
void Monkey::inputAfterClose(QObject* window, const QEvent& event, int level) {
    // Input from the window system's queue; the step's own events go to the control.
    const char* input = inputName(event.type());
    if (!input || !event.spontaneous() || !window->isWindowType() || level == actingLevel_) return;
    for (auto loop = closingLoops_.begin(); loop != closingLoops_.end(); ++loop) {
        // Input at another level, for the closed dialog itself, or while a later modal window is
        // in front, is not this loop's concern.
        if (loop->level != level || loop->handle == window ||
            (loop->next && loop->next->isVisible()))
            continue;
        const std::string closed = loop->name;
        // Erased before the fault so each loop reports at most once; only the first match is
        // reported.
        closingLoops_.erase(loop);
        fail(std::string(input) + " for " + nameOfWindow(window) + " was handled by the loop of " +
             closed + ", which had closed, before the handler that opened " + closed +
             " had returned, and no modal window opened since stood in front");
        return;
    }
}

// Closes one window per call, menus first, then the modal window, then any other shown window
// except the main window, so events of each close run before the next; false when nothing is left.
bool Monkey::closeOneWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // reject ends a dialog's exec() the way Cancel would; close follows for a window still
        // shown.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        if (modal->isVisible()) modal->close();
        return true;
    }
    QWidget* main = platform::mainWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == main || !isShownWindow(window)) continue;
        window->close();
        // A window that refuses to close is hidden, so it no longer counts as shown and the ending
        // moves on.
        if (window->isVisible()) window->hide();
        return true;
    }
    return false;
}

}  // namespace quendal_test::monkey
