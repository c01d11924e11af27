#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/InputGate.h"
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PlayerEvents.h"
#include "platform/widgets/Sheet.h"

// Input queued by the window system while one modal window gives way to the next never
// reaches a window the running handler still blocks. Events are queued as the window
// system queues them (asynchronous delivery), so that one pass of the loop handles a
// burst together, as when a quick player's key and click reach the game at once.
namespace {

using Queue = QWindowSystemInterface;
using Queued = QWindowSystemInterface::AsynchronousDelivery;

std::vector<std::string> journal;

// A sheet with OK (its default) and Cancel, both closing it.
class ChainSheet : public platform::Sheet {
  public:
    explicit ChainSheet(std::string name)
        : platform::Sheet(QSize(240, 120)), name_(std::move(name)) {
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setGeometry(140, 80, 80, 28);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setGeometry(40, 80, 80, 28);
        platform::onPress(ok, [this] {
            journal.push_back(name_ + " ok");
            accept();
        });
        platform::onPress(cancel, [this] {
            journal.push_back(name_ + " cancel");
            reject();
        });
        setDefaultButton(ok);
        setCancelButton(cancel);
    }
    QPushButton* ok;

  protected:
    void showEvent(QShowEvent* event) override {
        journal.push_back(name_ + " shown");
        platform::Sheet::showEvent(event);
    }

  private:
    std::string name_;
};

// Takes keys for the main window, as a focused control of it would.
class KeyTaker : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        journal.push_back("main key");
        event->accept();
    }
};

// A click at a point of the widget, its centre where none is given.
void queueClick(QWidget& widget, std::optional<QPoint> at = std::nullopt) {
    const QPoint point = at.value_or(widget.rect().center());
    QWidget& window = *widget.window();
    QWindow* native = window.windowHandle();
    const QPointF local = widget.mapTo(&window, point);
    const QPointF global = widget.mapToGlobal(point);
    Queue::handleMouseEvent<Queued>(native, local, global, Qt::LeftButton, Qt::LeftButton,
                                    QEvent::MouseButtonPress);
    Queue::handleMouseEvent<Queued>(native, local, global, Qt::NoButton, Qt::LeftButton,
                                    QEvent::MouseButtonRelease);
}

void queueKey(QWidget& window, int key) {
    QWindow* native = window.windowHandle();
    Queue::handleKeyEvent<Queued>(native, QEvent::KeyPress, key, Qt::NoModifier);
    Queue::handleKeyEvent<Queued>(native, QEvent::KeyRelease, key, Qt::NoModifier);
}

void queueWindowManagerClose(QWidget& window) {
    Queue::handleCloseEvent<Queued>(window.windowHandle());
}

// Where in the journal an entry stands; -1: not there.
int place(const std::string& entry) {
    for (std::size_t i = 0; i < journal.size(); ++i)
        if (journal[i] == entry) return static_cast<int>(i);
    return -1;
}

std::string journalText() {
    std::string text;
    for (const std::string& entry : journal) text += entry + "; ";
    return text;
}

class InputGate : public ::testing::Test {
  protected:
    InputGate() {
        journal.clear();
        main.setFixedSize(400, 300);
        quit = new QPushButton(QStringLiteral("Quit"), &main);
        quit->setGeometry(20, 20, 100, 30);
        platform::onPress(quit, [] { journal.push_back("main click"); });
        keys = new KeyTaker(&main);
        keys->setGeometry(20, 80, 100, 30);
        keys->setFocusPolicy(Qt::StrongFocus);
        main.show();
        platform::setMainWindow(&main);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        keys->setFocus();
    }
    ~InputGate() override {
        platform::setMainWindow(nullptr);
        EXPECT_FALSE(platform::inputGateHolding());
    }

    // Runs `chain` as a handler of the event loop, as every game handler runs, and
    // waits until it has returned.
    void runHandler(const std::function<void()>& chain) {
        bool done = false;
        platform::runLater(&main, [&] {
            chain();
            journal.push_back("handler returned");
            done = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000)) << journalText();
        // Whatever was held is handed on once the handler has returned.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    // Once the sheet runs its loop: Return for it and a click on the main window, queued
    // together.
    void returnAndAClickBehind(ChainSheet& sheet) {
        QTimer::singleShot(0, &sheet, [this, &sheet] {
            queueKey(sheet, Qt::Key_Return);
            queueClick(*quit);
        });
    }

    // The second window closes once the loop it runs has handled what waits for it.
    static void closeWhenSettled(QDialog& window) {
        QTimer::singleShot(0, &window, [&window] {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            journal.push_back("second closing");
            window.accept();
        });
    }

    // Nothing the main window took ran while the chain's first window gave way to the
    // second or while the second stood: only after the handler had returned, if at all.
    static void expectMainTookNothingWithinTheChain(const char* entry) {
        const int took = place(entry);
        if (took >= 0) {
            EXPECT_GT(took, place("handler returned")) << journalText();
        }
        EXPECT_GE(place("second shown"), 0) << journalText();
    }

    QMainWindow main;
    QPushButton* quit = nullptr;
    KeyTaker* keys = nullptr;
};

enum class Closing { Return, OkClick, Escape };

struct BurstCase {
    const char* name;
    Closing closing;
    bool clickBehind;  // else a key the main window takes
};

class InputGateBurst : public InputGate, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(InputGateBurst, ReachesNoWindowTheNextSheetBlocks) {
    const BurstCase& burst = GetParam();
    runHandler([&] {
        {
            ChainSheet first("first");
            QTimer::singleShot(0, &first, [&] {
                if (burst.closing == Closing::OkClick)
                    queueClick(*first.ok);
                else
                    queueKey(first,
                             burst.closing == Closing::Return ? Qt::Key_Return : Qt::Key_Escape);
                if (burst.clickBehind)
                    queueClick(*quit);
                else
                    queueKey(main, Qt::Key_A);
            });
            first.showModal();
        }
        journal.push_back("first returned");
        ChainSheet second("second");
        closeWhenSettled(second);
        second.showModal();
    });
    expectMainTookNothingWithinTheChain(burst.clickBehind ? "main click" : "main key");
    EXPECT_GE(place(burst.closing == Closing::Escape ? "first cancel" : "first ok"), 0)
        << journalText();
}

INSTANTIATE_TEST_SUITE_P(Chain, InputGateBurst,
                         ::testing::Values(BurstCase{"ReturnThenClick", Closing::Return, true},
                                           BurstCase{"OkClickThenClick", Closing::OkClick, true},
                                           BurstCase{"EscapeThenClick", Closing::Escape, true},
                                           BurstCase{"ReturnThenKey", Closing::Return, false}),
                         [](const ::testing::TestParamInfo<BurstCase>& test) {
                             return test.param.name;
                         });

// The window manager's close of a message box closes it at once; a click queued with it
// waits for the sheet that follows, which refuses it.
TEST_F(InputGate, TheWindowManagerCloseOfAMessageAndAClickWaitForTheNextSheet) {
    runHandler([&] {
        QTimer::singleShot(0, &main, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            queueWindowManagerClose(*box);
            queueClick(*quit);
        });
        platform::messageBox("first");
        journal.push_back("first returned");
        ChainSheet second("second");
        closeWhenSettled(second);
        second.showModal();
    });
    expectMainTookNothingWithinTheChain("main click");
}

// A sheet whose own handler closes it and opens the next one: once that one closes too,
// input waits for the handler that opened the first, which is still running.
TEST_F(InputGate, ASheetOpenedByTheClosingSheetsHandlerLeavesNoGapAfterIt) {
    runHandler([&] {
        ChainSheet first("first");
        ChainSheet second("second");
        platform::onPress(first.ok, [&] {  // after the sheet's own handler closed it
            returnAndAClickBehind(second);
            second.showModal();
            journal.push_back("second returned");
        });
        QTimer::singleShot(0, &first, [&] { queueKey(first, Qt::Key_Return); });
        first.showModal();
        journal.push_back("first returned");
    });
    ASSERT_TRUE(QTest::qWaitFor([] { return place("main click") >= 0; }, 2000)) << journalText();
    EXPECT_GT(place("main click"), place("handler returned")) << journalText();
}

// A chain that ends without another window hands the held click on once its handler has
// returned: the player's click is not lost, and it runs once.
TEST_F(InputGate, HandsHeldInputOnOnceTheHandlerHasReturned) {
    runHandler([&] {
        ChainSheet only("first");
        returnAndAClickBehind(only);
        only.showModal();
        journal.push_back("first returned");
        EXPECT_TRUE(platform::inputGateHolding());
    });
    ASSERT_TRUE(QTest::qWaitFor([] { return place("main click") >= 0; }, 2000)) << journalText();
    EXPECT_GT(place("main click"), place("handler returned")) << journalText();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "main click"), 1) << journalText();
}

// A drop-down menu run by a handler is a modal loop too: a click on the main window that
// comes with the choice waits until the handler that ran the menu has returned.
TEST_F(InputGate, AClickThatComesWithAMenuChoiceWaitsForTheMenusHandler) {
    runHandler([&] {
        QMenu menu;
        QAction* entry = menu.addAction(QStringLiteral("Entry"));
        QObject::connect(entry, &QAction::triggered, [] { journal.push_back("menu entry"); });
        QTimer::singleShot(0, &menu, [&] {
            queueClick(menu, menu.actionGeometry(entry).center());
            queueClick(*quit);
        });
        menu.exec(main.mapToGlobal(QPoint(150, 150)));
        journal.push_back("menu returned");
    });
    EXPECT_GE(place("menu entry"), 0) << journalText();
    ASSERT_TRUE(QTest::qWaitFor([] { return place("main click") >= 0; }, 2000)) << journalText();
    EXPECT_GT(place("main click"), place("handler returned")) << journalText();
}

// A double click on OK: the second click belongs to a sheet that has closed and presses
// nothing, neither there nor on the sheet that follows.
TEST_F(InputGate, ASecondClickOnAClosedSheetPressesNothing) {
    runHandler([&] {
        {
            ChainSheet first("first");
            QTimer::singleShot(0, &first, [&] {
                queueClick(*first.ok);
                queueClick(*first.ok);
            });
            first.showModal();
        }
        ChainSheet second("second");
        closeWhenSettled(second);
        second.showModal();
    });
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "first ok"), 1) << journalText();
    EXPECT_EQ(place("second ok"), -1) << journalText();
}

// Keys typed ahead go to the window in front: Return twice presses OK on both sheets.
TEST_F(InputGate, KeysTypedAheadGoToTheNextSheet) {
    runHandler([&] {
        {
            ChainSheet first("first");
            QTimer::singleShot(0, &first, [&] {
                queueKey(first, Qt::Key_Return);
                queueKey(first, Qt::Key_Return);
            });
            first.showModal();
        }
        ChainSheet second("second");
        QTimer::singleShot(2000, &second, [&] {
            journal.push_back("second timed out");
            second.reject();
        });
        second.showModal();
    });
    EXPECT_GE(place("first ok"), 0) << journalText();
    EXPECT_GT(place("second ok"), place("second shown")) << journalText();
    EXPECT_EQ(place("main key"), -1) << journalText();
}

// A handler that waits for the player after a sheet closed, in a loop of its own (no
// modal window) or by processing events itself, gets the input it waits for: nothing
// stays held while a loop waits.
TEST_F(InputGate, AHandlerThatWaitsForThePlayerGetsTheHeldInput) {
    for (const bool ownLoop : {true, false}) {
        SCOPED_TRACE(ownLoop ? "a loop of its own" : "events processed by the handler");
        journal.clear();
        runHandler([&] {
            ChainSheet only("first");
            returnAndAClickBehind(only);
            only.showModal();
            const auto clicked = [] { return place("main click") >= 0; };
            if (!ownLoop) {
                EXPECT_TRUE(QTest::qWaitFor(clicked, 3000)) << journalText();
                return;
            }
            QEventLoop wait;
            QObject::connect(quit, &QPushButton::clicked, &wait, &QEventLoop::quit);
            QTimer::singleShot(3000, &wait, [&wait] {
                journal.push_back("wait timed out");
                wait.quit();
            });
            wait.exec();
        });
        EXPECT_GE(place("main click"), 0) << journalText();
        EXPECT_LT(place("main click"), place("handler returned")) << journalText();
    }
}

}  // namespace
